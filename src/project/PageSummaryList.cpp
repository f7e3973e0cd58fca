#include "project/PageSummaryList.h"

#include "project/WebPageData.h"

#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSaveFile>

namespace {

// One line a page: name, file time in ms, file size, under construction, several languages,
// master. Page names hold neither tabs nor line breaks.
constexpr int fieldCount = 6;
const char separator = '\t';

} // namespace

void PageSummaryList::load(const QString &fileName)
{
    clear();
    QFile file(fileName);
    if (!file.open(QIODevice::ReadOnly))
        return;
    const QList<QByteArray> lines = file.readAll().split('\n');
    for (const QByteArray &line : lines) {
        const QList<QByteArray> fields = line.split(separator);
        if (fields.size() != fieldCount)
            continue;
        Entry entry;
        bool timeRead = false;
        bool sizeRead = false;
        entry.modified = fields.at(1).toLongLong(&timeRead);
        entry.size = fields.at(2).toLongLong(&sizeRead);
        if (!timeRead || !sizeRead)
            continue;
        entry.summary.underConstruction = fields.at(3) == "1";
        entry.summary.multilanguage = fields.at(4) == "1";
        entry.summary.templateName = QString::fromUtf8(fields.at(5));
        m_entries.insert(QString::fromUtf8(fields.at(0)), entry);
    }
}

bool PageSummaryList::save(const QString &fileName)
{
    if (!m_changed)
        return true;
    QByteArray content;
    for (auto it = m_entries.cbegin(); it != m_entries.cend(); ++it) {
        const Entry &entry = it.value();
        content += it.key().toUtf8() + separator + QByteArray::number(entry.modified) + separator
                   + QByteArray::number(entry.size) + separator
                   + (entry.summary.underConstruction ? "1" : "0") + separator
                   + (entry.summary.multilanguage ? "1" : "0") + separator
                   + entry.summary.templateName.toUtf8() + '\n';
    }
    // The folder is made only when there is something to write in it.
    QDir().mkpath(QFileInfo(fileName).absolutePath());
    QSaveFile file(fileName);
    if (!file.open(QIODevice::WriteOnly) || file.write(content) != content.size() || !file.commit())
        return false;
    m_changed = false;
    return true;
}

void PageSummaryList::clear()
{
    m_entries.clear();
    m_changed = false;
}

std::optional<PageSummaryList::Summary> PageSummaryList::find(const QString &pageName,
                                                              const QFileInfo &file) const
{
    const auto entry = m_entries.constFind(pageName);
    if (entry == m_entries.cend() || !file.exists() || entry->size != file.size()
        || entry->modified != file.lastModified().toMSecsSinceEpoch())
        return std::nullopt;
    return entry->summary;
}

void PageSummaryList::record(const QString &pageName, const QFileInfo &file, WebPageData *page)
{
    const QString templateName = page->pageProperties().templateName();
    if (!file.exists() || pageName.contains(QLatin1Char(separator))
        || pageName.contains(QLatin1Char('\n')) || templateName.contains(QLatin1Char(separator))
        || templateName.contains(QLatin1Char('\n')))
        return;
    Entry entry;
    entry.modified = file.lastModified().toMSecsSinceEpoch();
    entry.size = file.size();
    entry.summary.underConstruction = page->isUnderConstruction();
    entry.summary.multilanguage = page->multilanguageSupport().isEnabled();
    entry.summary.templateName = templateName;
    m_entries.insert(pageName, entry);
    m_changed = true;
}
