#include "project/PageSummaryList.h"

#include "core/util/FileSystemUtil.h"
#include "project/WebPageData.h"

#include <QDateTime>
#include <QDir>
#include <QFile>

#include <QFileInfo>
#include <QSaveFile>
#include <algorithm>

#include <sys/stat.h>

#include <array>
#include <atomic>
#include <functional>
#include <vector>

namespace {

// One line a page: name, file time in ms, file size, under construction, several languages,
// master. Page names hold neither tabs nor line breaks. Then one line for each page whose custom
// name is known: name and custom name, empty when it has none. Then one line for each page with
// the rest of its file's stamp: name, modification and change times in ns, identity. Lists
// written before custom names or exact stamps were kept have no such lines, and their readers
// pass over lines of another number of fields: each reads the other's lists. Links take a custom
// name only from an entry with an exact stamp. Then one line for each page whose web fonts are
// known: name, number of families, the families separated by commas; a list without them leaves
// the fonts of its pages unknown.
constexpr int fieldCount = 6;
constexpr int customNameFieldCount = 2;
constexpr int exactStampFieldCount = 4;
constexpr int fontFieldCount = 3;
const char separator = '\t';
const char familySeparator = ',';
constexpr qint64 settledMs = 2000;

thread_local const PassPageFiles *currentPassFiles = nullptr;

// Whether a file of that stamp was written longer ago than the file system's time resolution.
bool isSettled(const PageSummaryList::FileStamp &file)
{
    return file.modified < QDateTime::currentMSecsSinceEpoch() - settledMs;
}

// The fields of one line, viewed in the list's bytes.
using Fields = std::array<QByteArrayView, fieldCount>;

// Calls take(fields) for each line of content of count fields, in order.
void forEachLine(QByteArrayView content, int count, const std::function<void(const Fields &)> &take)
{
    Fields fields;
    while (!content.isEmpty()) {
        qsizetype end = content.indexOf('\n');
        if (end < 0)
            end = content.size();
        QByteArrayView line = content.first(end);
        content = content.sliced(qMin(end + 1, content.size()));
        int found = 0;
        for (;;) {
            const qsizetype tab = line.indexOf(separator);
            if (found < fieldCount)
                fields[size_t(found)] = tab < 0 ? line : line.first(tab);
            ++found;
            if (tab < 0)
                break;
            line = line.sliced(tab + 1);
        }
        if (found == count)
            take(fields);
    }
}

bool isOneLine(const QString &text)
{
    return !text.contains(QLatin1Char(separator)) && !text.contains(QLatin1Char('\n'));
}

} // namespace

std::optional<PageSummaryList::FileStamp> PageSummaryList::fileStamp(const QString &path)
{
    // Read straight from the file system: links look at the file of every page they lead to,
    // and a local date of each file's time would cost more than the look itself.
    struct stat status;
    if (::stat(QFile::encodeName(path).constData(), &status) != 0)
        return std::nullopt;
    return fileStamp(status);
}

PageSummaryList::FileStamp PageSummaryList::fileStamp(const struct stat &status)
{
    constexpr qint64 nsPerSecond = 1000000000;
    return FileStamp{qint64(status.st_mtim.tv_sec) * 1000 + status.st_mtim.tv_nsec / 1000000,
                     qint64(status.st_size),
                     true,
                     qint64(status.st_mtim.tv_sec) * nsPerSecond + status.st_mtim.tv_nsec,
                     qint64(status.st_ctim.tv_sec) * nsPerSecond + status.st_ctim.tv_nsec,
                     quint64(status.st_ino)};
}

void PageSummaryList::load(const QString &fileName)
{
    clear();
    QFile file(fileName);
    if (!file.open(QIODevice::ReadOnly))
        return;
    // Read in place, a kind of line at a time: a large site's list (some 12 MB at 100,000
    // pages) made into lists of lines and of fields, with the stamps and names kept aside until
    // the end, took several times its size while the site opened, which the process then kept.
    // The entries come first, the stamps then complete them and the custom names go to entries
    // with exact stamps, whatever the order of the lines; of two lines of one kind for a page,
    // the later counts.
    const QByteArray content = file.readAll();
    forEachLine(content, fieldCount, [this](const Fields &fields) {
        Entry entry;
        bool timeRead = false;
        bool sizeRead = false;
        entry.file.modified = fields[1].toLongLong(&timeRead);
        entry.file.size = fields[2].toLongLong(&sizeRead);
        if (!timeRead || !sizeRead)
            return;
        entry.underConstruction = fields[3] == "1";
        entry.multilanguage = fields[4] == "1";
        entry.templateName = sharedTemplateName(QString::fromUtf8(fields[5]));
        const QString name = QString::fromUtf8(fields[0]);
        // Only a name of the pages folder is a page's.
        if (FileSystemUtil::isBareName(name))
            put(name, std::move(entry));
    });
    forEachLine(content, exactStampFieldCount, [this](const Fields &fields) {
        Entry *entry = entryOf(QString::fromUtf8(fields[0]));
        if (!entry)
            return;
        bool read[3] = {};
        FileStamp &file = entry->file;
        file.modifiedNs = fields[1].toLongLong(&read[0]);
        file.changedNs = fields[2].toLongLong(&read[1]);
        file.inode = fields[3].toULongLong(&read[2]);
        file.exact = read[0] && read[1] && read[2];
    });
    forEachLine(content, customNameFieldCount, [this](const Fields &fields) {
        Entry *entry = entryOf(QString::fromUtf8(fields[0]));
        if (entry && entry->file.exact)
            entry->setCustomName(QString::fromUtf8(fields[1]));
    });
    // Most pages of a site show the same few families: each list of them is read once.
    QHash<QByteArrayView, std::optional<QStringList>> listsRead;
    forEachLine(content, fontFieldCount, [this, &listsRead](const Fields &fields) {
        Entry *entry = entryOf(QString::fromUtf8(fields[0]));
        bool countRead = false;
        const qsizetype count = fields[1].toLongLong(&countRead);
        if (!entry || !countRead)
            return;
        const QByteArrayView line(fields[1].data(), fields[2].data() + fields[2].size());
        auto read = listsRead.find(line);
        if (read == listsRead.end()) {
            QStringList families;
            if (count > 0)
                families = QString::fromUtf8(fields[2]).split(QLatin1Char(familySeparator));
            read = listsRead.insert(line, families.size() == count ? sharedFontFamilies(families)
                                                                   : std::nullopt);
        }
        entry->setFontFamilies(*read);
    });
}

QString PageSummaryList::sharedTemplateName(const QString &name)
{
    const auto known = m_templateNames.constFind(name);
    return known != m_templateNames.cend() ? *known : *m_templateNames.insert(name);
}

std::optional<QStringList> PageSummaryList::sharedFontFamilies(QStringList families)
{
    families.sort();
    for (const QString &family : std::as_const(families)) {
        if (family.isEmpty() || !isOneLine(family) || family.contains(QLatin1Char(familySeparator)))
            return std::nullopt;
    }
    const auto known = m_fontFamilies.constFind(families);
    return known != m_fontFamilies.cend() ? *known : *m_fontFamilies.insert(families);
}

void PageSummaryList::encodeLines(Entry &entry)
{
    const QByteArray name = entry.pageName.toUtf8();
    const auto field = [](QByteArray &line, qint64 value) {
        line += separator;
        line += QByteArray::number(value);
    };
    Lines lines;
    QByteArray &main = lines[0];
    main = name;
    field(main, entry.file.modified);
    field(main, entry.file.size);
    main += separator;
    main += entry.underConstruction ? '1' : '0';
    main += separator;
    main += entry.multilanguage ? '1' : '0';
    main += separator;
    main += entry.templateName.toUtf8();
    main += '\n';
    if (const std::optional<QString> custom = entry.knownCustomName()) {
        QByteArray &line = lines[1];
        line = name;
        line += separator;
        line += custom->toUtf8();
        line += '\n';
    }
    if (const FileStamp &file = entry.file; file.exact) {
        QByteArray &line = lines[2];
        line = name;
        field(line, file.modifiedNs);
        field(line, file.changedNs);
        line += separator;
        line += QByteArray::number(file.inode);
        line += '\n';
    }
    if (const std::optional<QStringList> families = entry.knownFontFamilies()) {
        QByteArray &line = lines[3];
        line = name;
        field(line, families->size());
        line += separator;
        line += families->join(QLatin1Char(familySeparator)).toUtf8();
        line += '\n';
    }
    entry.lines = std::make_shared<const Lines>(std::move(lines));
}

bool PageSummaryList::save(const QString &fileName)
{
    if (!m_changed)
        return true;
    // Each entry's lines are made once, when it is first written: the list of a large site is
    // written at every save of a page, and all but that page's entry are as they were.
    qsizetype size = 0;
    for (Entry &entry : m_entries) {
        if (!entry.lines)
            encodeLines(entry);
        for (const QByteArray &line : *entry.lines)
            size += line.size();
    }
    // The entries first, then the custom names, the exact stamps and the fonts.
    QByteArray content;
    content.reserve(size);
    for (int kind = 0; kind < lineKinds; ++kind) {
        for (const Entry &entry : m_entries)
            content += (*entry.lines)[size_t(kind)];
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
    m_entries = std::deque<Entry>();
    m_places.clear();
    m_templateNames.clear();
    m_fontFamilies.clear();
    m_changed = false;
}

const PageSummaryList::Entry *PageSummaryList::entry(const QString &pageName,
                                                     const std::optional<FileStamp> &file) const
{
    if (!file)
        return nullptr;
    const Entry *entry = entryOf(pageName);
    if (!entry)
        return nullptr;
    const FileStamp &known = entry->file;
    if (known.size != file->size || known.modified != file->modified)
        return nullptr;
    if (known.exact && file->exact
        && (known.modifiedNs != file->modifiedNs || known.changedNs != file->changedNs
            || known.inode != file->inode))
        return nullptr;
    return entry;
}

std::optional<QString> PageSummaryList::Entry::knownCustomName() const
{
    return customNameKnown ? std::optional(customPageName) : std::nullopt;
}

void PageSummaryList::Entry::setCustomName(std::optional<QString> name)
{
    customNameKnown = name.has_value();
    customPageName = std::move(name).value_or(QString());
}

std::optional<QStringList> PageSummaryList::Entry::knownFontFamilies() const
{
    return fontFamiliesKnown ? std::optional(fontFamilies) : std::nullopt;
}

void PageSummaryList::Entry::setFontFamilies(std::optional<QStringList> families)
{
    fontFamiliesKnown = families.has_value();
    fontFamilies = std::move(families).value_or(QStringList());
}

PageSummaryList::Summary PageSummaryList::Entry::summary() const
{
    return Summary{underConstruction, multilanguage, templateName, knownCustomName(),
                   knownFontFamilies()};
}

quint32 PageSummaryList::placeOf(const QString &pageName) const
{
    return m_places.find(pageName, NamePlaces::hashOf(pageName),
                         [this](quint32 at) -> const QString & { return m_entries[at].pageName; });
}

const PageSummaryList::Entry *PageSummaryList::entryOf(const QString &pageName) const
{
    const quint32 place = placeOf(pageName);
    return place != NamePlaces::none ? &m_entries[place] : nullptr;
}

PageSummaryList::Entry *PageSummaryList::entryOf(const QString &pageName)
{
    return const_cast<Entry *>(std::as_const(*this).entryOf(pageName));
}

void PageSummaryList::put(const QString &pageName, Entry &&entry)
{
    if (Entry *known = entryOf(pageName)) {
        entry.pageName = known->pageName;
        *known = std::move(entry);
        return;
    }
    entry.pageName = pageName;
    m_places.add(NamePlaces::hashOf(pageName), quint32(m_entries.size()));
    m_entries.push_back(std::move(entry));
}

bool PageSummaryList::erase(const QString &pageName)
{
    const quint32 place = placeOf(pageName);
    if (place == NamePlaces::none)
        return false;
    // The last entry takes its place.
    const auto last = quint32(m_entries.size() - 1);
    m_places.remove(NamePlaces::hashOf(pageName), place);
    if (place != last) {
        const size_t moved = NamePlaces::hashOf(m_entries[last].pageName);
        m_places.remove(moved, last);
        m_places.add(moved, place);
        m_entries[place] = std::move(m_entries[last]);
    }
    m_entries.pop_back();
    return true;
}

std::optional<PageSummaryList::Summary>
PageSummaryList::find(const QString &pageName, const std::optional<FileStamp> &file) const
{
    if (const Entry *found = entry(pageName, file))
        return found->summary();
    return std::nullopt;
}

bool PageSummaryList::isUpToDate(const QString &pageName,
                                 const std::optional<FileStamp> &file) const
{
    const Entry *found = entry(pageName, file);
    // A summary made just after its file was written does not know the page's custom name,
    // which every link to the page then reads the page for, at every pass of a tool run on the
    // site; read once more when it has settled, it is known from then on. Only an exact stamp
    // keeps the name in a stored list.
    return found && (found->customNameKnown || !file->exact || !isSettled(*file));
}

std::optional<PageSummaryList::Summary> PageSummaryList::recorded(const QString &pageName) const
{
    if (const Entry *entry = entryOf(pageName))
        return entry->summary();
    return std::nullopt;
}

void PageSummaryList::remove(const QString &pageName)
{
    if (erase(pageName))
        m_changed = true;
}

std::optional<QString> PageSummaryList::customPageName(const QString &pageName,
                                                       const std::optional<FileStamp> &file) const
{
    if (const Entry *found = entry(pageName, file))
        return found->knownCustomName();
    return std::nullopt;
}

PageSummaryList::PageFacts PageSummaryList::factsOf(WebPageData *page)
{
    PageFacts facts;
    facts.templateName = page->pageProperties().templateName();
    facts.customPageName = page->customPageName();
    facts.underConstruction = page->isUnderConstruction();
    facts.multilanguage = page->multilanguageSupport().isEnabled();
    facts.fontFamilies = page->fontGlyphs().families();
    return facts;
}

void PageSummaryList::record(const QString &pageName, const FileStamp &file, WebPageData *page)
{
    record(pageName, file, factsOf(page));
}

void PageSummaryList::record(const QString &pageName, const FileStamp &file, PageFacts facts)
{
    if (!isOneLine(pageName) || !isOneLine(facts.templateName) || !isOneLine(facts.customPageName))
        return;
    Entry entry;
    entry.file = file;
    entry.underConstruction = facts.underConstruction;
    entry.multilanguage = facts.multilanguage;
    entry.templateName = sharedTemplateName(facts.templateName);
    // Links take the custom name from here without reading the page: only a file older than the
    // file system's time resolution could not be written again, with another name, and keep the
    // time and the size it was summarised with.
    if (isSettled(file))
        entry.setCustomName(std::move(facts.customPageName));
    // Whatever the file's age: a family taken from a file rewritten within the time resolution
    // only costs a warning at the opening, where a custom name would break links.
    entry.setFontFamilies(sharedFontFamilies(std::move(facts.fontFamilies)));
    put(pageName, std::move(entry));
    m_changed = true;
}

std::optional<QStringList> PageSummaryList::fontFamilies(const QString &pageName) const
{
    const Entry *entry = entryOf(pageName);
    return entry ? entry->knownFontFamilies() : std::nullopt;
}

std::optional<QStringList> PageSummaryList::fontFamilies(const QString &pageName,
                                                         const std::optional<FileStamp> &file) const
{
    const Entry *found = entry(pageName, file);
    return found ? found->knownFontFamilies() : std::nullopt;
}

bool PageSummaryList::lacksFontFamilies(const QString &pageName,
                                        const std::optional<FileStamp> &file) const
{
    const Entry *found = entry(pageName, file);
    return found && !found->fontFamiliesKnown;
}

void PageSummaryList::recordFontFamilies(const QString &pageName,
                                         const std::optional<FileStamp> &file,
                                         const QStringList &families)
{
    if (!entry(pageName, file))
        return;
    Entry &found = *entryOf(pageName);
    found.setFontFamilies(sharedFontFamilies(families));
    found.lines.reset();
    m_changed = true;
}

QString PageSummaryList::sharedPageName(const QString &name) const
{
    const Entry *entry = entryOf(name);
    return entry ? entry->pageName : name;
}

PassPageFiles::LookedStamp PassPageFiles::looked(const PageSummaryList::FileStamp &stamp)
{
    Q_ASSERT(stamp.exact && stamp.size >= 0);
    return LookedStamp{stamp.size, stamp.modifiedNs, stamp.changedNs, stamp.inode};
}

std::optional<PageSummaryList::FileStamp> PassPageFiles::stampOf(const QString &page) const
{
    const auto found = std::lower_bound(pages.cbegin(), pages.cend(), page);
    if (found == pages.cend() || *found != page)
        return std::nullopt;
    const LookedStamp &stamp = stamps[size_t(found - pages.cbegin())];
    if (stamp.size < 0)
        return std::nullopt;
    // Rounded down, as the seconds and their part are in the file's own stamp.
    constexpr qint64 nsPerMs = 1000000;
    const qint64 modified = stamp.modifiedNs / nsPerMs - (stamp.modifiedNs % nsPerMs < 0 ? 1 : 0);
    return PageSummaryList::FileStamp{modified,         stamp.size,      true,
                                      stamp.modifiedNs, stamp.changedNs, stamp.inode};
}

void PassPageFiles::release()
{
    pages = QStringList();
    stamps = std::vector<LookedStamp>();
}

quint64 PassPageFiles::newSerial()
{
    static std::atomic<quint64> last{0};
    return ++last;
}

const PassPageFiles *PassPageFiles::current()
{
    return currentPassFiles;
}

PassPageFiles::Scope::Scope(const PassPageFiles *files)
    : m_previous(currentPassFiles)
{
    currentPassFiles = files;
}

PassPageFiles::Scope::~Scope()
{
    currentPassFiles = m_previous;
}
