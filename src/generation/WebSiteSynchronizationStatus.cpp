#include "generation/WebSiteSynchronizationStatus.h"

#include "core/util/ByteWriter.h"
#include "core/util/FileSystemUtil.h"
#include "core/util/OwnThreads.h"
#include "core/xml/XmlCharacterFilter.h"
#include "core/xml/XmlElement.h"
#include "core/xml/XmlMappingContext.h"
#include "generation/SynchronizationJournal.h"
#include "project/ResourceReference.h"
#include "project/WebProject.h"

#include <QBuffer>
#include <QFile>
#include <QHash>
#include <QSaveFile>
#include <QThread>
#include <QXmlStreamReader>

#include <sys/stat.h>

#include <algorithm>
#include <condition_variable>
#include <cstring>
#include <mutex>
#include <numeric>
#include <thread>
#include <utility>
#include <vector>

namespace {

// Writes a state in the very form the XML mapping gives it, straight into UTF-8 bytes: the state
// of a large site holds hundreds of thousands of lines, which the mapping's line by line text
// stream takes most of a small pass's time to write. The bytes are written in place, room taken
// a piece at a time: appended piece by piece, the lines took as long as the writing of a
// hundred pages.
class StateWriter
{
public:
    explicit StateWriter(qsizetype expected)
        : m_out(expected)
    {}

    // The bytes written so far; the writer then starts again from none.
    QByteArray take() { return m_out.take(); }
    qsizetype size() const { return m_out.size(); }
    // The bytes written so far, valid until the next write.
    QByteArrayView bytes() const { return m_out.bytes(); }
    // Starts again from no bytes, keeping the room taken.
    void clear() { m_out.clear(); }
    void text(QByteArrayView text) { put(text); }
    void open(QByteArrayView tag, int depth)
    {
        indent(depth);
        put("<");
        put(tag);
        put(">\n");
    }
    void close(QByteArrayView tag, int depth)
    {
        indent(depth);
        put("</");
        put(tag);
        put(">\n");
    }
    void value(QByteArrayView tag, const QString &text, int depth)
    {
        indent(depth);
        put("<");
        put(tag);
        put(" val=\"");
        putEscaped(text);
        put("\"/>\n");
    }
    // One OBJECT of a name and an id, as a state element is mapped.
    void entry(const QString &name, const QString &id, int depth)
    {
        open("OBJECT", depth);
        value("name", name, depth + 1);
        value("id", id, depth + 1);
        close("OBJECT", depth);
    }
    // An element of attributes only: <tag a="..." b="..."/>.
    void attributes(QByteArrayView tag,
                    std::initializer_list<QPair<QByteArrayView, const QString &>> values, int depth,
                    bool empty = true)
    {
        indent(depth);
        put("<");
        put(tag);
        for (const auto &[name, text] : values) {
            put(" ");
            put(name);
            put("=\"");
            putEscaped(text);
            put("\"");
        }
        put(empty ? QByteArrayView("/>\n") : QByteArrayView(">\n"));
    }
    void names(QByteArrayView tag, const QStringList &list, int depth)
    {
        for (const QString &name : list)
            attributes(tag, {{"name", name}}, depth);
    }

private:
    void put(QByteArrayView text) { m_out.put(text); }
    void indent(int depth) { m_out.fill(' ', 2 * depth); }
    void putEscaped(const QString &text)
    {
        // Names and ids are plain ASCII nearly always: they are copied as they are, and the
        // copy is given up at the first character that is not.
        char *out = m_out.room(text.size());
        for (const QChar c : text) {
            const char16_t u = c.unicode();
            if (u < 0x20 || u >= 0x80 || u == '&' || u == '<' || u == '>' || u == '"'
                || u == '\'') {
                put(XmlCharacterFilter::allowedText(XmlMapping::escapeXml(text)).toUtf8());
                return;
            }
            *out++ = char(u);
        }
        m_out.end(out);
    }

    ByteWriter m_out;
};

// Reads a state file in one pass of the stream reader, straight into the state's values: a
// large site's state is read at every pass, and a document tree of it took several times the
// time and the memory. Lenient as the mapping: unknown elements are passed over, the first
// element of a name counts, a missing value stays empty.
class StateReader
{
public:
    explicit StateReader(const QByteArray &data)
        : m_xml(data)
    {}

    bool read(QString &modification, QList<SynchroElement> &elements, QString &pageInputs,
              QList<PageSourceRecord> &records)
    {
        if (!m_xml.readNextStartElement() || m_xml.name() != u"synchro_status")
            return false;
        // The first element of each name counts.
        bool modificationRead = false;
        bool elementsRead = false;
        bool inputsRead = false;
        bool recordsRead = false;
        while (m_xml.readNextStartElement()) {
            const QStringView name = m_xml.name();
            if (!modificationRead && name == u"id_modification_project") {
                modification = value();
                modificationRead = true;
            } else if (!elementsRead && name == u"synchro_elements") {
                while (m_xml.readNextStartElement()) {
                    const auto [elementName, id] = entry();
                    elements.append(SynchroElement(elementName, id));
                }
                elementsRead = true;
            } else if (!inputsRead && name == u"page_inputs") {
                pageInputs = value();
                inputsRead = true;
            } else if (!recordsRead && name == u"page_records") {
                while (m_xml.readNextStartElement())
                    records.append(record());
                recordsRead = true;
            } else if (!recordsRead && name == u"page_sources") {
                while (m_xml.readNextStartElement())
                    records.append(compactRecord());
                recordsRead = true;
            } else {
                m_xml.skipCurrentElement();
            }
        }
        return !m_xml.hasError();
    }

private:
    // The val attribute of the current element, which is then left.
    QString value()
    {
        QString text = m_xml.attributes().value(QLatin1String("val")).toString();
        m_xml.skipCurrentElement();
        return text;
    }
    // An OBJECT of a name and an id.
    QPair<QString, QString> entry()
    {
        QPair<QString, QString> entry;
        bool name = false;
        bool id = false;
        while (m_xml.readNextStartElement()) {
            if (!name && m_xml.name() == u"name") {
                entry.first = value();
                name = true;
            } else if (!id && m_xml.name() == u"id") {
                entry.second = value();
                id = true;
            } else {
                m_xml.skipCurrentElement();
            }
        }
        return entry;
    }
    QStringList names()
    {
        QStringList list;
        while (m_xml.readNextStartElement())
            list.append(entry().first);
        return list;
    }
    // A record of the current form: <record page=".." search_index=".."> with one element of
    // attributes for each source, module, file, element and claim.
    PageSourceRecord compactRecord()
    {
        PageSourceRecord record;
        record.sources = PageSourceList(m_sourceTable);
        record.page = attribute(QLatin1String("page"));
        const QString searchIndex = attribute(QLatin1String("search_index"));
        record.requests.searchIndex
            = searchIndex == QLatin1String("1") || searchIndex == QLatin1String("true");
        while (m_xml.readNextStartElement()) {
            const QStringView name = m_xml.name();
            if (name == u"source")
                record.sources.append(
                    {attribute(QLatin1String("name")), attribute(QLatin1String("id"))});
            else if (name == u"module")
                record.requests.modules.append(attribute(QLatin1String("name")));
            else if (name == u"file")
                record.requests.files.append(attribute(QLatin1String("name")));
            else if (name == u"element")
                record.requests.elements.append(attribute(QLatin1String("name")));
            else if (name == u"claim")
                record.requests.claims.append(attribute(QLatin1String("name")));
            m_xml.skipCurrentElement();
        }
        return record;
    }
    QString attribute(QLatin1String name) const
    {
        return m_xml.attributes().value(name).toString();
    }
    // A record of the mapping's form, which states were written in before.
    PageSourceRecord record()
    {
        PageSourceRecord record;
        record.sources = PageSourceList(m_sourceTable);
        // The first element of each name counts.
        enum Field { Page, Sources, Modules, SearchIndex, Files, Elements, Claims, FieldCount };
        bool read[FieldCount] = {};
        const auto first = [&](Field field) {
            const bool unread = !read[field];
            read[field] = true;
            return unread;
        };
        while (m_xml.readNextStartElement()) {
            const QStringView name = m_xml.name();
            if (name == u"page" && first(Page)) {
                record.page = value();
            } else if (name == u"sources" && first(Sources)) {
                while (m_xml.readNextStartElement())
                    record.sources.append(entry());
            } else if (name == u"modules" && first(Modules)) {
                record.requests.modules = names();
            } else if (name == u"search_index" && first(SearchIndex)) {
                const QString text = value();
                record.requests.searchIndex
                    = text == QLatin1String("1") || text == QLatin1String("true");
            } else if (name == u"files" && first(Files)) {
                record.requests.files = names();
            } else if (name == u"elements" && first(Elements)) {
                record.requests.elements = names();
            } else if (name == u"claims" && first(Claims)) {
                record.requests.claims = names();
            } else {
                m_xml.skipCurrentElement();
            }
        }
        return record;
    }

    QXmlStreamReader m_xml;
    const std::shared_ptr<PageSourceList::Table> m_sourceTable
        = std::make_shared<PageSourceList::Table>();
};

// Texts of Latin-1 bytes, each held once and found by its bytes: a table of places in a list
// rather than a hash keyed by a copy of the bytes, whose hundreds of thousands of small keys,
// freed once a large state was read, were left as holes among the texts kept, memory the process
// held through the whole pass.
class SharedTexts
{
public:
    // The text of those bytes, or null.
    const QString *find(QByteArrayView bytes, quint32 hash) const
    {
        if (m_slots.empty())
            return nullptr;
        for (size_t at = hash & mask();; at = (at + 1) & mask()) {
            const quint32 slot = m_slots[at];
            if (slot == freeSlot)
                return nullptr;
            if (m_hashes[slot] == hash && m_texts[slot] == QLatin1StringView(bytes))
                return &m_texts[slot];
        }
    }
    // Holds text, of bytes of that hash, which it has not.
    void add(const QString &text, quint32 hash)
    {
        if (2 * (m_texts.size() + 1) > m_slots.size())
            grow();
        m_texts.push_back(text);
        m_hashes.push_back(hash);
        place(quint32(m_texts.size() - 1));
    }
    static quint32 hashOf(QByteArrayView bytes) { return quint32(qHash(bytes)); }

private:
    static constexpr quint32 freeSlot = 0xffffffff;

    size_t mask() const { return m_slots.size() - 1; }
    void place(quint32 text)
    {
        size_t at = m_hashes[text] & mask();
        while (m_slots[at] != freeSlot)
            at = (at + 1) & mask();
        m_slots[at] = text;
    }
    void grow()
    {
        m_slots.assign(qMax(size_t(1024), 2 * m_slots.size()), freeSlot);
        for (quint32 text = 0; text < quint32(m_texts.size()); ++text)
            place(text);
    }

    std::vector<QString> m_texts;
    std::vector<quint32> m_hashes;
    // A power of two of places in the list, at most half of them taken.
    std::vector<quint32> m_slots;
};

// Reads a state in the very form StateWriter gives it, several times faster than the stream
// reader: a large site's state is read at every pass, even one that finds nothing to do. It
// takes only values of printable ASCII without references, and refuses anything else (another
// form, a comment, an escaped or non-ASCII value, a fault) without judging it: the state is then
// read with the stream reader. What it accepts, the stream reader reads the same.
// It also tells whether the bytes stand exactly as StateWriter lays them out, so that a state
// kept whole is known to be its file's without being written again to compare.
class QuickStateReader
{
public:
    using BytesPassed = WebSiteSynchronizationStatus::BytesPassed;

    // bytesPassed, when given, is called with the stretches of data the reading is past.
    explicit QuickStateReader(const QByteArray &data, const BytesPassed *bytesPassed)
        : QuickStateReader(data.constData(), data.constData() + data.size(), nullptr, bytesPassed)
    {}

    bool read(QString &modification, QList<SynchroElement> &elements, QString &pageInputs,
              QList<PageSourceRecord> &records)
    {
        // The declaration, when there is one, stands first.
        const QByteArray declaration = XmlMappingContext::xmlDeclaration().toLatin1();
        if (QByteArrayView(m_at, m_end - m_at).startsWith(declaration))
            m_at += declaration.size();
        else
            m_asWritten = false;
        Tag tag;
        if (!readTag(tag, 0) || tag.name != "synchro_status" || tag.empty || tag.count != 0)
            return false;
        // The writer's order: the modification, the elements, then the inputs and the records.
        int section = 0;
        const auto next = [&](int expected) {
            m_asWritten = m_asWritten && section == expected;
            ++section;
        };
        // Each element once: a repeated one is left to the stream reader's rule.
        bool modificationRead = false;
        bool elementsRead = false;
        bool inputsRead = false;
        bool recordsRead = false;
        while (!readEnd("synchro_status", 0)) {
            if (!readTag(tag, 1))
                return false;
            if (tag.name == "id_modification_project" && !modificationRead) {
                next(0);
                modificationRead = value(tag, "val", modification);
                if (!modificationRead)
                    return false;
            } else if (tag.name == "page_inputs" && !inputsRead) {
                next(2);
                inputsRead = value(tag, "val", pageInputs);
                if (!inputsRead)
                    return false;
            } else if (tag.name == "synchro_elements" && !elementsRead && !tag.empty
                       && tag.count == 0) {
                next(1);
                while (!readEnd("synchro_elements", 1)) {
                    QByteArrayView name;
                    QByteArrayView id;
                    if (!readTag(tag, 2) || tag.name != "OBJECT" || tag.empty || tag.count != 0
                        || !readTag(tag, 3) || tag.name != "name" || !value(tag, "val", name)
                        || !readTag(tag, 3) || tag.name != "id" || !value(tag, "val", id)
                        || !readEnd("OBJECT", 2))
                        return false;
                    // The pages' records name most elements again. The id, ASCII, is its own
                    // UTF-8.
                    elements.append(SynchroElement::withUtf8Id(shared(name), id));
                    notePassed();
                }
                elementsRead = true;
            } else if (tag.name == "page_sources" && !recordsRead && !tag.empty && tag.count == 0) {
                next(3);
                if (!readRecords(records))
                    return false;
                recordsRead = true;
            } else {
                return false;
            }
            if (m_at == m_end)
                return false;
        }
        // Inputs and records stand together, and only where there are records.
        m_asWritten = m_asWritten && (section == 2 || (section == 4 && !records.isEmpty()));
        const char *end = m_at;
        skipSpace();
        m_asWritten = m_asWritten && QByteArrayView(end, m_at - end) == "\n";
        return m_at == m_end;
    }

    // Whether the bytes read stand as StateWriter writes what they hold: the declaration, the
    // writer's order of elements, its blanks, and values that it writes unescaped.
    bool isAsWritten() const { return m_asWritten; }

private:
    // A reader of part of the records, which takes the values shared before it was made from
    // the reader that made it.
    QuickStateReader(const char *at, const char *end, const SharedTexts *before,
                     const BytesPassed *bytesPassed)
        : m_at(at)
        , m_end(end)
        , m_sharedBefore(before)
        , m_bytesPassed(bytesPassed)
        , m_passedTo(at)
    {}

    // The page records, up to and past the end tag of their list. A large site's are read in
    // parts on threads of their own, each part from a record's start tag on: they took most of
    // the state's reading, which a pass that finds nothing changed waits for. Unless every part
    // ends where the next begins, the records are read again in one go, so that what the parts
    // give is always what one reading gives.
    bool readRecords(QList<PageSourceRecord> &records)
    {
        const std::vector<const char *> starts = partStarts();
        const int parts = int(starts.size());
        if (parts > 1) {
            // Each part read straight into its place among the records, whose count it finds
            // first: read into lists of their own, then joined, a large site's records lay twice
            // in memory, beside the site loading meanwhile.
            std::vector<qsizetype> places(starts.size() + 1, records.size());
            runOnOwnThreads(parts, parts, [&](int part) {
                const char *from = starts[size_t(part)];
                const char *to = part + 1 < parts ? starts[size_t(part) + 1] : m_end;
                const QByteArrayView bytes(from, to - from);
                const QByteArrayView tag("<record ");
                qsizetype count = 0;
                // The bytes counted are let go of as the reading will let go of them.
                const char *passed = from;
                for (qsizetype at = bytes.indexOf(tag); at >= 0;
                     at = bytes.indexOf(tag, at + tag.size())) {
                    ++count;
                    if (m_bytesPassed && from + at - passed >= passedBytes) {
                        (*m_bytesPassed)(passed, from + at);
                        passed = from + at;
                    }
                }
                if (m_bytesPassed)
                    (*m_bytesPassed)(passed, to);
                places[size_t(part) + 1] = count;
            });
            std::partial_sum(places.cbegin(), places.cend(), places.begin());
            const qsizetype before = records.size();
            // Room made to the count: grown, the list took room for as many again.
            records.reserve(places.back());
            records.resize(places.back());
            PageSourceRecord *placed = records.data();
            std::vector<const char *> ends(starts.size(), nullptr);
            std::vector<char> asWritten(starts.size(), 0);
            runOnOwnThreads(parts, parts, [&](int part) {
                // From the blanks before the part's first record, so that they are checked as
                // the writer's.
                const char *from = starts[size_t(part)];
                while (part > 0 && isSpace(from[-1]))
                    --from;
                QuickStateReader reader(from, m_end, &m_shared, m_bytesPassed);
                const char *stop = part + 1 < parts ? starts[size_t(part) + 1] : nullptr;
                qsizetype at = places[size_t(part)];
                const qsizetype end = places[size_t(part) + 1];
                const auto next = [&]() -> PageSourceRecord * {
                    return at < end ? &placed[at++] : nullptr;
                };
                if (reader.readRecordList(next, stop) && at == end) {
                    ends[size_t(part)] = reader.m_at;
                    asWritten[size_t(part)] = reader.m_asWritten;
                }
            });
            if (std::find(ends.cbegin(), ends.cend(), nullptr) == ends.cend()) {
                m_at = ends.back();
                m_asWritten
                    = m_asWritten
                      && std::find(asWritten.cbegin(), asWritten.cend(), 0) == asWritten.cend();
                return true;
            }
            records.resize(before);
        }
        return readRecordList([&records] { return &records.emplaceBack(); }, nullptr);
    }
    // Where the parts of the records from here begin: here, and at the start tags of records
    // found about evenly apart. One part for a small site.
    std::vector<const char *> partStarts() const
    {
        constexpr qsizetype partBytes = 1024 * 1024;
        const qsizetype size = m_end - m_at;
        const qsizetype parts = qMin(qsizetype(QThread::idealThreadCount()), size / partBytes);
        std::vector<const char *> starts{m_at};
        for (qsizetype part = 1; part < parts; ++part) {
            const char *from = qMax(m_at + size * part / parts, starts.back() + 1);
            const qsizetype found = QByteArrayView(from, m_end - from).indexOf("<record ");
            if (found < 0)
                break;
            starts.push_back(from + found);
        }
        return starts;
    }
    // Records from here, up to stop when it is given (a record's start tag, which must follow a
    // record's end: a record holds no other), or else up to and past the end tag of their list.
    // next gives the place of each record read, null when there is none left.
    template<typename Next> bool readRecordList(Next next, const char *stop)
    {
        for (;;) {
            const char *blank = m_at;
            skipSpace();
            if (m_at == stop) {
                noteIndent(blank, m_at, 2);
                return true;
            }
            m_at = blank;
            if (readEnd("page_sources", 1))
                return !stop;
            PageSourceRecord *record = next();
            if (!record || !readRecord(*record))
                return false;
            notePassed();
        }
    }

    // A start tag of up to two attributes, their values as they stand in the bytes.
    struct Tag
    {
        QByteArrayView name;
        QByteArrayView attributeNames[2];
        QByteArrayView values[2];
        int count = 0;
        bool empty = false;
    };

    static bool isSpace(char c) { return c == ' ' || c == '\n' || c == '\t' || c == '\r'; }
    static bool isNameCharacter(char c)
    {
        return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9')
               || c == '_';
    }
    void skipSpace()
    {
        while (m_at != m_end && isSpace(*m_at))
            ++m_at;
    }
    // Notes whether the blanks from "from" to "to" are those the writer puts before a tag at
    // depth: a line break and two spaces a level.
    void noteIndent(const char *from, const char *to, int depth)
    {
        m_asWritten = m_asWritten && to - from == 1 + 2 * depth && *from == '\n'
                      && std::all_of(from + 1, to, [](char c) { return c == ' '; });
    }
    QByteArrayView readName()
    {
        const char *start = m_at;
        while (m_at != m_end && isNameCharacter(*m_at))
            ++m_at;
        return QByteArrayView(start, m_at - start);
    }
    // Whether the next tag, after blanks, is the end tag of that name (then passed); the writer
    // puts it at depth.
    bool readEnd(const char *name, int depth)
    {
        const char *blank = m_at;
        skipSpace();
        const char *start = m_at;
        if (m_end - m_at < 2 || m_at[0] != '<' || m_at[1] != '/') {
            m_at = blank;
            return false;
        }
        m_at += 2;
        if (readName() == name) {
            const char *afterName = m_at;
            skipSpace();
            if (m_at != m_end && *m_at == '>') {
                noteIndent(blank, start, depth);
                m_asWritten = m_asWritten && m_at == afterName;
                ++m_at;
                return true;
            }
        }
        m_at = blank;
        return false;
    }
    // A start tag, which the writer puts at depth.
    bool readTag(Tag &tag, int depth)
    {
        const char *blank = m_at;
        skipSpace();
        noteIndent(blank, m_at, depth);
        tag.count = 0;
        if (m_at == m_end || *m_at != '<')
            return false;
        ++m_at;
        tag.name = readName();
        if (tag.name.isEmpty())
            return false;
        for (;;) {
            const char *beforeSpace = m_at;
            skipSpace();
            if (m_at == m_end)
                return false;
            if (*m_at == '>' || *m_at == '/') {
                m_asWritten = m_asWritten && m_at == beforeSpace;
                tag.empty = *m_at == '/';
                m_at += tag.empty ? 1 : 0;
                if (m_at == m_end || *m_at != '>')
                    return false;
                ++m_at;
                return true;
            }
            if (m_at == beforeSpace || tag.count == 2)
                return false;
            m_asWritten = m_asWritten && m_at - beforeSpace == 1 && *beforeSpace == ' ';
            const QByteArrayView name = readName();
            if (name.isEmpty() || m_end - m_at < 2 || m_at[0] != '=' || m_at[1] != '"')
                return false;
            m_at += 2;
            const char *start = m_at;
            // Printable ASCII without references; "<" would be a fault.
            while (m_at != m_end && *m_at != '"') {
                const char c = *m_at;
                if (c < 0x20 || c > 0x7e || c == '&' || c == '<')
                    return false;
                // The writer escapes these.
                if (c == '>' || c == '\'')
                    m_asWritten = false;
                ++m_at;
            }
            if (m_at == m_end)
                return false;
            tag.attributeNames[tag.count] = name;
            tag.values[tag.count] = QByteArrayView(start, m_at - start);
            ++tag.count;
            ++m_at;
        }
    }
    // The value of an empty tag's one attribute, which must have that name.
    static bool value(const Tag &tag, const char *attribute, QByteArrayView &bytes)
    {
        if (!tag.empty || tag.count != 1 || tag.attributeNames[0] != attribute)
            return false;
        bytes = tag.values[0];
        return true;
    }
    static bool value(const Tag &tag, const char *attribute, QString &text)
    {
        QByteArrayView bytes;
        if (!value(tag, attribute, bytes))
            return false;
        text = QString::fromLatin1(bytes);
        return true;
    }
    // A value that recurs through a large site's state: its modules, masters, footers and linked
    // pages, the files pages share, the names a page's record gives as file, element and claim
    // and the state's element of each. Made once and shared, they took most of the reading's
    // allocations and of the memory the state holds through a pass.
    QString shared(QByteArrayView bytes)
    {
        const quint32 hash = SharedTexts::hashOf(bytes);
        if (m_sharedBefore) {
            if (const QString *found = m_sharedBefore->find(bytes, hash))
                return *found;
        }
        if (const QString *found = m_shared.find(bytes, hash))
            return *found;
        // Never null, even empty: the bytes lie somewhere.
        const QString text = QString::fromLatin1(bytes);
        m_shared.add(text, hash);
        return text;
    }
    // Tells the caller, a megabyte at a time, of the bytes read past.
    void notePassed()
    {
        if (m_bytesPassed && m_at - m_passedTo >= passedBytes) {
            (*m_bytesPassed)(m_passedTo, m_at);
            m_passedTo = m_at;
        }
    }
    bool readRecord(PageSourceRecord &record)
    {
        Tag tag;
        if (!readTag(tag, 2) || tag.name != "record" || tag.empty || tag.count != 2
            || tag.attributeNames[0] != "page" || tag.attributeNames[1] != "search_index")
            return false;
        const QByteArrayView page = tag.values[0];
        record.page = QString::fromLatin1(page);
        record.requests.searchIndex = tag.values[1] == "1" || tag.values[1] == "true";
        m_asWritten = m_asWritten && (tag.values[1] == "true" || tag.values[1] == "false");
        // The writer's order: the sources, then the modules, files, elements and claims.
        int lastKind = -1;
        // Gathered in lists that keep their room from record to record, then copied to lists of
        // their size: grown in place, each of a record's lists took several allocations and kept
        // room it never used.
        m_sources.clear();
        qsizetype own = -1;
        for (QStringList &names : m_names)
            names.clear();
        while (!readEnd("record", 2)) {
            if (!readTag(tag, 3) || !tag.empty)
                return false;
            if (tag.name == "source") {
                if (tag.count != 2 || tag.attributeNames[0] != "name"
                    || tag.attributeNames[1] != "id")
                    return false;
                m_asWritten = m_asWritten && lastKind < 0;
                // The page's own fingerprint is the one value of a record no other repeats.
                if (tag.values[0] == page && own < 0) {
                    own = m_sources.size();
                    m_sources.append({record.page, QString::fromLatin1(tag.values[1])});
                } else
                    m_sources.append({shared(tag.values[0]), shared(tag.values[1])});
                continue;
            }
            const int kind = tag.name == "module"    ? 0
                             : tag.name == "file"    ? 1
                             : tag.name == "element" ? 2
                             : tag.name == "claim"   ? 3
                                                     : -1;
            QByteArrayView name;
            if (kind < 0 || !value(tag, "name", name))
                return false;
            m_asWritten = m_asWritten && kind >= lastKind;
            lastKind = kind;
            m_names[kind].append(shared(name));
        }
        // A table for each reader of a part: they read side by side.
        record.sources = PageSourceList(m_sourceTable);
        record.sources.reserve(m_sources.size());
        for (qsizetype at = 0; at < m_sources.size(); ++at) {
            if (at == own)
                record.sources.appendUnique(m_sources.at(at));
            else
                record.sources.append(m_sources.at(at));
        }
        record.sources.shareRest(m_sourceLists);
        // As the pass that wrote the records held them, the modules and the elements share the
        // lists that hold the same names: a large site's hundreds of thousands of small lists
        // otherwise. A list is made only when none serves, as one made and freed at once left
        // a hole among the records kept, memory the process held through the whole pass.
        const auto exact = [](const QStringList &names) {
            return names.isEmpty() ? QStringList() : QStringList(names.cbegin(), names.cend());
        };
        const QStringList &modules = m_names[0];
        const auto known = m_moduleLists.constFind(modules);
        record.requests.modules
            = known != m_moduleLists.cend() ? *known : *m_moduleLists.insert(exact(modules));
        record.requests.files = exact(m_names[1]);
        record.requests.elements
            = m_names[2] == m_names[1] ? record.requests.files : exact(m_names[2]);
        record.requests.claims = exact(m_names[3]);
        return true;
    }

    // About how many bytes the caller is told of at a time.
    static constexpr qsizetype passedBytes = 1024 * 1024;

    const char *m_at;
    const char *m_end;
    SharedTexts m_shared;
    // Read only, by the readers of several parts at once.
    const SharedTexts *m_sharedBefore;
    const BytesPassed *m_bytesPassed;
    const char *m_passedTo;
    QList<QPair<QString, QString>> m_sources;
    const std::shared_ptr<PageSourceList::Table> m_sourceTable
        = std::make_shared<PageSourceList::Table>();
    QStringList m_names[4];
    QSet<QStringList> m_moduleLists;
    QSet<PageSourceList::Rest> m_sourceLists;
    bool m_asWritten = true;
};

} // namespace

WebSiteSynchronizationStatus::WebSiteSynchronizationStatus(QObject *parent)
    : QObject(parent)
{}

WebSiteSynchronizationStatus::~WebSiteSynchronizationStatus() = default;

void WebSiteSynchronizationStatus::xmlSerialize(XmlMappingContext *ctx)
{
    if (ctx->isWriting())
        fillStoredItems();
    xmlMap(ctx, QStringLiteral("id_modification_project"), m_idModificationProject);
    xmlMap(ctx, QStringLiteral("synchro_elements"), m_synchroElements);
    // Absent from states written before pages were recorded, and from states without a page
    // record (then every page is read): the file keeps its earlier form.
    if (ctx->isWriting() && m_pageRecordItems.items.isEmpty())
        return;
    xmlMap(ctx, QStringLiteral("page_inputs"), m_pageInputs);
    xmlMap(ctx, QStringLiteral("page_records"), m_pageRecordItems);
    if (ctx->isWriting()) {
        m_synchroElements.items.clear();
        m_pageRecordItems.items.clear();
    }
}

void WebSiteSynchronizationStatus::fillStoredItems()
{
    m_synchroElements.items.clear();
    m_elements.forEach([this](const SynchroElement &element) {
        if (element.isUsed())
            m_synchroElements.items.append(SynchroElement(element.name(), element.id()));
    });
    m_pageRecordItems.items.clear();
    m_pageRecords.forEach([this](const PageSourceRecord &record) {
        if (record.kept)
            m_pageRecordItems.items.append(record);
    });
}

QString WebSiteSynchronizationStatus::folderOf(const QString &name)
{
    // Every file a pass records passes here: the name is cut at its last "/", without a file
    // information object.
    const qsizetype slash = name.lastIndexOf(QLatin1Char('/'));
    if (slash < 0)
        return QString();
    const QStringView folder = QStringView(name).left(slash);
    if (folder.isEmpty() || folder == u"." || folder == u"/")
        return QString();
    return name.left(slash + 1);
}

bool WebSiteSynchronizationStatus::isSafeName(const QString &name)
{
    // One walk over the characters: every name of a pass, and of each unchanged page's record,
    // passes here.
    const qsizetype size = name.size();
    const char16_t *chars = reinterpret_cast<const char16_t *>(name.constData());
    if (size == 0 || chars[0] == u'/' || (size >= 2 && chars[1] == u':'))
        return false;
    qsizetype partStart = 0;
    for (qsizetype at = 0; at <= size; ++at) {
        const char16_t c = at < size ? chars[at] : u'/';
        if (c == u'/') {
            // No ".." part.
            if (at - partStart == 2 && chars[partStart] == u'.' && chars[partStart + 1] == u'.')
                return false;
            partStart = at + 1;
        } else if (c == u'\\' || c == u'\0' || c == u'\r' || c == u'\n') {
            return false;
        }
    }
    return true;
}

void WebSiteSynchronizationStatus::setIdModificationProject(const QString &id)
{
    if (id == m_idModificationProject)
        return;
    m_idModificationProject = id;
    m_stored.reset();
}

bool WebSiteSynchronizationStatus::checkElement(const QString &name, const QString &id, bool used)
{
    SynchroElement *found = m_elements.find(name);
    if (!found) {
        addElement(name, id, used);
        return false;
    }
    if (id.isEmpty()) {
        if (used)
            noteRewritten(*found, id);
        return false;
    }
    m_unusedCount += qsizetype(found->isUsed()) - qsizetype(used);
    if (found->hasId(id)) {
        found->setUsed(used);
        found->setUnchanged(true);
        return true;
    }
    if (used)
        noteRewritten(*found, id);
    // Recorded anew in its place: the folder holds no further file.
    SynchroElement element(name, id);
    element.setUsed(used);
    *found = std::move(element);
    m_stored.reset();
    return false;
}

bool WebSiteSynchronizationStatus::checkResource(const QString &prefix,
                                                 const ResourceReference *ref,
                                                 const WebProject *project, const QString &language,
                                                 const QString &target, const QString &name)
{
    if (!ref)
        return false;
    const SynchroElement element = resourceElement(prefix, ref, project, language, target, name);
    return checkElement(element.name(), element.id(), true);
}

SynchroElement
WebSiteSynchronizationStatus::resourceElement(const QString &prefix, const ResourceReference *ref,
                                              const WebProject *project, const QString &language,
                                              const QString &target, const QString &name)
{
    const QString elementName = prefix + (name.isEmpty() ? ref->publishedImage() : name);
    const QString modification = ref->syncModification();
    if (ref->type() != ResourceReference::File)
        return SynchroElement(elementName, modification);
    const bool multilanguage = project && project->multilanguageSettings().isMultilanguage();
    // Made to its size: a pass checks each page's file and holds the id in the state to its end,
    // where an id grown a piece at a time kept room for as much again.
    QString id;
    id.reserve(language.size() + target.size() + modification.size() + 4);
    id.append(language)
        .append(QLatin1Char('#'))
        .append(target)
        .append(QLatin1Char('#'))
        .append(QLatin1Char(multilanguage ? '1' : '0'))
        .append(QLatin1Char('#'))
        .append(modification);
    return SynchroElement(elementName, id);
}

bool WebSiteSynchronizationStatus::isElementBuilt(const QString &name) const
{
    return builtElement(name) != nullptr;
}

bool WebSiteSynchronizationStatus::keepElement(const QString &name)
{
    SynchroElement *found = m_elements.find(name);
    if (!found || !found->hasId())
        return false;
    m_unusedCount -= qsizetype(!found->isUsed());
    found->setUsed(true);
    found->setUnchanged(true);
    return true;
}

const SynchroElement *WebSiteSynchronizationStatus::builtElement(const QString &name) const
{
    const SynchroElement *found = m_elements.find(name);
    return found && found->hasId() ? found : nullptr;
}

const SynchroElement *WebSiteSynchronizationStatus::builtElement(const QString &name,
                                                                 qsizetype &hint) const
{
    const SynchroElement *found = m_elements.findNear(name, hint);
    return found && found->hasId() ? found : nullptr;
}

void WebSiteSynchronizationStatus::keepBuiltElements(
    const std::vector<const SynchroElement *> &elements)
{
    for (const SynchroElement *element : elements) {
        auto *own = const_cast<SynchroElement *>(element);
        m_unusedCount -= qsizetype(!own->isUsed());
        own->setUsed(true);
        own->setUnchanged(true);
    }
}

void WebSiteSynchronizationStatus::setPageInputs(const QString &inputs)
{
    if (inputs == m_pageInputs)
        return;
    m_pageInputs = inputs;
    m_pageRecords.clear();
    m_keptRecordCount = 0;
    m_stored.reset();
}

void WebSiteSynchronizationStatus::setPageRecord(const PageSourceRecord &record)
{
    setPageRecord(PageSourceRecord(record));
}

void WebSiteSynchronizationStatus::setPageRecord(PageSourceRecord &&record)
{
    const PageSourceRecord *earlier = m_pageRecords.find(record.page);
    m_keptRecordCount += qsizetype(!earlier || !earlier->kept);
    m_pageRecords.insert(std::move(record)).kept = true;
    m_stored.reset();
}

void WebSiteSynchronizationStatus::keepPageRecord(const QString &page)
{
    if (PageSourceRecord *found = m_pageRecords.find(page))
        markKept(*found);
}

void WebSiteSynchronizationStatus::keepPageRecords(
    const std::vector<const PageSourceRecord *> &records)
{
    for (const PageSourceRecord *record : records)
        markKept(*const_cast<PageSourceRecord *>(record));
}

void WebSiteSynchronizationStatus::markKept(PageSourceRecord &record)
{
    m_keptRecordCount += qsizetype(!record.kept);
    record.kept = true;
}

void WebSiteSynchronizationStatus::removePageRecord(const QString &page)
{
    const PageSourceRecord *found = m_pageRecords.find(page);
    if (!found)
        return;
    m_keptRecordCount -= qsizetype(found->kept);
    m_pageRecords.remove(page);
    m_stored.reset();
}

void WebSiteSynchronizationStatus::addElement(const QString &name, const QString &id, bool used)
{
    SynchroElement element(name, id);
    element.setUsed(used);
    insert(name, std::move(element));
}

void WebSiteSynchronizationStatus::insert(const QString &name, SynchroElement element)
{
    m_stored.reset();
    m_unusedCount += qsizetype(!element.isUsed());
    // A name recorded again replaces its element: its folder holds no further file.
    if (SynchroElement *found = m_elements.find(name)) {
        noteRewritten(*found, element.id());
        m_unusedCount -= qsizetype(!found->isUsed());
        *found = std::move(element);
        return;
    }
    m_elements.insert(std::move(element));
    const QString folder = folderOf(name);
    if (!folder.isEmpty())
        ++m_folderCounts[folder];
}

void WebSiteSynchronizationStatus::noteRewritten(const SynchroElement &found, const QString &id)
{
    // A file the saved state does not record with an id is built by the next pass anyway.
    if (m_journal && found.hasId() && !found.hasId(id))
        m_journal->note(found.name());
}

void WebSiteSynchronizationStatus::removeElement(const QString &name)
{
    const QString folder = folderOf(name);
    if (!folder.isEmpty()) {
        const auto found = m_folderCounts.find(folder);
        if (found == m_folderCounts.end())
            m_folderCounts.insert(folder, 0);
        else
            --*found;
    }
    const SynchroElement *found = m_elements.find(name);
    if (!found)
        return;
    m_unusedCount -= qsizetype(!found->isUsed());
    m_elements.remove(name);
    m_stored.reset();
}

void WebSiteSynchronizationStatus::removeElements(const QStringList &names)
{
    for (const QString &name : names)
        removeElement(name);
}

bool WebSiteSynchronizationStatus::element(const QString &name, SynchroElement &element) const
{
    const SynchroElement *found = m_elements.find(name);
    if (!found)
        return false;
    element = *found;
    return true;
}

QStringList WebSiteSynchronizationStatus::elementNames() const
{
    QStringList names;
    names.reserve(m_elements.size());
    m_elements.forEach([&](const SynchroElement &element) { names.append(element.name()); });
    return names;
}

void WebSiteSynchronizationStatus::forEachElement(
    const std::function<void(const SynchroElement &)> &visit) const
{
    m_elements.forEach(visit);
}

void WebSiteSynchronizationStatus::forEachPageRecord(
    const std::function<void(const PageSourceRecord &)> &visit) const
{
    m_pageRecords.forEach(visit);
}

void WebSiteSynchronizationStatus::setAllUsed(bool used)
{
    m_elements.forEachMutable([used](SynchroElement &element) { element.setUsed(used); });
    m_unusedCount = used ? 0 : m_elements.size();
}

bool WebSiteSynchronizationStatus::listChanges(QStringList &unused, QStringList &changed) const
{
    unused.clear();
    changed.clear();
    m_elements.forEach([&](const SynchroElement &element) {
        if (!element.isUsed())
            unused.append(element.name());
        else if (!element.isUnchanged())
            changed.append(element.name());
    });
    return !unused.isEmpty() || !changed.isEmpty();
}

QString WebSiteSynchronizationStatus::describe() const
{
    QString text;
    m_elements.forEach([&](const SynchroElement &element) {
        if (element.isUsed())
            text += QStringLiteral(" *");
        text += element.name();
        if (!element.isUnchanged())
            text += QStringLiteral(" +");
        text += QStringLiteral("<br>");
    });
    return text;
}

void WebSiteSynchronizationStatus::swapContent(WebSiteSynchronizationStatus &other)
{
    m_elements.swap(other.m_elements);
    m_folderCounts.swap(other.m_folderCounts);
    m_idModificationProject.swap(other.m_idModificationProject);
    std::swap(m_synchroElements.items, other.m_synchroElements.items);
    m_pageInputs.swap(other.m_pageInputs);
    m_pageRecords.swap(other.m_pageRecords);
    std::swap(m_keptRecordCount, other.m_keptRecordCount);
    std::swap(m_pageRecordItems.items, other.m_pageRecordItems.items);
    std::swap(m_unusedCount, other.m_unusedCount);
    m_stored.swap(other.m_stored);
    std::swap(m_loadedAsWritten, other.m_loadedAsWritten);
}

bool WebSiteSynchronizationStatus::loadFromData(const QByteArray &data,
                                                const std::function<void()> &bytesRead,
                                                const BytesPassed &bytesPassed)
{
    if (data.isEmpty()) {
        loadFromDocument(XmlDocument());
        return true;
    }
    QString modification = m_idModificationProject;
    QList<SynchroElement> elements;
    QString pageInputs;
    QList<PageSourceRecord> records;
    // Read whatever its size, unlike a document from elsewhere: the file is the program's own,
    // read as a stream, and a 100,000-page site's state passes the documents' limit; refused, it
    // had every pass build and every publication send the whole site again.
    QuickStateReader quick(data, bytesPassed ? &bytesPassed : nullptr);
    bool read = quick.read(modification, elements, pageInputs, records);
    const bool asWritten = read && quick.isAsWritten();
    if (!read) {
        modification = m_idModificationProject;
        elements.clear();
        pageInputs.clear();
        records.clear();
        StateReader reader(XmlCharacterFilter::allowedDocument(data));
        read = reader.read(modification, elements, pageInputs, records);
    }
    if (bytesRead)
        bytesRead();
    // A file that is no whole state gives an empty one, as an empty file does.
    loadFromDocument(XmlDocument());
    if (!read)
        return false;
    m_idModificationProject = modification;
    m_synchroElements.items = std::move(elements);
    m_pageInputs = pageInputs;
    m_pageRecordItems.items = std::move(records);
    m_loadedAsWritten = takeStoredItems() && asWritten;
    return true;
}

bool WebSiteSynchronizationStatus::loadFromDocument(const XmlDocument &document)
{
    m_elements.clear();
    m_folderCounts.clear();
    m_synchroElements.items.clear();
    m_pageInputs.clear();
    m_pageRecords.clear();
    m_keptRecordCount = 0;
    m_pageRecordItems.items.clear();
    const bool read = fromDocument(document, xmlTagName());
    takeStoredItems();
    m_loadedAsWritten = false;
    return read;
}

bool WebSiteSynchronizationStatus::takeStoredItems()
{
    bool whole = true;
    QList<SynchroElement> &elements = m_synchroElements.items;
    // Names decide what is removed from the web space: one that could reach outside the site
    // is dropped.
    const bool safe = std::all_of(elements.cbegin(), elements.cend(),
                                  [](const SynchroElement &e) { return isSafeName(e.name()); });
    for (SynchroElement &element : elements) {
        element.setUsed(false);
        element.setUnchanged(false);
    }
    // A state is written in name order: its items read become the table as they are.
    if (safe && m_elements.takeOrdered(elements)) {
        m_elements.forEach([this](const SynchroElement &element) {
            const QString folder = folderOf(element.name());
            if (!folder.isEmpty())
                ++m_folderCounts[folder];
        });
    }
    // Otherwise each item in order goes at the table's end, where it is placed without a search.
    QString previous;
    for (SynchroElement &element : elements) {
        // Names decide what is removed from the web space: one that could reach outside the site
        // is dropped.
        const QString name = element.name();
        if (!isSafeName(name)) {
            whole = false;
            continue;
        }
        element.setUsed(false);
        element.setUnchanged(false);
        if (m_elements.isEmpty() || previous < name) {
            const QString folder = folderOf(name);
            if (!folder.isEmpty())
                ++m_folderCounts[folder];
            m_elements.insert(std::move(element));
            previous = name;
        } else {
            whole = false;
            insert(name, std::move(element));
        }
    }
    m_synchroElements.items.clear();
    QList<PageSourceRecord> &records = m_pageRecordItems.items;
    const bool recordsWhole
        = std::all_of(records.cbegin(), records.cend(), [](const PageSourceRecord &record) {
              return !record.page.isEmpty() && !record.sources.isEmpty();
          });
    for (PageSourceRecord &record : records)
        record.kept = false;
    whole = whole && (!recordsWhole || m_pageRecords.takeOrdered(records));
    QString previousPage;
    for (PageSourceRecord &record : records) {
        if (record.page.isEmpty() || record.sources.isEmpty()) {
            whole = false;
            continue;
        }
        const QString page = record.page;
        whole = whole && (m_pageRecords.isEmpty() || previousPage < page);
        previousPage = page;
        m_pageRecords.insert(std::move(record)).kept = false;
    }
    m_pageRecordItems.items.clear();
    // Read, nothing is used yet; no file is known to hold the state until one is noted.
    m_unusedCount = m_elements.size();
    m_stored.reset();
    return whole;
}

namespace {

// Takes what is written as long as it is what the file holds next, and refuses the first write
// that differs: writing to it tells, without a copy of either, whether a file holds the bytes.
class SameBytes : public QIODevice
{
public:
    explicit SameBytes(QIODevice *held)
        : m_held(held)
    {}

    // Whether every byte held was written.
    bool isWhole() const { return m_held->atEnd(); }

protected:
    qint64 readData(char *, qint64) override { return -1; }
    qint64 writeData(const char *data, qint64 size) override
    {
        if (m_buffer.size() < size)
            m_buffer.resize(size);
        if (m_held->read(m_buffer.data(), size) != size
            || std::memcmp(m_buffer.constData(), data, size_t(size)) != 0)
            return -1;
        return size;
    }

private:
    QIODevice *m_held;
    QByteArray m_buffer;
};

// One page's record: one element of attributes, with an element for each of its sources and
// each thing its writing asked of the pass.
void writeRecord(StateWriter &out, const PageSourceRecord &record)
{
    static const QString yes = QStringLiteral("true");
    static const QString no = QStringLiteral("false");
    out.attributes(
        "record", {{"page", record.page}, {"search_index", record.requests.searchIndex ? yes : no}},
        2, false);
    for (const auto &source : record.sources)
        out.attributes("source", {{"name", source.first}, {"id", source.second}}, 3);
    out.names("module", record.requests.modules, 3);
    out.names("file", record.requests.files, 3);
    out.names("element", record.requests.elements, 3);
    out.names("claim", record.requests.claims, 3);
    out.close("record", 2);
}

// About what a page's record takes.
constexpr qsizetype recordBytes = 2000;
// How many records a piece holds, and about how many bytes of elements are gathered before they
// go to the device: a large site's state (some 200 MB at 100,000 pages) was made whole in memory
// beside the state it was made of, and was the largest part of a large pass's memory.
constexpr size_t recordsPerPiece = 128;
constexpr qsizetype writtenBytes = recordBytes * qsizetype(recordsPerPiece);

// The records written in pieces on threads of their own, while the calling thread writes the
// files' elements, and handed to it in order: the records are most of a large site's state,
// written at the end of every pass. A thread runs at most a few pieces ahead of the piece taken
// last, so that the pieces held never grow with the site.
class RecordPieces
{
public:
    explicit RecordPieces(const std::vector<const PageSourceRecord *> &records)
        : m_records(records)
        , m_count((records.size() + recordsPerPiece - 1) / recordsPerPiece)
    {
        // A single piece is written by the calling thread when it is taken.
        if (m_count < 2)
            return;
        // A few threads keep up with the device: one per core, each with its pieces and its
        // heap, took some 16 MB more at the end of a large pass, its peak, and wrote no sooner.
        constexpr int writers = 4;
        const size_t threads
            = qBound(size_t(1), m_count, size_t(qMin(writers, QThread::idealThreadCount())));
        m_window = 2 * threads;
        m_pieces.resize(m_window);
        m_ready.assign(m_window, false);
        m_threads.reserve(threads);
        for (size_t i = 0; i < threads; ++i)
            m_threads.emplace_back([this] { run(); });
    }
    ~RecordPieces()
    {
        {
            const std::lock_guard lock(m_mutex);
            m_stopped = true;
        }
        m_changed.notify_all();
        for (std::thread &thread : m_threads)
            thread.join();
    }
    RecordPieces(const RecordPieces &) = delete;
    RecordPieces &operator=(const RecordPieces &) = delete;

    size_t count() const { return m_count; }
    // The bytes of the next piece, once it is written.
    QByteArray takeNext()
    {
        if (m_threads.empty())
            return write(m_taken++);
        const size_t slot = m_taken % m_window;
        std::unique_lock lock(m_mutex);
        m_changed.wait(lock, [&] { return bool(m_ready[slot]); });
        QByteArray bytes = std::exchange(m_pieces[slot], QByteArray());
        m_ready[slot] = false;
        ++m_taken;
        lock.unlock();
        m_changed.notify_all();
        return bytes;
    }

private:
    QByteArray write(size_t piece) const
    {
        const size_t from = piece * recordsPerPiece;
        const size_t to = qMin(from + recordsPerPiece, m_records.size());
        StateWriter out(recordBytes * qsizetype(to - from));
        for (size_t i = from; i < to; ++i)
            writeRecord(out, *m_records[i]);
        return out.take();
    }
    void run()
    {
        for (;;) {
            size_t piece = 0;
            {
                std::unique_lock lock(m_mutex);
                m_changed.wait(lock, [&] {
                    return m_stopped || m_next >= m_count || m_next < m_taken + m_window;
                });
                if (m_stopped || m_next >= m_count)
                    return;
                piece = m_next++;
            }
            QByteArray bytes = write(piece);
            {
                const std::lock_guard lock(m_mutex);
                m_pieces[piece % m_window] = std::move(bytes);
                m_ready[piece % m_window] = true;
            }
            m_changed.notify_all();
        }
    }

    const std::vector<const PageSourceRecord *> &m_records;
    const size_t m_count;
    size_t m_window = 0;
    std::mutex m_mutex;
    std::condition_variable m_changed;
    // Piece n lies in slot n % m_window from its writing to its taking.
    std::vector<QByteArray> m_pieces;
    std::vector<char> m_ready;
    size_t m_next = 0;
    size_t m_taken = 0;
    bool m_stopped = false;
    std::vector<std::thread> m_threads;
};

} // namespace

QByteArray WebSiteSynchronizationStatus::toBytes() const
{
    QBuffer buffer;
    buffer.open(QIODevice::WriteOnly);
    writeTo(&buffer);
    return buffer.data();
}

bool WebSiteSynchronizationStatus::writeTo(QIODevice *device) const
{
    std::vector<const PageSourceRecord *> kept;
    kept.reserve(size_t(m_keptRecordCount));
    m_pageRecords.forEach([&](const PageSourceRecord &record) {
        if (record.kept)
            kept.push_back(&record);
    });
    RecordPieces pieces(kept);

    StateWriter out(writtenBytes + 256);
    const auto flush = [&] {
        const QByteArrayView bytes = out.bytes();
        const bool whole = device->write(bytes.data(), bytes.size()) == bytes.size();
        out.clear();
        return whole;
    };
    out.text(XmlMappingContext::xmlDeclaration().toUtf8() + '\n');
    out.open("synchro_status", 0);
    out.value("id_modification_project", m_idModificationProject, 1);
    out.open("synchro_elements", 1);
    bool written = true;
    m_elements.forEach([&](const SynchroElement &element) {
        if (!written || !element.isUsed())
            return;
        out.entry(element.name(), element.id(), 2);
        written = out.size() < writtenBytes || flush();
    });
    if (!written)
        return false;
    out.close("synchro_elements", 1);
    // Absent from states without a page record. Each record is one element of attributes:
    // half the size of the mapping's form of states written before, which is still read, and
    // which readers of that time pass over (they then read every page once).
    if (!kept.empty()) {
        out.value("page_inputs", m_pageInputs, 1);
        out.open("page_sources", 1);
        if (!flush())
            return false;
        for (size_t piece = 0; piece < pieces.count(); ++piece) {
            const QByteArray bytes = pieces.takeNext();
            if (device->write(bytes) != bytes.size())
                return false;
        }
        out.close("page_sources", 1);
    }
    out.close("synchro_status", 0);
    return flush();
}

void WebSiteSynchronizationStatus::noteLoadedFrom(const FileIdentity &file)
{
    if (m_loadedAsWritten)
        m_stored = file;
}

bool WebSiteSynchronizationStatus::isAsStored() const
{
    // The records kept are records of this state.
    return m_stored && m_unusedCount == 0 && m_keptRecordCount == m_pageRecords.size();
}

void WebSiteSynchronizationStatus::noteSaved(const QString &path)
{
    m_stored.reset();
    struct stat status;
    if (m_unusedCount == 0 && m_keptRecordCount == m_pageRecords.size()
        && ::stat(QFile::encodeName(path).constData(), &status) == 0)
        m_stored = FileIdentity::of(status);
}

bool WebSiteSynchronizationStatus::saveToFile(const QString &path)
{
    if (!writeFile(path))
        return false;
    // What the journal named is recorded as it now stands.
    if (m_journal && m_journal->stateFile() == path)
        m_journal->clear();
    return true;
}

bool WebSiteSynchronizationStatus::writeFile(const QString &path)
{
    if (path.isEmpty())
        return false;
    // A pass that changed nothing writes what the file it read holds: a large site's state (some
    // 200 MB at 100,000 pages) took a good part of a second to make and compare with the file.
    if (isAsStored()) {
        struct stat status;
        if (::stat(QFile::encodeName(path).constData(), &status) == 0
            && FileIdentity::of(status) == *m_stored)
            return true;
    }
    // Otherwise a pass that changed nothing still gives the bytes the file holds: a large site's
    // state written and synced again took a good part of such a pass's run.
    {
        QFile stored(path);
        SameBytes same(&stored);
        if (stored.open(QIODevice::ReadOnly) && same.open(QIODevice::WriteOnly) && writeTo(&same)
            && same.isWhole()) {
            noteSaved(path);
            return true;
        }
    }
    FileSystemUtil::makePath(path);
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly) || !writeTo(&file) || !file.commit()) {
        m_stored.reset();
        return false;
    }
    noteSaved(path);
    return true;
}

void WebSiteSynchronizationStatus::openJournal(const QString &stateFile)
{
    m_journal = std::make_unique<SynchronizationJournal>(stateFile);
    for (const QString &name : m_journal->leftNames()) {
        // A page the interrupted pass was writing: every file its last record names is
        // unknown, so that the page is read and each of them written again.
        if (const PageSourceRecord *record = m_pageRecords.find(name)) {
            const QStringList elements = record->requests.elements;
            removePageRecord(name);
            for (const QString &element : elements)
                removeElement(element);
        }
        removeElement(name);
    }
}
