/*
 * Keeps the record of an installation in a JSON file: mode, state, paths, shop folder and prefix.
 * save() writes the fields as they stand, and load() resets the journal and rebuilds it, mostly
 * through the same setters that other code uses. The file name carries the version, so different
 * versions in one folder have separate journals.
 */
#include "shop/prestashop/InstallJournal.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QSaveFile>

namespace {

const QLatin1String modeKey("mode");
const QLatin1String stateKey("state");
const QLatin1String pathsKey("paths");
const QLatin1String shopFolderKey("shopFolder");
const QLatin1String prefixKey("prefix");

} // namespace

QString InstallJournal::filePath(const QString &folder, const QString &version)
{
    // An empty path stands for no journal: load() and save() both return false on it.
    if (folder.isEmpty())
        return QString();
    return QDir(folder).filePath(QStringLiteral("ps-install-journal-%1.json").arg(version));
}

bool InstallJournal::load(const QString &filePath)
{
    *this = InstallJournal();
    QFile file(filePath);
    if (filePath.isEmpty() || !file.open(QIODevice::ReadOnly))
        return false;
    const QJsonObject object = QJsonDocument::fromJson(file.readAll()).object();
    const QString state = object.value(stateKey).toString();
    // Broken JSON ends here too, as it parses to an empty object without a state. The journal then
    // stays in its reset form.
    if (state.isEmpty())
        return false;
    setStep(object.value(modeKey).toInt(), state);
    for (const QJsonValue &path : object.value(pathsKey).toArray())
        addPath(path.toString());
    setShopFolder(object.value(shopFolderKey).toString());
    m_prefix = object.value(prefixKey).toString();
    return true;
}

bool InstallJournal::save(const QString &filePath) const
{
    if (filePath.isEmpty() || !QDir().mkpath(QFileInfo(filePath).absolutePath()))
        return false;
    const QJsonObject object{{modeKey, m_mode},
                             {stateKey, m_state},
                             {pathsKey, QJsonArray::fromStringList(m_paths)},
                             {shopFolderKey, m_shopFolder},
                             {prefixKey, m_prefix}};
    QSaveFile file(filePath);
    // commit() puts the new file in place of the old one; if opening or writing fails, the
    // previous journal stays.
    return file.open(QIODevice::WriteOnly) && file.write(QJsonDocument(object).toJson()) >= 0
           && file.commit();
}

void InstallJournal::setStep(int mode, const QString &state)
{
    m_mode = mode;
    m_state = state;
}

void InstallJournal::addPath(const QString &path)
{
    // The shop folder is saved both on its own and among the paths, so load() brings it twice and
    // this check keeps it once.
    if (!path.isEmpty() && !m_paths.contains(path))
        m_paths.append(path);
}

void InstallJournal::setShopFolder(const QString &folder)
{
    m_shopFolder = folder;
    addPath(folder);
}
