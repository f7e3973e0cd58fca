/*
 * Keeps a list of harmonies in memory and moves it to and from an XML file. load() remembers
 * whether an existing file failed to read, and save() relies on that, so both must be called on
 * the same bundle.
 */
#include "themes/ColorHarmonyBundle.h"

#include "core/util/FileSystemUtil.h"
#include "project/ApplicationSettings.h"

#include <QFile>
#include <QFileInfo>

QString ColorHarmonyBundle::filePath()
{
    return ApplicationSettings::dataFolderPath() + fileName();
}

bool ColorHarmonyBundle::load(const QString &path)
{
    m_list.items.clear();
    const bool loaded = loadFromFile(path);
    // A failed read may have filled part of the list.
    if (!loaded)
        m_list.items.clear();
    // A missing file does not count as unreadable, since there is nothing to keep.
    m_unreadableFile = !loaded && QFileInfo::exists(path);
    return loaded;
}

bool ColorHarmonyBundle::save(const QString &path)
{
    if (m_unreadableFile && QFileInfo::exists(path)) {
        const QFileInfo info(path);
        const QString folder = info.absolutePath() + QLatin1Char('/');
        const QString copy = FileSystemUtil::corruptedFileName(folder, info.fileName());
        if (!QFile::copy(path, folder + copy)) {
            qWarning().noquote() << "dev error: ColorHarmonyBundle::save cannot keep" << path
                                 << "as" << copy;
            // The flag stays set, so another save tries the copy again.
            return false;
        }
        qWarning().noquote() << "unreadable favourite harmonies" << path << "kept as" << copy;
    }
    // Reset so that a later save makes no second copy.
    m_unreadableFile = false;
    return saveToFile(path);
}

QList<ColorHarmony> ColorHarmonyBundle::harmonies() const
{
    return m_list.items;
}

void ColorHarmonyBundle::addHarmony(const ColorHarmony &harmony)
{
    for (const ColorHarmony &stored : std::as_const(m_list.items)) {
        // Equality ignores names, so the same colours under a new name are not added.
        if (stored == harmony)
            return;
    }
    if (!harmony.palette().colors().isEmpty())
        m_list.items.append(harmony);
}

void ColorHarmonyBundle::removeHarmony(int index)
{
    if (index >= 0 && index < m_list.items.size())
        m_list.items.remove(index);
}

void ColorHarmonyBundle::xmlSerialize(XmlMappingContext *ctx)
{
    xmlMap(ctx, QStringLiteral("list"), m_list);
}
