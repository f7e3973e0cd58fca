/*
 * Checks the saved state of a site: which names and ids it records, the XML it writes and reads
 * back, and which files a pass has to build again. Most tests build a state with stateFile(),
 * writtenState() or the random fillers, send it through bytes or a file, and compare the texts
 * that stateText() makes of it. Adding a comment before the root sends the same data through the
 * general XML reader, which serves as the yardstick for the quicker one. Random tests draw from
 * generators with fixed seeds, so a failing case comes back on the next run. The row functions of
 * the written form build on each other: a row added to bothReadersAgree_data() also runs in
 * keptStateSavedInItsForm() and writtenFormKnownAsRead().
 */
#include "StateContents.h"
#include "TestFiles.h"
#include "TestMain.h"
#include "core/xml/XmlDocumentParser.h"
#include "generation/PageSourceRecord.h"
#include "generation/StateReading.h"
#include "generation/SynchroDifference.h"
#include "generation/SynchroElement.h"
#include "generation/WebSiteSynchronizationStatus.h"
#include "project/FileResourceReference.h"
#include "project/ImageResourceReference.h"
#include "project/WebProject.h"

#include <QDateTime>
#include <QDir>
#include <QFileInfo>
#include <QProcess>
#include <QRandomGenerator>
#include <QSaveFile>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>

#include <algorithm>

namespace {

// Builds the file by hand so that tests have bytes that do not come from the writer they check.
// savedFileForm() and fileKeptWhenSame() compare them byte for byte with a saved file, so the
// indentation and line breaks here have to follow the writer's.
QByteArray stateFile(const QString &id, const QList<QPair<QString, QString>> &elements)
{
    // Values go in unescaped: an id or a name with a quote, an ampersand or a less-than sign would
    // give other XML than the caller meant.
    QByteArray xml = "<?xml version=\"1.0\" encoding=\"UTF-8\" ?>\n<synchro_status>\n"
                     "  <id_modification_project val=\""
                     + id.toUtf8() + "\"/>\n  <synchro_elements>\n";
    // Elements keep the caller's order and repetitions, which lets a test hand over a name twice
    // or out of order. With no element the list is still written as a start and an end tag, the
    // form savedFileForm() expects of an empty state.
    for (const auto &element : elements)
        xml += "    <OBJECT>\n      <name val=\"" + element.first.toUtf8()
               + "\"/>\n      <id val=\"" + element.second.toUtf8() + "\"/>\n    </OBJECT>\n";
    return xml + "  </synchro_elements>\n</synchro_status>\n";
}

SynchroElement atRemote(const QString &path)
{
    // Sets just the remote path, leaving the name and the size as the element starts with them, so
    // that a comparison of two such elements rests on the path alone until a test gives them
    // sizes.
    SynchroElement element;
    element.setRemotePath(path);
    return element;
}

// A state as a pass leaves it: elements and page records, one of each kind of request.
QByteArray writtenState()
{
    // The rows of bothReadersAgree_data() and those built on it search these bytes for exact
    // texts, such as the id "x y" or the value "1", and replace them. Changing a name or an id
    // here can leave a row with nothing to replace, and it would then test the plain written form
    // again.
    WebSiteSynchronizationStatus state;
    state.setIdModificationProject("m1");
    // Marked as used, since elements that are not used are left out of the written bytes.
    state.checkElement("a.html", "1", true);
    state.checkElement("img/b.png", "x y", true);
    state.setPageInputs("9.1|id|tag|publication");
    PageSourceRecord record;
    record.page = "p.wpml";
    // The page's own file comes first among its sources, then the other file it was built from.
    // Both ids differ from those of the second record, so a row can aim at one source without
    // touching the others.
    record.sources = {{"p.wpml", "10:1.2:3.4:5"}, {"m.wtml", "11:1.2:3.4:6"}};
    record.requests.modules = {"DYNMENU"};
    record.requests.searchIndex = true;
    record.requests.files = {"p.html", "img/b.png"};
    record.requests.elements = {"p.html"};
    record.requests.claims = {"p.html"};
    state.setPageRecord(record);
    // The same variable is filled again for the second page. Its requests have to be reset as
    // well, or q.wpml would carry the module, files and claim of p.wpml, and the state would have
    // no record without requests.
    record.page = "q.wpml";
    record.sources = {{"q.wpml", "12:1.2:3.4:7"}};
    record.requests = PageBuildRequests();
    state.setPageRecord(record);
    return state.toBytes();
}

// What a state holds, in one text to compare.
QString stateText(const WebSiteSynchronizationStatus &state)
{
    // The text starts with a line break so that readState() can put its verdict on a line of its
    // own. It leaves out whether elements are used or unchanged: two states that differ only in
    // those marks give the same text.
    QString text = "\nmodification " + state.idModificationProject();
    text += "\ninputs " + state.pageInputs();
    for (const SynchroElement &element : elementsOf(state))
        text += "\nelement " + element.name() + " = " + element.id();
    // Sources are listed in their stored order and with repetitions, so a reader that sorted them
    // or dropped a double would show up in the comparison.
    for (const PageSourceRecord &record : pageRecordsOf(state)) {
        text += "\nrecord " + record.page + (record.requests.searchIndex ? " indexed" : "");
        for (const auto &[name, id] : record.sources)
            text += "\n  source " + name + " = " + id;
        // Each list gets its own brackets, even when it is empty, and the order of the four is
        // fixed. A name that a reader puts among the files instead of the claims therefore changes
        // the text, though the same names are there.
        for (const QStringList &names : {record.requests.modules, record.requests.files,
                                         record.requests.elements, record.requests.claims})
            text += "\n  [" + names.join(", ") + "]";
    }
    // Folder counts are derived from the elements and are not in the file, so comparing them shows
    // whether a reader rebuilt them while it added what it read.
    for (auto folder = state.folderCounts().cbegin(); folder != state.folderCounts().cend();
         ++folder)
        text += "\nfolder " + folder.key() + " holds " + QString::number(folder.value());
    return text;
}

// What a state read from data holds.
QString readState(const QByteArray &data)
{
    WebSiteSynchronizationStatus state;
    // Given before the reading so that the text tells what happens to an earlier value when the
    // data has no modification id or is refused: the two readers have to leave it or replace it
    // alike.
    state.setIdModificationProject("before");
    const bool read = state.loadFromData(data);
    // The verdict stands in front of the content, so two readings that end with the same content
    // still differ when one was refused. The written state, for example, starts with "read", a
    // line break and "modification m1".
    return (read ? "read" : "refused") + stateText(state);
}

// A state of that many pages' records, as a large site's passes leave it: each page on a master
// with a link to another page, its own file and one of fifty pictures.
void fillLargeState(QRandomGenerator &random, WebSiteSynchronizationStatus &state, int pages)
{
    state.setIdModificationProject("m");
    state.setPageInputs("inputs");
    // Each page adds one record and checks two files. The page files are all different but the
    // pictures come from fifty names, so 8000 pages give at least 8001 and at most 8050 elements.
    for (int i = 0; i < pages; ++i) {
        PageSourceRecord record;
        record.page = QString("p%1.wpml").arg(i);
        // The link's target is drawn among all the pages and may be the page itself. Ids hold the
        // page's number, so a record read under another page's name would not go unnoticed.
        record.sources = {{record.page, QString("%1:1.5:2.5:3").arg(i)},
                          {"master.wtml", "11:1.2:3.4:6"},
                          {QString("$link/p%1.wpml").arg(random.bounded(pages)), "name:"}};
        record.requests.modules = {"DYNMENU", "FORM", "TlvxDataImage"};
        record.requests.files
            = {QString("tlvx_p%1.html").arg(i), QString("img/pic%1.png").arg(random.bounded(50))};
        record.requests.elements = record.requests.files;
        record.requests.claims = {record.requests.files.first()};
        record.requests.searchIndex = random.bounded(2) == 1;
        state.setPageRecord(record);
        // A picture shared by many pages is checked again with the id it already has, since the id
        // is made from the name: img/pic7.png always gets img/pic7.png#id. The repeated check
        // leaves one element with that id.
        for (const QString &name : std::as_const(record.requests.files))
            state.checkElement(name, name + "#id", true);
    }
}

// A state as a site's passes leave it, its names drawn from a few so that they recur as they do
// on a large site: pages sharing masters, footers, links, modules and files; files in folders.
void fillRandomState(QRandomGenerator &random, WebSiteSynchronizationStatus &state)
{
    // The list must hold at least one name, as there would be no valid position to draw from in an
    // empty one. The lists defined below all do.
    const auto pick = [&random](const QStringList &names) {
        return names.at(random.bounded(int(names.size())));
    };
    const QStringList folders{"", "a/", "a/b/", "img/"};
    QStringList files;
    // Each of the twelve files gets its folder once, before the elements and requests are drawn.
    // f3.html thus stays in one folder throughout a state, and elements and records can name the
    // same file.
    for (int i = 0; i < 12; ++i)
        files.append(pick(folders) + QString("f%1.html").arg(i));
    const QStringList ids{"1", "x y", "#0#0#k1#9f", "name:", "name:Home", "11:1.2:3.4:6"};
    const QStringList sources{"master.wtml", "footer.wpml", "$link/p1.wpml", "$link/p2.wpml",
                              "p3.wpml"};
    const QStringList modules{"DYNMENU", "FORM", "TlvxDataImage", "COMMON_PHP"};
    state.setIdModificationProject(QString("m%1").arg(random.generate()));
    state.setPageInputs(QString("inputs %1").arg(random.bounded(3)));
    // Up to 39 checks fall on twelve names, so names come up again, often with another id, and the
    // last id that was given is the one to be saved. The digit added to the id makes three
    // variants of each, such as 10, 11 and 12 from the id 1.
    for (int i = random.bounded(40); i > 0; --i)
        state.checkElement(pick(files), pick(ids) + QString::number(random.bounded(3)), true);
    // At most eleven records are drawn for eight page names, so the same page may be recorded
    // twice and the state has to settle on one record for it.
    for (int i = random.bounded(12); i > 0; --i) {
        PageSourceRecord record;
        record.page = QString("p%1.wpml").arg(random.bounded(8));
        // Mostly the page's own file first, as a pass records it; now and then not at all, or
        // again among the others.
        if (random.bounded(6) != 0)
            record.sources.append({record.page, QString("%1:1.5:2.5:3").arg(random.generate())});
        // Runs at least once when the page's own file was left out, so a record always ends with a
        // source. Drawing 0 with an empty list adds one source and takes j to -1; the list is then
        // no longer empty and the loop stops.
        for (int j = random.bounded(5); j > 0 || record.sources.isEmpty(); --j) {
            const QString name = random.bounded(8) == 0 ? record.page : pick(sources);
            record.sources.append({name, pick(ids)});
        }
        // Pointers, so that the loop fills the record's own lists rather than copies. The modules
        // must stay in first place: the comparison with lists[0] below decides whether module
        // names or file names are drawn.
        QStringList *lists[] = {&record.requests.modules, &record.requests.files,
                                &record.requests.elements, &record.requests.claims};
        for (QStringList *names : lists) {
            // Up to three names, drawn without regard to those already there: a list may be empty
            // or hold the same name twice, and both have to survive writing and reading.
            for (int j = random.bounded(4); j > 0; --j)
                names->append(names == lists[0] ? pick(modules) : pick(files));
        }
        record.requests.searchIndex = random.bounded(2) == 1;
        state.setPageRecord(record);
    }
}

// The blocks of data between the start and the end tag of a list, each beginning with opening.
QByteArray shuffledBlocks(QRandomGenerator &random, const QByteArray &data, const QByteArray &list,
                          const QByteArray &opening)
{
    // When the list is missing, or has no block in it, the data comes back as it was. A state
    // without page records passes through unshuffled, and callers must not count on a change.
    const qsizetype start = data.indexOf("<" + list + ">");
    const qsizetype end = data.indexOf("</" + list + ">");
    if (start < 0 || end < 0)
        return data;
    // The opening is given with its indentation, so a block starts at the beginning of a line and
    // runs to the beginning of the next block. Blocks can then change places without breaking a
    // line.
    const qsizetype first = data.indexOf(opening, start);
    if (first < 0 || first > end)
        return data;
    // The end tag's line.
    const qsizetype rest = data.lastIndexOf('\n', end) + 1;
    // Searching from one byte further finds the next block instead of the same one. An opening
    // beyond the list's end is ignored, and the last block stops just before the line of the end
    // tag.
    QList<QByteArray> blocks;
    for (qsizetype at = first; at < rest;) {
        qsizetype next = data.indexOf(opening, at + 1);
        if (next < 0 || next > rest)
            next = rest;
        blocks.append(data.mid(at, next - at));
        at = next;
    }
    // Shuffled, and one block twice: the same item read again changes nothing.
    std::shuffle(blocks.begin(), blocks.end(), random);
    // The copied block goes to the end, after its twin. As both are equal, it makes no difference
    // whether a reader keeps the first or the last of them, but the data grows by one block and is
    // no longer in the written form.
    blocks.append(blocks.at(random.bounded(int(blocks.size()))));
    return data.left(first) + blocks.join() + data.mid(rest);
}

// A device that keeps what it is given, notes its largest single write and, once it has taken
// limit bytes, takes no more.
class PieceDevice : public QIODevice
{
public:
    // A negative limit means that there is none, while 0 refuses the first byte. The default suits
    // a test that only wants the bytes and the size of the writes.
    explicit PieceDevice(qint64 limit = -1)
        : m_limit(limit)
    {
        // Opened here because a QIODevice that is not open turns writes away before they reach
        // writeData().
        open(QIODevice::WriteOnly);
    }
    QByteArray bytes;
    qint64 largestWrite = 0;

protected:
    qint64 readData(char *, qint64) override { return -1; }
    // A write that would pass the limit is refused whole, never taken in part. With a limit of 10
    // and 8 bytes held, 3 more bytes give -1 and the device keeps its 8. What it holds is
    // therefore a beginning of what was written, made of complete writes.
    qint64 writeData(const char *data, qint64 size) override
    {
        if (m_limit >= 0 && bytes.size() + size > m_limit)
            return -1;
        // Counts accepted writes alone; a refused piece does not enter the measure.
        largestWrite = qMax(largestWrite, size);
        bytes.append(data, size);
        return size;
    }

private:
    qint64 m_limit;
};

// The same document with a comment before its root, which the program never writes: it is read
// by the general XML reader.
QByteArray withComment(QByteArray data)
{
    // The comment goes right before the root and not at the very start, because an XML declaration
    // has to be the first thing in a document. Data without a root tag, such as a state cut within
    // its declaration, is returned unchanged, and both sides of the comparison then read the same
    // bytes.
    const qsizetype root = data.indexOf("<synchro_status");
    return root < 0 ? data : data.insert(root, "<!-- -->");
}

} // namespace

// Qt Test calls the private slots as tests, and one with a partner ending in _data runs once for
// each row of it. The class has no fields, so nothing passes from one test or row to the next:
// states, generators and temporary folders are made inside each test.
class tst_SynchronizationStatus : public QObject
{
    Q_OBJECT

private slots:
    void savedFileForm();
    void loading_data();
    void loading();
    void checkElement_data();
    void checkElement();
    void idsKeptWhole_data();
    void idsKeptWhole();
    void checkResourceIds();
    void builtElementsKept();
    void folderCounts();
    void folderOf_data();
    void folderOf();
    void safeNames_data();
    void safeNames();
    void listAndDescribe();
    void difference();
    void uploadOrder();
    void failedSave();
    void fileKeptWhenSame_data();
    void fileKeptWhenSame();
    void largeStateInOrder();
    void largeStateWrittenInPieces();
    void stateBeyondDocumentLimit();
    void escapedNamesRoundTrip();
    void bothReadersAgree_data();
    void bothReadersAgree();
    void bothReadersAgreeOnCutStates();
    void randomStatesReadBack();
    void largeStateReadInParts();
    void readingAheadGivesTheFile_data();
    void readingAheadGivesTheFile();
    void largeFileReadAsItsBytes();
    void stateSavedAfterChanges();
    void keptStateSavedInItsForm_data();
    void writtenFormKnownAsRead_data();
    void writtenFormKnownAsRead();
    void writtenFormKnownOnRandomStates();
    void keptStateSavedInItsForm();
};

void tst_SynchronizationStatus::savedFileForm()
{
    // The names are checked in the order b/z.html, a.html and come out of the file sorted.
    // unused.html is recorded with the used mark off and must not appear at all.
    QTemporaryDir dir;
    WebSiteSynchronizationStatus state;
    state.setIdModificationProject("m1");
    state.checkElement("b/z.html", "2", true);
    state.checkElement("a.html", "1", true);
    state.checkElement("unused.html", "3", false);
    const QString path = dir.filePath(WebSiteSynchronizationStatus::fileName);
    QVERIFY(state.saveToFile(path));
    QCOMPARE(TestFiles::readFile(path), stateFile("m1", {{"a.html", "1"}, {"b/z.html", "2"}}));

    // The outside check that the file is well-formed XML runs where the tool is installed and is
    // skipped elsewhere, so a machine without it still passes. The comparison of the bytes above
    // does not depend on it.
    const QString xmllint = QStandardPaths::findExecutable("xmllint");
    if (!xmllint.isEmpty())
        QCOMPARE(QProcess::execute(xmllint, {"--noout", path}), 0);

    // Loaded elements are not used: saving them unmarked leaves the list empty.
    WebSiteSynchronizationStatus loaded;
    // Both elements are present after the reading, yet the save that follows writes neither. A
    // pass has to check or keep what it wants to find in the next state; loading alone does not
    // carry it over.
    QVERIFY(loaded.loadFromData(TestFiles::readFile(path)));
    QCOMPARE(loaded.elementCount(), 2);
    QVERIFY(loaded.saveToFile(path));
    QCOMPARE(TestFiles::readFile(path), stateFile("m1", {}));
}

void tst_SynchronizationStatus::loading_data()
{
    // The column kept is the id expected of each element that remains; rows that leave no element
    // put an empty text there, which is compared with nothing.
    QTest::addColumn<QByteArray>("data");
    QTest::addColumn<bool>("result");
    QTest::addColumn<QStringList>("names");
    QTest::addColumn<QString>("kept");

    // No data at all counts as a state with nothing in it and is accepted, while text that is not
    // XML and XML with another root are refused.
    QTest::newRow("empty") << QByteArray() << true << QStringList() << QString();
    QTest::newRow("not xml") << QByteArray("not a state") << false << QStringList() << QString();
    QTest::newRow("other root") << QByteArray("<other><synchro_elements/></other>") << false
                                << QStringList() << QString();
    QTest::newRow("same name twice, the later wins")
        << stateFile("p", {{"a.html", "1"}, {"a.html", "2"}}) << true << QStringList{"a.html"}
        << "2";
    // One bad name does not make the file unreadable: the five names that lead out of the site
    // folder, or that some system could read so, are dropped one by one and a.html beside them is
    // kept.
    QTest::newRow("names leaving the site are dropped") << stateFile("p", {{"/etc/passwd", "1"},
                                                                           {"../up.html", "1"},
                                                                           {"a/../../b.html", "1"},
                                                                           {"a\\b.html", "1"},
                                                                           {"C:/x.html", "1"},
                                                                           {"a.html", "2"}})
                                                        << true << QStringList{"a.html"} << "2";
}

void tst_SynchronizationStatus::loading()
{
    QFETCH(QByteArray, data);
    QFETCH(bool, result);
    QFETCH(QStringList, names);
    QFETCH(QString, kept);

    WebSiteSynchronizationStatus state;
    // This element must be gone after the reading, also when the data is refused: the rows of
    // refused data expect no names at all, so a failed reading does not leave the earlier elements
    // in place.
    state.checkElement("before.html", "0", true);
    QCOMPARE(state.loadFromData(data), result);
    QCOMPARE(state.elementNames(), names);
    // Loaded elements carry neither mark. A check during the pass sets them, which is how a file
    // that nothing asks for any more is told from one that was built again.
    for (const SynchroElement &element : elementsOf(state)) {
        QCOMPARE(element.id(), kept);
        QVERIFY(!element.isUsed());
        QVERIFY(!element.isUnchanged());
    }
}

void tst_SynchronizationStatus::checkElement_data()
{
    // The result is true when the file can stay as it is, and that takes a recorded id equal to a
    // given one that is not empty. The other columns tell what the check leaves in the state.
    QTest::addColumn<bool>("recorded");
    QTest::addColumn<QString>("id");
    QTest::addColumn<bool>("result");
    QTest::addColumn<QString>("idAfter");
    QTest::addColumn<bool>("usedAfter");
    QTest::addColumn<bool>("unchangedAfter");

    // An empty id stands for no known content. The check asks for a build but leaves the old id in
    // place and the element unused.
    QTest::newRow("empty id, recorded: nothing changes")
        << true << "" << false << "old" << false << false;
    // The same empty id on a new name does leave a trace: the element is recorded and used, with
    // an empty id that builtElement() will not accept as built.
    QTest::newRow("empty id, new name: recorded") << false << "" << false << "" << true << false;
    QTest::newRow("same id") << true << "old" << true << "old" << true << true;
    QTest::newRow("another id") << true << "new" << false << "new" << true << false;
}

void tst_SynchronizationStatus::checkElement()
{
    QFETCH(bool, recorded);
    QFETCH(QString, id);
    QFETCH(bool, result);
    QFETCH(QString, idAfter);
    QFETCH(bool, usedAfter);
    QFETCH(bool, unchangedAfter);

    WebSiteSynchronizationStatus state;
    if (recorded)
        QVERIFY(state.loadFromData(stateFile("p", {{"a/b.html", "old"}})));
    QCOMPARE(state.checkElement("a/b.html", id, true), result);
    SynchroElement element;
    QVERIFY(state.element("a/b.html", element));
    QCOMPARE(element.id(), idAfter);
    QCOMPARE(element.isUsed(), usedAfter);
    QCOMPARE(element.isUnchanged(), unchangedAfter);

    // A recorded id, then another: the element ends changed with the new id.
    if (result) {
        // The second check must take back the unchanged mark that the first one set. A file asked
        // for twice in a pass with two ids would otherwise be taken for one that needs no upload.
        QVERIFY(!state.checkElement("a/b.html", "other", true));
        QVERIFY(state.element("a/b.html", element));
        QCOMPARE(element.id(), QString("other"));
        QVERIFY(!element.isUnchanged());
    }
}

void tst_SynchronizationStatus::builtElementsKept()
{
    WebSiteSynchronizationStatus state;
    QVERIFY(state.loadFromData(
        stateFile("p", {{"a.html", "1"}, {"b/c.png", "2"}, {"failed.html", ""}, {"d.js", "4"}})));
    // A name that is not recorded and one recorded with an empty id are answered alike, with null:
    // the caller learns that there is no finished file to keep, whatever the cause.
    QVERIFY(!state.builtElement("absent.html"));
    QVERIFY(!state.builtElement("failed.html"));
    // The pointers lead to elements of the state and are handed back to it below, so nothing may
    // be added to or removed from the state in between.
    const SynchroElement *a = state.builtElement("a.html");
    const SynchroElement *c = state.builtElement("b/c.png");
    QVERIFY(a && c);
    QCOMPARE(a->id(), QString("1"));
    QCOMPARE(c->name(), QString("b/c.png"));

    // Taken before the marking and looked at again after it: elements that a caller has already
    // fetched must stay as they were and not change along with the state.
    const QList<SynchroElement> before = elementsOf(state);
    state.keepBuiltElements({a, c});

    QStringList kept;
    for (const SynchroElement &element : elementsOf(state)) {
        // Keeping an element sets both marks together. One that was used but not unchanged would
        // be listed as changed by listChanges() though nobody built it.
        QCOMPARE(element.isUsed(), element.isUnchanged());
        if (element.isUsed())
            kept.append(element.name());
    }
    QCOMPARE(kept, QStringList({"a.html", "b/c.png"}));
    for (const SynchroElement &element : before)
        QVERIFY2(!element.isUsed() && !element.isUnchanged(), qPrintable(element.name()));
    // Only the kept elements are saved.
    const QByteArray saved = state.toBytes();
    QVERIFY(saved.contains("a.html") && saved.contains("b/c.png"));
    QVERIFY(!saved.contains("d.js") && !saved.contains("failed.html"));
}

void tst_SynchronizationStatus::idsKeptWhole_data()
{
    QTest::addColumn<QString>("id");

    QTest::newRow("empty") << QString();
    QTest::newRow("ASCII") << QString("#0#0#1doqdym8g02kliikwa8s#ff9348de7c10cb97ac2301092e65");
    QTest::newRow("accents") << QString::fromUtf8("fr#d\u00e9j\u00e0#1#\u00e9t\u00e9");
    // The last character lies outside the 16-bit range and takes two code units in a QString, so
    // an id counted or cut by characters instead of units would come back damaged.
    QTest::newRow("beyond Latin-1") << QString::fromUtf8("\u4e2d\u6587#\U0001F600#0");
    // Ids that end in hexadecimal digits, as those of pages and pictures end in a content hash.
    QTest::newRow("page") << QString(
        "#0#0#1di9mj94002kljwtnqpt#cd972cb76632e3fc538ee7448470ca4f50f07857");
    QTest::newRow("picture") << QString(
        "xd8fggja02kljwtgocu#026ad7705f4c42f391dd74039264943926255cdc");
    // Nineteen digits cannot be paired two to a byte, and the first of them is a zero. Both the
    // odd digit and the leading zero have to come back.
    QTest::newRow("odd count of digits") << QString("a#0fe4e2a4fb687f435e3");
    QTest::newRow("digits only") << QString("0123456789abcdef");
    QTest::newRow("one digit") << QString("7");
    // Digits in capitals must return as capitals. Held as plain numbers they would come back in
    // lower case, and the id would no longer equal the one that a pass computes.
    QTest::newRow("upper case digits") << QString("x#CD972CB76632E3FC538EE7448470CA4F50F07857");
    // A single capital among lower case digits: neither case can be assumed for the whole run.
    QTest::newRow("mixed case digits") << QString("x#cd972cb76632e3fC538ee7448470ca4f50f07857");
    QTest::newRow("digits after accents")
        << QString::fromUtf8("fr#d\u00e9j\u00e0#1#cd972cb76632e3fc538ee7448470ca4f50f07857");
    QTest::newRow("longer than the element holds")
        << QString("fr#a-target-of-a-long-name#1#1di9mj94002kljwtnqpt#"
                   "cd972cb76632e3fc538ee7448470ca4f50f07857cd972cb76632e3fc538ee7448470ca4f5");
    // Three hundred letters before the digits give an id of 317 characters, so neither the length
    // of the prefix nor that of the whole may be held in too few bits.
    QTest::newRow("long prefix") << QString(300, QChar('z')) + "#cd972cb76632e3fc";
}

void tst_SynchronizationStatus::idsKeptWhole()
{
    QFETCH(QString, id);

    // An element gives its id as it was given, knows it without its text and tells it from a
    // longer or shorter one.
    const SynchroElement element("a.html", id);
    QCOMPARE(element.id(), id);
    QCOMPARE(element.hasId(), !id.isEmpty());
    QVERIFY(element.hasId(id));
    QVERIFY(!element.hasId(id + "x"));
    // Without its last character an id must not match, so 7 is not the empty id. The empty id has
    // nothing to cut: it is compared with itself and matches, hence the expected value.
    QCOMPARE(element.hasId(id.chopped(qMin(id.size(), qsizetype(1)))), id.isEmpty());
    // Elements of different names can have the same id: the comparison looks at the ids and leaves
    // the names aside.
    QVERIFY(element.hasSameId(SynchroElement("b.html", id)));
    QVERIFY(!element.hasSameId(SynchroElement("a.html", id + "x")));
    // A digit more or another last digit makes another id, however the digits are held.
    const QString otherLast
        = id.isEmpty() ? QString("1") : id.chopped(1) + (id.endsWith('1') ? "2" : "1");
    // For the id 7 these are 70, 700 and 1. An added zero is the hardest digit to tell, since it
    // would vanish in a number padded with zeros; the changed last digit keeps the length the
    // same.
    for (const QString &other : {id + "0", id + "00", otherLast}) {
        QVERIFY2(!element.hasId(other), qPrintable(other));
        QVERIFY2(!element.hasSameId(SynchroElement("a.html", other)), qPrintable(other));
        QCOMPARE(SynchroElement("a.html", other).id(), other);
    }

    // A state keeps it through its file, and finds it unchanged there.
    WebSiteSynchronizationStatus state;
    state.checkElement("a.html", id, true);
    WebSiteSynchronizationStatus read;
    QVERIFY(read.loadFromData(state.toBytes()));
    SynchroElement kept;
    QVERIFY(read.element("a.html", kept));
    QCOMPARE(kept.id(), id);
    // Even read back intact, an empty id gives false, because it never counts as built. Every
    // other id has to be found unchanged.
    QCOMPARE(read.checkElement("a.html", id, true), !id.isEmpty());
}

void tst_SynchronizationStatus::checkResourceIds()
{
    // The project counts here for its setting of several languages, which enters the id of a file
    // resource as 1. Without a project that place holds 0.
    WebProject project;
    MultilanguageSettings languages;
    languages.setMultilanguage(true);
    languages.setLanguages({"fr", "en"});
    project.setMultilanguageSettings(languages);

    FileResourceReference file("doc.pdf");
    file.setSyncModification("M");
    file.setSyncPublication("vq_files/doc.pdf");
    ImageResourceReference image("photo.jpg");
    image.setSyncModification("I");
    image.setSyncPublication("images/photo.jpg");

    WebSiteSynchronizationStatus state;
    // Without a resource the answer is false and nothing is recorded, so no element with an empty
    // name can slip into the state.
    QVERIFY(!state.checkResource("", nullptr, &project, "fr", "3fa9", ""));
    QVERIFY(state.elementCount() == 0);

    // The file's id joins the language, the text 3fa9, the language setting and the resource's own
    // modification: fr#3fa9#1#M. The second call gives no project, language or text, which leaves
    // ##0#M, and its own name replaces the publication path below the folder p/.
    QVERIFY(!state.checkResource("", &file, &project, "fr", "3fa9", ""));
    QVERIFY(!state.checkResource("p/", &file, nullptr, "", "", "named.pdf"));
    QVERIFY(!state.checkResource("", &image, &project, "fr", "3fa9", ""));
    SynchroElement element;
    QVERIFY(state.element("vq_files/doc.pdf", element));
    QCOMPARE(element.id(), QString("fr#3fa9#1#M"));
    QVERIFY(state.element("p/named.pdf", element));
    QCOMPARE(element.id(), QString("##0#M"));
    QVERIFY(state.element("images/photo.jpg", element));
    QCOMPARE(element.id(), QString("I"));
    // The picture's id is its modification alone, so asking for it in another language and with
    // another text still finds it unchanged. A file resource asked for in the same way would get a
    // new id.
    QVERIFY(state.checkResource("", &image, &project, "en", "other", ""));
}

void tst_SynchronizationStatus::folderCounts()
{
    WebSiteSynchronizationStatus state;
    // Removing a name that was never recorded still enters its folder, with a count of 0 rather
    // than -1.
    state.removeElement("x/y.html");
    QCOMPARE(state.folderCounts(), (QMap<QString, int>{{"x/", 0}}));

    state.addElement("index.html", "1", true);
    state.addElement("a/b/c.html", "1", true);
    state.addElement("a/d.html", "1", true);
    state.addElement("a/e.html", "1", true);
    // A file recorded again (uploaded again) is still one file of its folder.
    state.addElement("a/e.html", "2", true);
    // The folder a/ held d.html and e.html and is left with 1; a/b/ drops from 1 to 0 and stays
    // listed. Files in a/b/ do not count for a/, and index.html at the root has no entry.
    state.removeElements({"a/d.html", "a/b/c.html"});
    QCOMPARE(state.folderCounts(), (QMap<QString, int>{{"x/", 0}, {"a/", 1}, {"a/b/", 0}}));
    // So is one whose id changed, found by the generation.
    QVERIFY(!state.checkElement("a/e.html", "3", true));
    QCOMPARE(state.folderCounts().value("a/"), 1);
    state.removeElement("a/e.html");
    QCOMPARE(state.folderCounts().value("a/"), 0);

    // Loading rebuilds the counts from the elements.
    QVERIFY(state.loadFromData(stateFile("p", {{"a/b.html", "1"}, {"a/c.html", "1"}, {"r", "1"}})));
    // The earlier entries are gone, also the folders at 0: the map holds just what the loaded
    // names give. Two files count for a/ and the one at the root for no folder.
    QCOMPARE(state.folderCounts(), (QMap<QString, int>{{"a/", 2}}));
}

void tst_SynchronizationStatus::folderOf_data()
{
    // The folder is the name up to and including its last slash. A file right behind a leading
    // slash, two of them or ./ belongs to the root, which is the empty text, while a doubled slash
    // or ./ further inside stays as it was written.
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("folder");
    QTest::newRow("at the root") << "index.html"
                                 << "";
    QTest::newRow("one folder") << "images/p.jpg"
                                << "images/";
    QTest::newRow("nested folders") << "a/b/c.html"
                                    << "a/b/";
    QTest::newRow("a folder's own name") << "a/b/"
                                         << "a/b/";
    QTest::newRow("doubled slash") << "a//b.html"
                                   << "a//";
    QTest::newRow("current folder") << "./b.html"
                                    << "";
    QTest::newRow("current folder inside") << "a/./b.html"
                                           << "a/./";
    QTest::newRow("leading slash") << "/b.html"
                                   << "";
    QTest::newRow("two leading slashes") << "//b.html"
                                         << "";
    QTest::newRow("non-ASCII") << QString::fromUtf8("d\u00e9j\u00e0/\u00e9t\u00e9.html")
                               << QString::fromUtf8("d\u00e9j\u00e0/");
    QTest::newRow("empty") << ""
                           << "";
}

void tst_SynchronizationStatus::folderOf()
{
    // The folder that counts the file, as a web space lists it.
    QFETCH(QString, name);
    QFETCH(QString, folder);
    QCOMPARE(WebSiteSynchronizationStatus::folderOf(name), folder);
}

void tst_SynchronizationStatus::safeNames_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<bool>("safe");
    QTest::newRow("file") << "index.html" << true;
    QTest::newRow("below a folder") << "a/b/c.html" << true;
    // Two dots lead upwards only when they are a whole part between slashes. Within a longer part,
    // as in ..b or c..d, and as three dots, they are ordinary characters.
    QTest::newRow("dots in a name") << "a/..b/c..d/.../x.html" << true;
    QTest::newRow("one dot part") << "./a/." << true;
    // A colon is refused in second place, where a single letter before it reads as a drive. Behind
    // two letters it is allowed.
    QTest::newRow("colon later") << "ab:c" << true;
    QTest::newRow("empty") << "" << false;
    QTest::newRow("from the root") << "/etc/passwd" << false;
    QTest::newRow("up alone") << ".." << false;
    QTest::newRow("up first") << "../a.html" << false;
    QTest::newRow("up inside") << "a/../../b.html" << false;
    QTest::newRow("up last") << "a/.." << false;
    QTest::newRow("drive") << "c:/a.html" << false;
    QTest::newRow("drive alone") << "c:" << false;
    QTest::newRow("backslash") << "a\\..\\b" << false;
    QTest::newRow("line feed") << "a\nb" << false;
    QTest::newRow("return") << "a\rb" << false;
    // The length is given because a string read up to its first zero would end after the a, and
    // the row would then test a harmless name.
    QTest::newRow("zero") << QString::fromUtf16(u"a\0b", 3) << false;
}

void tst_SynchronizationStatus::safeNames()
{
    // Names decide what is deleted from a web space: one that could reach outside the site
    // folder, or that a server reads otherwise, is refused.
    QFETCH(QString, name);
    QFETCH(bool, safe);
    QCOMPARE(WebSiteSynchronizationStatus::isSafeName(name), safe);
}

void tst_SynchronizationStatus::listAndDescribe()
{
    WebSiteSynchronizationStatus state;
    QVERIFY(state.loadFromData(stateFile("p", {{"gone.html", "1"}, {"same.html", "1"}})));
    // Three fates in one state: gone.html is loaded but not checked, same.html is checked with its
    // recorded id, and new.html was not known before. The first is listed as unused, the last as
    // changed and same.html in neither list.
    state.checkElement("same.html", "1", true);
    state.checkElement("new.html", "1", true);
    QStringList unused, changed;
    QVERIFY(state.listChanges(unused, changed));
    QCOMPARE(unused, QStringList{"gone.html"});
    QCOMPARE(changed, QStringList{"new.html"});
    // A star marks a used element and a plus one that is not known to be unchanged. gone.html has
    // just the plus, new.html both and same.html just the star, in the order of their names.
    QCOMPARE(state.describe(), QString("gone.html +<br> *new.html +<br> *same.html<br>"));

    // The checks repeat the recorded ids, so after them each element is both used and unchanged,
    // and the answer that there is something to do becomes false.
    state.setAllUsed(true);
    state.checkElement("gone.html", "1", true);
    state.checkElement("new.html", "1", true);
    QVERIFY(!state.listChanges(unused, changed));
}

void tst_SynchronizationStatus::difference()
{
    WebSiteSynchronizationStatus previous;
    QVERIFY(previous.loadFromData(
        stateFile("p", {{"kept.html", "1"}, {"edited.html", "1"}, {"gone.html", "1"}})));
    WebSiteSynchronizationStatus current;
    // gone.html is still recorded in the current state but is never checked, so it counts as
    // removed: what matters is whether an element is used, not whether it is present.
    QVERIFY(current.loadFromData(stateFile("p", {{"kept.html", "1"}, {"gone.html", "1"}})));
    current.setIdModificationProject("p");
    current.checkElement("kept.html", "1", true);
    // edited.html is new to the current state but known to the previous one with another id, and
    // new.html is unknown there. The difference lists both as changed, while kept.html has the
    // same id on both sides and is left out.
    current.checkElement("edited.html", "2", true);
    current.checkElement("new.html", "1", true);

    const SynchroDifference diff(current, previous);
    QCOMPARE(diff.removed, QStringList{"gone.html"});
    QStringList changed;
    for (const SynchroElement &element : diff.changed)
        changed.append(element.name());
    QCOMPARE(changed, (QStringList{"edited.html", "new.html"}));

    // A used state against itself differs in nothing, unless the project was modified since.
    current.setAllUsed(true);
    // Without the marks set just before, gone.html would be unused and so be listed as removed
    // even from a comparison of the state with itself.
    QVERIFY(SynchroDifference(current, current).changed.isEmpty());
    QVERIFY(SynchroDifference(current, current).removed.isEmpty());
    WebSiteSynchronizationStatus modified;
    QVERIFY(modified.loadFromData(stateFile("q", {})));
    // The same names and ids are copied under another modification id, q instead of p. That alone
    // makes all four elements count as changed.
    for (const SynchroElement &element : elementsOf(current))
        modified.addElement(element.name(), element.id(), true);
    QCOMPARE(SynchroDifference(modified, current).changed.size(), current.elementCount());
}

void tst_SynchronizationStatus::uploadOrder()
{
    const SynchroElement deep = atRemote("/www/a/b/f.html");
    const SynchroElement shallow = atRemote("/www/a/g.html");
    const SynchroElement other = atRemote("/www/c/h.html");
    QVERIFY(deep < shallow);
    QVERIFY(!(shallow < deep));
    QVERIFY(shallow < other);
    QVERIFY(other < deep);

    SynchroElement small = atRemote("/www/a/s.html");
    SynchroElement large = atRemote("/www/a/l.html");
    small.setSize(10);
    // Larger than 4294967295, the most that 32 bits can hold: a size cut to 32 bits would come out
    // as 705032704. In one folder the smaller file goes first.
    large.setSize(5000000000);
    QVERIFY(small < large);
    QVERIFY(!(large < small));
}

void tst_SynchronizationStatus::failedSave()
{
    QTemporaryDir dir;
    const QString path = dir.filePath(WebSiteSynchronizationStatus::fileName);
    // A folder with something in it stands where the file should go. It cannot be replaced by a
    // file, whatever rights the test runs with, so the save has to report its failure.
    QVERIFY(QDir().mkpath(path + "/occupied"));
    WebSiteSynchronizationStatus state;
    state.checkElement("a.html", "1", true);
    QVERIFY(!state.saveToFile(path));
}

void tst_SynchronizationStatus::fileKeptWhenSame_data()
{
    QTest::addColumn<QByteArray>("held");
    QTest::addColumn<bool>("kept");
    const QByteArray bytes = stateFile("m1", {{"a.html", "1"}, {"b/z.html", "2"}});
    QByteArray changed = bytes;
    // Same length and one byte different, so comparing the sizes is not enough to find the change.
    changed[changed.size() / 2] = '#';
    QTest::newRow("same bytes") << bytes << true;
    QTest::newRow("one byte differs") << changed << false;
    // The file begins with the right bytes and goes on. A comparison that stops at the end of the
    // state's bytes would take it for the same.
    QTest::newRow("longer") << bytes + "\n" << false;
    QTest::newRow("cut short") << bytes.chopped(1) << false;
    QTest::newRow("empty") << QByteArray() << false;
}

void tst_SynchronizationStatus::fileKeptWhenSame()
{
    // A file that holds the state's bytes already is not written again; any other is replaced.
    QFETCH(QByteArray, held);
    QFETCH(bool, kept);
    QTemporaryDir dir;
    const QString path = dir.filePath(WebSiteSynchronizationStatus::fileName);
    QVERIFY(TestFiles::writeFile(path, held));
    // Set back by an hour so that a rewrite shows in the time of the file. On a fresh file the two
    // times could be equal although it was written again.
    QVERIFY(TestFiles::backdate({path}, 3600));
    const QDateTime before = QFileInfo(path).lastModified();
    WebSiteSynchronizationStatus state;
    state.setIdModificationProject("m1");
    state.checkElement("b/z.html", "2", true);
    state.checkElement("a.html", "1", true);
    QVERIFY(state.saveToFile(path));
    QCOMPARE(TestFiles::readFile(path), stateFile("m1", {{"a.html", "1"}, {"b/z.html", "2"}}));
    // The content is right in both cases, as checked above; the time alone tells whether the file
    // was left alone or replaced.
    QCOMPARE(QFileInfo(path).lastModified() == before, kept);
}

// The state of a very large site outgrows the limit put on documents read from elsewhere; it is
// read back all the same, by either reader.
void tst_SynchronizationStatus::stateBeyondDocumentLimit()
{
    WebSiteSynchronizationStatus state;
    state.setIdModificationProject("m");
    const QString longName = QString(600, QChar('x'));
    int pageCount = 0;
    // Writing the whole state to measure it is slow, so records are added 5000 at a time between
    // two measurements. Each has two names of more than 600 characters, which adds over 6 million
    // bytes a round.
    while (state.toBytes().size() <= XmlDocumentParser::maximumSize) {
        for (int i = 0; i < 5000; ++i, ++pageCount) {
            PageSourceRecord record;
            record.page = QString("p%1.wpml").arg(pageCount);
            record.sources = {{record.page, "1"}};
            record.requests.files = {longName + record.page, longName + "2" + record.page};
            state.setPageRecord(record);
        }
    }
    const QByteArray saved = state.toBytes();
    WebSiteSynchronizationStatus loaded;
    QVERIFY(loaded.loadFromData(saved));
    QCOMPARE(loaded.pageRecordCount(), pageCount);
    const QString last = QString("p%1.wpml").arg(pageCount - 1);
    // The last page is the one most likely to be lost if a reader stops at the limit, so its
    // second file name is looked at as well as the number of records.
    QCOMPARE(loaded.findPageRecord(last)->requests.files.value(1), longName + "2" + last);
    // A form only the stream reader takes: attributes quoted with apostrophes.
    QByteArray other = saved;
    other.replace("<record page=\"p0.wpml\"", "<record page='p0.wpml'");
    // Makes sure that the quotes were really changed. If the writer put the attribute otherwise,
    // the replacement would find nothing and the second reading would repeat the first.
    QVERIFY(other != saved);
    WebSiteSynchronizationStatus slow;
    QVERIFY(slow.loadFromData(other));
    QCOMPARE(slow.pageRecordCount(), pageCount);
}

void tst_SynchronizationStatus::largeStateInOrder()
{
    // A large site's records are written in parts on several threads: each is written once, in
    // the order of the pages, whichever part it falls in, and the file reads back whole.
    constexpr int pageCount = 1001;
    // Padded to four digits so that the order of the names is that of the numbers: p0002.wpml
    // comes before p0010.wpml, whereas without the zeros p10 would sort before p2.
    const auto pageName = [](int i) {
        return QString("p%1.wpml").arg(i, 4, 10, QChar('0'));
    };
    WebSiteSynchronizationStatus state;
    state.setIdModificationProject("m");
    state.setPageInputs("inputs");
    // Recorded from the last page to the first, so the order found in the file cannot be that in
    // which the records arrived.
    for (int i = pageCount - 1; i >= 0; --i) {
        PageSourceRecord record;
        record.page = pageName(i);
        record.sources = {{record.page, QString::number(i)}};
        record.requests.files = {QString::fromUtf8("p%1 été.html").arg(i)};
        state.setPageRecord(record);
        state.checkElement(QString("p%1.html").arg(i), QString::number(i), true);
    }
    QTemporaryDir dir;
    const QString path = dir.filePath(WebSiteSynchronizationStatus::fileName);
    QVERIFY(state.saveToFile(path));
    const QByteArray saved = TestFiles::readFile(path);
    QCOMPARE(saved, state.toBytes());
    QVERIFY(saved.endsWith("  </page_sources>\n</synchro_status>\n"));
    QCOMPARE(saved.count("<record "), pageCount);
    // Each search starts where the previous record was found, so a record out of place is missed
    // and gives -1, which fails the check just as a missing one does. The count above already
    // excludes a record written twice.
    qsizetype at = saved.indexOf("<page_sources>");
    for (int i = 0; i < pageCount; ++i) {
        const qsizetype found = saved.indexOf("<record page=\"" + pageName(i).toUtf8() + '"', at);
        QVERIFY2(found > at, qPrintable(pageName(i)));
        at = found;
    }

    WebSiteSynchronizationStatus loaded;
    QVERIFY(loaded.loadFromData(saved));
    QCOMPARE(loaded.elementCount(), pageCount);
    QCOMPARE(loaded.pageRecordCount(), pageCount);
    const PageSourceRecord last = *loaded.findPageRecord(pageName(pageCount - 1));
    QCOMPARE(last.requests.files, QStringList{QString::fromUtf8("p1000 été.html")});
}

void tst_SynchronizationStatus::largeStateWrittenInPieces()
{
    // A large site's state goes to the file a piece at a time, each piece in its place: never
    // made whole in memory first. A device that stops taking it ends the writing at once.
    constexpr int pageCount = 20000;
    // Each of the 20000 pages brings two files of its own, none shared, hence the 40000 elements
    // expected after the reading.
    WebSiteSynchronizationStatus state;
    state.setIdModificationProject("m");
    state.setPageInputs("inputs");
    for (int i = 0; i < pageCount; ++i) {
        PageSourceRecord record;
        record.page = QString("p%1.wpml").arg(i);
        record.sources = {{record.page, QString::number(i)}, {"menu.wpml", "7:1.2:3.4:5"}};
        record.requests.modules = {"DYNMENU", "FORM"};
        record.requests.files = {QString("tlvx_p%1.html").arg(i), QString("pic%1.png").arg(i)};
        record.requests.elements = record.requests.files;
        state.setPageRecord(record);
        for (const QString &name : std::as_const(record.requests.files))
            state.checkElement(name, name + "#id", true);
    }
    PieceDevice device;
    QVERIFY(state.writeTo(&device));
    QCOMPARE(device.bytes, state.toBytes());
    // The state has to be much larger than the largest write allowed below. If it took less than 1
    // MiB, writing it in a single piece would pass unnoticed.
    QVERIFY2(device.bytes.size() > 8 * 1024 * 1024, QByteArray::number(device.bytes.size()));
    QVERIFY2(device.largestWrite <= 1024 * 1024, QByteArray::number(device.largestWrite));
    WebSiteSynchronizationStatus loaded;
    QVERIFY(loaded.loadFromData(device.bytes));
    QCOMPARE(loaded.elementCount(), 2 * pageCount);
    QCOMPARE(loaded.pageRecordCount(), pageCount);
    QCOMPARE(loaded.findPageRecord("p19999.wpml")->requests.files.value(1),
             QString("pic19999.png"));

    // The device gives out at the first write, partway and at the very end. In each case the
    // writing has to report failure, and what was taken must be a true beginning of the state,
    // with no piece skipped or swapped.
    for (const qint64 limit : {qint64(0), device.bytes.size() / 3, device.bytes.size() - 1}) {
        PieceDevice full(limit);
        QVERIFY(!state.writeTo(&full));
        QVERIFY(device.bytes.startsWith(full.bytes));
    }
}

void tst_SynchronizationStatus::escapedNamesRoundTrip()
{
    // Written as the XML mapping writes them (escaped, UTF-8, characters XML cannot hold left
    // out) and read back whole.
    QTemporaryDir dir;
    const QString path = dir.filePath(WebSiteSynchronizationStatus::fileName);
    // The last name holds a control character that XML 1.0 cannot express even as a reference. It
    // is left out of the name and of the id made from it, so both come back without it.
    const QStringList names{"a&b.html", "q\"'<>.html", QString::fromUtf8("été/ü.html"),
                            QString("tab") + QChar(0x1) + ".html"};
    WebSiteSynchronizationStatus state;
    state.setIdModificationProject("m&1");
    for (const QString &name : names)
        state.checkElement(name, name + "#id", true);
    QVERIFY(state.saveToFile(path));
    const QByteArray saved = TestFiles::readFile(path);
    // The state's own writer is held against the general XML mapping: the two must give the same
    // bytes, escapes included.
    QCOMPARE(saved, state.toXmlString(state.xmlTagName(), true).toUtf8());
    QVERIFY(saved.contains("a&amp;b.html") && !saved.contains(char(0x1)));

    WebSiteSynchronizationStatus loaded;
    QVERIFY(loaded.loadFromData(saved));
    QCOMPARE(loaded.idModificationProject(), QString("m&1"));
    QStringList expected = names;
    // Changed before the sorting, while the name with the control character is still the last one.
    // The list is then sorted because the state gives its names in order.
    expected.last() = "tab.html";
    expected.sort();
    QCOMPARE(loaded.elementNames(), expected);
    for (const SynchroElement &element : elementsOf(loaded))
        QCOMPARE(element.id(), element.name() + "#id");
}

void tst_SynchronizationStatus::bothReadersAgree_data()
{
    // A row does not say whether its data is accepted: the test asks that both readers come to the
    // same verdict and the same content. A new row needs no expected result.
    QTest::addColumn<QByteArray>("data");

    const QByteArray written = writtenState();
    // Replaces each place where the text occurs, not just the first, and leaves the bytes as they
    // are when it occurs nowhere. Texts that span a line break depend on the writer's indentation
    // too.
    const auto replaced = [&](const char *before, const char *after) {
        return QByteArray(written).replace(before, after);
    };
    QTest::newRow("as written") << written;
    QTest::newRow("without declaration")
        << replaced("<?xml version=\"1.0\" encoding=\"UTF-8\" ?>", "");
    // An XML declaration is allowed only at the very start, so one blank before it turns it into
    // an error.
    QTest::newRow("blank before the declaration") << " " + written;
    QTest::newRow("other declaration")
        << replaced("encoding=\"UTF-8\" ?>", "encoding=\"ISO-8859-1\" ?>");
    QTest::newRow("CRLF line ends") << replaced("\n", "\r\n");
    QTest::newRow("no blank between tags") << replaced("\n", "");
    QTest::newRow("tabs") << replaced("  ", "\t");
    QTest::newRow("elements in the mapping's earlier form") << stateFile("p", {{"a.html", "1"}});
    QTest::newRow("no element") << stateFile("p", {});
    QTest::newRow("empty element list") << QByteArray(
        "<synchro_status><synchro_elements/><page_inputs val=\"i\"/></synchro_status>");
    QTest::newRow("empty root") << QByteArray("<synchro_status/>");
    QTest::newRow("root with an attribute")
        << replaced("<synchro_status>", "<synchro_status a=\"1\">");
    QTest::newRow("escaped value") << replaced("x y", "x &amp; &lt;y&#62;");
    QTest::newRow("> in a value") << replaced("x y", "x>y");
    QTest::newRow("non-ASCII value") << replaced("a.html", "\xc3\xa9t\xc3\xa9.html");
    // The byte C3 announces a second byte of a UTF-8 character, and an opening parenthesis cannot
    // be that byte.
    QTest::newRow("invalid UTF-8 value") << replaced("a.html", "\xc3(.html");
    QTest::newRow("raw control character") << replaced("a.html", "a\x01.html");
    QTest::newRow("raw tab in a value") << replaced("a.html", "a\t.html");
    // A reference does not make the character legal: XML 1.0 forbids this control character in
    // either spelling.
    QTest::newRow("character reference of a control") << replaced("a.html", "a&#1;.html");
    QTest::newRow("< in a value") << replaced("a.html", "a<.html");
    QTest::newRow("single quotes") << replaced("val=\"1\"", "val='1'");
    QTest::newRow("blanks around =") << replaced("val=\"1\"", "val = \"1\"");
    // The text is found once, at the source whose id starts with 10. Two attributes with no blank
    // between them are an error in XML, which a quick reader could easily let pass.
    QTest::newRow("no blank between attributes") << replaced("\" id=\"10", "\"id=\"10");
    QTest::newRow("attribute twice") << replaced("val=\"1\"", "val=\"1\" val=\"2\"");
    QTest::newRow("other attribute") << replaced("val=\"1\"", "value=\"1\"");
    QTest::newRow("second attribute") << replaced("val=\"1\"", "val=\"1\" more=\"2\"");
    QTest::newRow("value of start and end tags")
        << replaced("<id val=\"1\"/>", "<id val=\"1\"></id>");
    QTest::newRow("id before name") << replaced("<name val=\"a.html\"/>\n      <id val=\"1\"/>",
                                                "<id val=\"1\"/>\n      <name val=\"a.html\"/>");
    QTest::newRow("object without id") << replaced("<id val=\"1\"/>", "");
    QTest::newRow("unknown element at the root")
        << replaced("<synchro_elements>", "<other a=\"1\"><b/></other>\n  <synchro_elements>");
    // The second entry comes after the one the writer put first, so a reader that simply
    // overwrites the value would end with m2.
    QTest::newRow("modification twice, the first counts") << replaced(
        "<synchro_elements>", "<id_modification_project val=\"m2\"/>\n  <synchro_elements>");
    // The second list holds a name that is not in the first. If late.html turned up, the reader
    // would have merged the lists instead of keeping to the first.
    QTest::newRow("elements twice, the first counts")
        << replaced("</synchro_elements>",
                    "</synchro_elements>\n  <synchro_elements>\n    <OBJECT>\n      <name "
                    "val=\"late.html\"/>\n      <id val=\"3\"/>\n    </OBJECT>\n  "
                    "</synchro_elements>");
    QTest::newRow("text in an element") << replaced("<OBJECT>", "<OBJECT>text");
    QTest::newRow("comment inside") << replaced("<OBJECT>", "<OBJECT><!-- c -->");
    QTest::newRow("wrong end tag") << replaced("</OBJECT>", "</OBJECTS>");
    QTest::newRow("end tag with a blank") << replaced("</OBJECT>", "</OBJECT >");
    QTest::newRow("search index as 1") << replaced("search_index=\"true\"", "search_index=\"1\"");
    QTest::newRow("search index as yes")
        << replaced("search_index=\"true\"", "search_index=\"yes\"");
    QTest::newRow("record attributes swapped") << replaced("page=\"p.wpml\" search_index=\"true\"",
                                                           "search_index=\"true\" page=\"p.wpml\"");
    QTest::newRow("record without search index") << replaced(" search_index=\"false\"", "");
    QTest::newRow("unknown request") << replaced("<module ", "<other ");
    QTest::newRow("request with content")
        << replaced("<module name=\"DYNMENU\"/>", "<module name=\"DYNMENU\"><x/></module>");
    QTest::newRow("source without id") << replaced(" id=\"12:1.2:3.4:7\"", "");
    QTest::newRow("record without source")
        << replaced("<source name=\"q.wpml\" id=\"12:1.2:3.4:7\"/>", "");
    QTest::newRow("text after the root") << written + "trailing";
    QTest::newRow("element after the root") << written + "<x/>";
    // The sections come in another order than the writer's, with the line breaks but without the
    // indentation.
    QTest::newRow("records before elements") << QByteArray(
        "<synchro_status>\n<page_inputs val=\"i\"/>\n<page_sources>\n<record "
        "page=\"p\" search_index=\"false\">\n<source name=\"p\" "
        "id=\"1\"/>\n</record>\n</page_sources>\n<synchro_elements>\n<OBJECT>\n<name "
        "val=\"a\"/>\n<id val=\"1\"/>\n</OBJECT>\n</synchro_elements>\n</synchro_status>\n");
}

void tst_SynchronizationStatus::bothReadersAgree()
{
    // States are read by a reader of the form the program writes and, for anything else, by the
    // general XML reader: both give the same state, or refuse it alike.
    QFETCH(QByteArray, data);
    // The added comment forces the right-hand side through the general reader. A row without a
    // root tag stays as it is and is simply read twice.
    QCOMPARE(readState(data), readState(withComment(data)));
}

void tst_SynchronizationStatus::bothReadersAgreeOnCutStates()
{
    // A state cut short by a full disk or a crash is refused whole, wherever it ends.
    const QByteArray written = writtenState();
    // Checked first because the loop compares one reader with the other: if the whole state were
    // refused, all the cuts could be refused alike and prove nothing.
    QVERIFY(readState(written).startsWith("read\nmodification m1\n"));
    // Tries every length from 0 up to one byte short of the whole. Length 0 is the empty data that
    // counts as a state with nothing, so the loop asks for agreement and not for a refusal.
    for (qsizetype size = 0; size < written.size(); ++size) {
        const QByteArray cut = written.left(size);
        QCOMPARE(readState(cut), readState(withComment(cut)));
    }
}

void tst_SynchronizationStatus::randomStatesReadBack()
{
    // Read back, a state holds what was written, in the order the program writes it and in any
    // other, with an item repeated; the general XML reader reads the same.
    for (quint32 seed = 1; seed <= 200; ++seed) {
        // One generator serves the content and the shuffling, seeded by the round: the seed in a
        // failure message is enough to bring the same state and the same order back.
        QRandomGenerator random(seed);
        WebSiteSynchronizationStatus state;
        fillRandomState(random, state);
        // Page inputs are written with the page records they stand for.
        if (state.pageRecordCount() == 0)
            state.setPageInputs(QString());
        const QString written = "read" + stateText(state);
        const QByteArray data = state.toBytes();
        // The two lists are shuffled one after the other in the same bytes. The blanks in the
        // openings have to match the writer's indentation, or no block is found and the data stays
        // in order.
        QByteArray shuffled = shuffledBlocks(random, data, "synchro_elements", "    <OBJECT>");
        shuffled = shuffledBlocks(random, shuffled, "page_sources", "    <record ");
        for (const QByteArray &form : {data, shuffled}) {
            const QString read = readState(form);
            QVERIFY2(read == written, qPrintable(QString("seed %1:\n%2\n\nread as:\n%3\n\n%4")
                                                     .arg(seed)
                                                     .arg(written, read, QString(form))));
            QCOMPARE(readState(withComment(form)), read);
        }
    }
}

void tst_SynchronizationStatus::largeStateReadInParts()
{
    // A large state's records are read in parts on several threads: read back, it holds what
    // was written, and however it is written, cut or spoilt at random places among its records
    // (where a part may begin or end), what is read is what the general XML reader reads.
    QRandomGenerator random(7);
    WebSiteSynchronizationStatus state;
    fillLargeState(random, state, 8000);
    const QByteArray data = state.toBytes();
    // Guards the size that the test relies on: should the written form get much shorter, the
    // number of pages has to grow, or the reading in parts might not be reached.
    QVERIFY2(data.size() > 4 * 1024 * 1024, QByteArray::number(data.size()));
    QCOMPARE(readState(data), "read" + stateText(state));
    const auto knownAsWritten = [](const QByteArray &bytes) {
        WebSiteSynchronizationStatus read;
        read.loadFromData(bytes);
        return read.isLoadedAsWritten();
    };
    QVERIFY(knownAsWritten(data));

    const qsizetype records = data.indexOf("<page_sources>");
    // Finds the next place of a text at or after a random position, so that a change falls between
    // tags as intended. Behind its last occurrence the search starts again at the first one among
    // the records and does not return -1, which would make the edits below fail.
    const auto after = [&](qsizetype at, const QByteArray &text) {
        const qsizetype found = data.indexOf(text, at);
        return found < 0 ? data.indexOf(text, records) : found;
    };
    QList<QByteArray> forms{QByteArray(data).replace("\n", "\r\n"),
                            QByteArray(data).replace("    <", "\t<")};
    for (int i = 0; i < 24; ++i) {
        // Drawn from the start of the page records to the end of the data, as this is the stretch
        // that is read in parts.
        const qsizetype at = records + random.bounded(data.size() - records);
        QByteArray form = data;
        // Eight kinds of damage over 24 rounds: each is made three times, at different places, so
        // that it can fall within a part as well as near its edge.
        switch (i % 8) {
        case 0:
            form.truncate(at);
            break;
        case 1:
            // Closes the list of records early, at the start of some record. A reader working on a
            // later part sees records that look right and must still find out that they lie
            // outside the list.
            form.insert(after(at, "<record "), "</page_sources>\n");
            break;
        case 2:
            form.insert(after(at, "<record "), "<!-- -->");
            break;
        case 3:
            // The 8 is the length of the text that was searched for, with its blank; the number
            // and the text have to be changed together.
            form.replace(after(at, "<module "), 8, "<other ");
            break;
        case 4:
            form.replace(after(at, "\"/>"), 3, "\" />");
            break;
        case 5:
            // Six characters further is just behind the opening quote, so the reference lands
            // inside the value. The document remains valid, but the value must be unescaped.
            form.insert(after(at, "name=\"") + 6, "&amp;");
            break;
        case 6:
            // A record starts inside another and is never closed. Each part could look complete on
            // its own, so the tags have to be matched across the parts.
            form.insert(after(at, "<source "), "<record page=\"x\" search_index=\"true\">");
            break;
        case 7:
            // An empty record in one tag, without any source, put between two whole ones:
            // well-formed XML that the program itself does not write in this form.
            form.insert(after(at, "<record "), "<record page=\"y\" search_index=\"false\"/>");
            break;
        }
        forms.append(form);
    }
    // Each form is another, or spoilt: none stands as written.
    for (const QByteArray &form : std::as_const(forms)) {
        QCOMPARE(readState(form), readState(withComment(form)));
        QVERIFY(!knownAsWritten(form));
    }
}

void tst_SynchronizationStatus::readingAheadGivesTheFile_data()
{
    QTest::addColumn<QByteArray>("before");
    QTest::addColumn<QByteArray>("after");
    QTest::addColumn<int>("outcome");
    const QByteArray whole = writtenState();
    // The elements loaded from the first state are not used, so of all names only c.html is in the
    // changed state. The two can therefore not be mistaken for each other.
    WebSiteSynchronizationStatus other;
    other.loadFromData(whole);
    other.setIdModificationProject("m2");
    other.checkElement("c.html", "3", true);
    const QByteArray changed = other.toBytes();
    const auto read = int(StateReading::Outcome::Read);
    // An absent file is no bytes at all.
    QTest::newRow("absent") << QByteArray() << QByteArray() << int(StateReading::Outcome::Absent);
    QTest::newRow("whole state") << whole << whole << read;
    QTest::newRow("no state") << QByteArray("<not a state") << QByteArray("<not a state")
                              << int(StateReading::Outcome::Unreadable);
    // An empty text and not a null one: the file exists with no bytes and is read as a state with
    // nothing, while the null bytes of the first row mean that there is no file.
    QTest::newRow("empty file") << QByteArray("") << QByteArray("") << read;
    // Written again by another pass once the reading began, before or after it read the file.
    QTest::newRow("replaced") << whole << changed << read;
    QTest::newRow("written once begun") << QByteArray() << changed << read;
    QTest::newRow("removed once begun")
        << whole << QByteArray() << int(StateReading::Outcome::Absent);
}

// A state read ahead on a thread of its own is the state the file holds when it is taken, as
// loading the file then would give.
void tst_SynchronizationStatus::readingAheadGivesTheFile()
{
    QFETCH(QByteArray, before);
    QFETCH(QByteArray, after);
    QFETCH(int, outcome);
    QTemporaryDir dir;
    const QString path = dir.filePath(WebSiteSynchronizationStatus::fileName);
    // Null bytes stand for no file. Removing one that is not there is no failure, so the result of
    // the removal is not asked for.
    const auto write = [&](const QByteArray &bytes) {
        if (bytes.isNull()) {
            QFile::remove(path);
            return true;
        }
        // QSaveFile writes beside the target and puts the file in place on commit. A reading under
        // way meets the old file or the new one, never half of one.
        QSaveFile file(path);
        return file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size()
               && file.commit();
    };
    // Several times, so that the reading falls before and after the change.
    for (int round = 0; round < 5; ++round) {
        QVERIFY(write(before));
        StateReading reading(path);
        // Null and empty bytes compare as equal in Qt, so that difference is asked for separately.
        // Where nothing changes the file is left alone, and the reading has to stand as it was
        // begun.
        if (after != before || after.isNull() != before.isNull())
            QVERIFY(write(after));
        WebSiteSynchronizationStatus taken;
        QCOMPARE(int(reading.takeInto(taken)), outcome);
        WebSiteSynchronizationStatus loaded;
        // The expected state is loaded from the later bytes, whichever the reading met first. For
        // a removed file these are null and give a state with nothing, just what an absent file
        // has to leave.
        loaded.loadFromData(after);
        QCOMPARE(taken.idModificationProject(), loaded.idModificationProject());
        // Elements that were just loaded are not used and do not appear in these bytes, so the
        // recorded pages are compared separately.
        QCOMPARE(taken.toBytes(), loaded.toBytes());
        QCOMPARE(recordedPages(taken), recordedPages(loaded));
    }
}

void tst_SynchronizationStatus::largeFileReadAsItsBytes()
{
    // A large state file is let go of behind its reading, megabytes before its end: read
    // from the file, it gives what its bytes give, also when its end makes the reading start
    // again from the beginning another way (an escaped name in its last record).
    QRandomGenerator random(11);
    WebSiteSynchronizationStatus state;
    fillLargeState(random, state, 30000);
    const QByteArray data = state.toBytes();
    QVERIFY2(data.size() > 12 * 1024 * 1024, QByteArray::number(data.size()));
    // The page records come after the elements, so the last such name lies in the last record.
    // With the reference there, the reader has taken in nearly the whole file before it meets a
    // value that must be unescaped.
    const qsizetype last = data.lastIndexOf("tlvx_p");
    QVERIFY(last > 0);
    const QByteArray escaped = QByteArray(data).insert(last, "&amp;");
    for (const QByteArray &bytes : {data, escaped}) {
        QTemporaryDir dir;
        const QString path = dir.filePath(WebSiteSynchronizationStatus::fileName);
        QFile file(path);
        QVERIFY(file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size());
        file.close();
        StateReading reading(path);
        WebSiteSynchronizationStatus taken;
        // The same earlier value as in readState(), so that the two texts can be compared whatever
        // the file does with it.
        taken.setIdModificationProject("before");
        QCOMPARE(int(reading.takeInto(taken)), int(StateReading::Outcome::Read));
        QCOMPARE("read" + stateText(taken), readState(bytes));
    }
}

namespace {

// What a pass does to the state it read, in any order: it keeps every element and page record,
// and may change any of them.
void keepWhole(WebSiteSynchronizationStatus &state)
{
    // Both halves are needed before a save, since what is loaded is not marked to be kept. The
    // pointers lead into the state, so they are collected right before they are handed back, with
    // no change in between.
    state.setAllUsed(true);
    std::vector<const PageSourceRecord *> records;
    for (const QString &page : recordedPages(state))
        records.push_back(state.findPageRecord(page));
    state.keepPageRecords(records);
}

// One change of those a pass or a publication makes to a state, drawn at random; the changes
// that leave what the state writes as it was are drawn as often as the others.
void changeAtRandom(QRandomGenerator &random, WebSiteSynchronizationStatus &state)
{
    const QStringList names = state.elementNames();
    const QStringList pages = recordedPages(state);
    // One time in four, and whenever the list is empty, a name from outside the state is taken.
    // The changes are thus also tried on names and pages that are not recorded.
    const auto pick = [&](const QStringList &list, const QString &other) {
        return list.isEmpty() || random.bounded(4) == 0 ? other
                                                        : list.at(random.bounded(int(list.size())));
    };
    const QString name = pick(names, QString("new%1.html").arg(random.bounded(3)));
    const QString page = pick(pages, QString("new%1.wpml").arg(random.bounded(3)));
    SynchroElement element;
    // An unknown name leaves the element as it was made, with an empty id; the cases below that
    // build on the id then start from nothing.
    const bool known = state.element(name, element);
    const bool used = random.bounded(3) != 0;
    // Of twenty draws, 0 to 17 have a case of their own and the other two keep the state whole, as
    // case 0 does: 3 draws in 20 in all.
    switch (random.bounded(20)) {
    case 0:
        keepWhole(state);
        break;
    case 1: {
        std::vector<const SynchroElement *> built;
        for (const QString &each : names) {
            if (const SynchroElement *found = state.builtElement(each))
                built.push_back(found);
        }
        state.keepBuiltElements(built);
        break;
    }
    case 2:
        state.keepElement(name);
        break;
    case 3:
        state.keepPageRecord(page);
        break;
    case 4:
        // With the recorded id this is the check of a file that did not change. What is saved may
        // still change through the used mark, which is off in one draw out of three.
        state.checkElement(name, known ? element.id() : "1", used);
        break;
    case 5:
        // The added sign makes an id that differs from the recorded one, whatever that was.
        state.checkElement(name, element.id() + "+", true);
        break;
    case 6:
        state.checkElement(name, QString(), used);
        break;
    case 7:
        state.addElement(name, known && used ? element.id() : "2", used);
        break;
    case 8:
        state.insert(name, SynchroElement(name, "3"));
        break;
    case 9:
        state.removeElement(name);
        break;
    case 10:
        state.removeElements({name, pick(names, "none.html")});
        break;
    case 11:
        state.setAllUsed(random.bounded(2) == 0);
        break;
    case 12:
        // Half of the time the value is set to what it already is. Such a call must not lead to a
        // wrong file, whether or not the state notices that nothing changed.
        state.setIdModificationProject(random.bounded(2) == 0 ? state.idModificationProject()
                                                              : "other");
        break;
    case 13:
        state.setPageInputs(random.bounded(2) == 0 ? state.pageInputs() : "other inputs");
        break;
    case 14: {
        // The record is copied before it is changed, as the pointer leads into the state that will
        // receive it. Half of the time it goes back as it was, except that one without a source is
        // given one first.
        const PageSourceRecord *earlier = state.findPageRecord(page);
        PageSourceRecord record = earlier ? *earlier : PageSourceRecord();
        record.page = page;
        if (random.bounded(2) == 0 || record.sources.isEmpty())
            record.sources.append({page, "4"});
        state.setPageRecord(record);
        break;
    }
    case 15:
        state.removePageRecord(page);
        break;
    case 16: {
        // After the first swap the state is empty and the other holds its content. Swapped back,
        // it has to be saved as before; left so, the file must be replaced by an empty state and
        // not be taken for unchanged.
        WebSiteSynchronizationStatus other;
        state.swapContent(other);
        if (random.bounded(2) == 0)
            other.swapContent(state);
        break;
    }
    case 17:
        // Reading its own bytes brings the content back without the used marks, so a save right
        // after it leaves the elements out again.
        state.loadFromData(state.toBytes());
        break;
    default:
        // Most passes of a large site keep it whole.
        keepWhole(state);
        break;
    }
}

} // namespace

void tst_SynchronizationStatus::stateSavedAfterChanges()
{
    // A state read from its file and saved holds, in the file, what a full writing of it gives,
    // whatever was changed in between and however often it is saved: when nothing was, it is
    // saved without being written again.
    for (quint32 seed = 1; seed <= 400; ++seed) {
        QRandomGenerator random(seed);
        QTemporaryDir dir;
        const QString path = dir.filePath(WebSiteSynchronizationStatus::fileName);
        {
            // The writing state ends with this block. The state under test knows the file only
            // through the reading.
            WebSiteSynchronizationStatus written;
            fillRandomState(random, written);
            QVERIFY(written.saveToFile(path));
        }
        StateReading reading(path);
        WebSiteSynchronizationStatus state;
        QCOMPARE(int(reading.takeInto(state)), int(StateReading::Outcome::Read));
        // Saved three times in a row, because after each save the state has to know what the file
        // now holds. A stale idea of it would show at the second or third round.
        for (int save = 0; save < 3; ++save) {
            // A third of the walks changes nothing but what is kept.
            const bool keepOnly = random.bounded(3) == 0;
            for (int step = 1 + random.bounded(4); step > 0; --step) {
                if (keepOnly)
                    keepWhole(state);
                else
                    changeAtRandom(random, state);
            }
            // Another program may write the file meanwhile.
            if (random.bounded(8) == 0)
                QVERIFY(TestFiles::writeFile(path, "<synchro_status/>"));
            // The save has to look at the file itself and not rely on what it read or wrote
            // earlier, or the few bytes put there by the other program would stay.
            QVERIFY(state.saveToFile(path));
            QVERIFY2(TestFiles::readFile(path) == state.toBytes(),
                     qPrintable(QString("seed %1, save %2").arg(seed).arg(save)));
        }
    }
}

void tst_SynchronizationStatus::keptStateSavedInItsForm_data()
{
    // Called first, as it also declares the column of the data: the rows below add to the same
    // table and must not declare it again.
    bothReadersAgree_data();
    const QByteArray written = writtenState();
    const auto replaced = [&](const char *before, const char *after) {
        return QByteArray(written).replace(before, after);
    };
    QTest::newRow("elements out of order")
        << stateFile("p", {{"b.html", "1"}, {"a.html", "2"}, {"c.html", "3"}});
    QTest::newRow("element twice") << stateFile("p", {{"a.html", "1"}, {"a.html", "2"}});
    QTest::newRow("name leaving the site") << stateFile("p", {{"../a.html", "1"}, {"b", "2"}});
    // Both records now name the page p.wpml, though their sources and requests differ, so one of
    // them has to give way and the file cannot stay as it is.
    QTest::newRow("record twice") << replaced("<record page=\"q.wpml\"", "<record page=\"p.wpml\"");
    // Each mention of p.wpml becomes r.wpml, in the record and in its source. The record stays in
    // first place, although r comes after q.
    QTest::newRow("records out of order") << replaced("p.wpml", "r.wpml");
    QTest::newRow("record of no page") << replaced("page=\"q.wpml\"", "page=\"\"");
    // The module is taken from its place and put before the end of each record, so the second
    // record gains one as well. What remains for the first is the same requests in another order.
    QTest::newRow("requests in another order")
        << replaced("<module name=\"DYNMENU\"/>\n", "")
               .replace("</record>", "<module name=\"DYNMENU\"/>\n    </record>");
    QTest::newRow("' in a value") << replaced("x y", "x'y");
    QTest::newRow("blank before />") << replaced("\"/>", "\" />");
    // Page inputs are written together with page records. Here there are none, so the save drops
    // the line and the file has to be replaced.
    QTest::newRow("inputs without records")
        << stateFile("p", {{"a.html", "1"}})
               .replace("</synchro_status>", "  <page_inputs val=\"i\"/>\n</synchro_status>");
}

void tst_SynchronizationStatus::keptStateSavedInItsForm()
{
    // A state kept whole is saved in the form the program writes, whatever form its file had:
    // only a file in that very form is left as it is.
    QFETCH(QByteArray, data);
    QTemporaryDir dir;
    const QString path = dir.filePath(WebSiteSynchronizationStatus::fileName);
    QVERIFY(TestFiles::writeFile(path, data));
    StateReading reading(path);
    WebSiteSynchronizationStatus state;
    // The outcome is not checked, as some of the rows are refused. The state is saved after those
    // too, and the file must then hold exactly what the state gives.
    reading.takeInto(state);
    keepWhole(state);
    QVERIFY(state.saveToFile(path));
    QCOMPARE(TestFiles::readFile(path), state.toBytes());
}

namespace {

// Whether the bytes are those a save of what they hold, kept whole, writes.
bool writtenAsTheyStand(const QByteArray &data)
{
    WebSiteSynchronizationStatus state;
    state.loadFromData(data);
    // Needed before the bytes are made: loaded elements are unmarked and would be left out, so
    // hardly a state would equal its own file.
    keepWhole(state);
    return state.toBytes() == data;
}

// Bytes the reader of the written form takes, which it must then know when they stand as
// written: printable ASCII without references.
bool inQuickForm(const QByteArray &data)
{
    // Tabs and carriage returns fall below the range, and the bytes of accented characters fall
    // outside it whether char is signed or not. The line feed is the one control character
    // allowed.
    return std::all_of(data.cbegin(), data.cend(),
                       [](char c) { return (c >= 0x20 && c <= 0x7e && c != '&') || c == '\n'; });
}

} // namespace

void tst_SynchronizationStatus::writtenFormKnownAsRead_data()
{
    keptStateSavedInItsForm_data();
    const QByteArray written = writtenState();
    const auto replaced = [&](const char *before, const char *after) {
        return QByteArray(written).replace(before, after);
    };
    QTest::newRow("blank line") << replaced("</OBJECT>\n", "</OBJECT>\n\n");
    // A single blank too many or too few leaves the content the same, but the bytes are not those
    // a save would write. The reader has to notice it while it reads.
    QTest::newRow("indented one more") << replaced("\n    <OBJECT>", "\n     <OBJECT>");
    QTest::newRow("indented one less") << replaced("\n      <id ", "\n     <id ");
    QTest::newRow("two blanks between attributes") << replaced("\" id=\"", "\"  id=\"");
    QTest::newRow("no line break at the end") << written.chopped(1);
    QTest::newRow("two line breaks at the end") << written + "\n";
    QTest::newRow("> in a value") << replaced("x y", "x>y");
    QTest::newRow("search index as 1") << replaced("search_index=\"true\"", "search_index=\"1\"");
    QTest::newRow("source after a module")
        << replaced("<source name=\"m.wtml\" id=\"11:1.2:3.4:6\"/>\n", "")
               .replace("<module name=\"DYNMENU\"/>\n",
                        "<module name=\"DYNMENU\"/>\n      <source name=\"m.wtml\" "
                        "id=\"11:1.2:3.4:6\"/>\n");
    QTest::newRow("claim before a file")
        << replaced("<claim name=\"p.html\"/>\n", "")
               .replace("<file name=\"p.html\"/>", "<claim name=\"p.html\"/>\n      <file "
                                                   "name=\"p.html\"/>");
    QTest::newRow("empty record list")
        << stateFile("p", {{"a.html", "1"}})
               .replace("</synchro_status>", "  <page_inputs val=\"i\"/>\n  <page_sources>\n  "
                                             "</page_sources>\n</synchro_status>");
    // Takes the line of inputs out and puts it back behind the records: each line is as the writer
    // makes it, just not in its place.
    QTest::newRow("records before inputs")
        << QByteArray(written)
               .replace("  <page_inputs val=\"9.1|id|tag|publication\"/>\n", "")
               .replace("</page_sources>\n",
                        "</page_sources>\n  <page_inputs val=\"9.1|id|tag|publication\"/>\n");
}

void tst_SynchronizationStatus::writtenFormKnownAsRead()
{
    // A state's bytes are known to stand as its writing gives them exactly when they do: then a
    // pass that keeps the state whole leaves its file without writing it again to compare.
    QFETCH(QByteArray, data);
    WebSiteSynchronizationStatus state;
    state.loadFromData(data);
    // Being known as written must mean that it is so, without exception, since the file is then
    // left alone. The other way round there is an allowance: bytes with accents or references may
    // stand as written and not be known, which costs a comparison but no wrong file.
    if (state.isLoadedAsWritten())
        QVERIFY(writtenAsTheyStand(data));
    else
        QVERIFY(!writtenAsTheyStand(data) || !inQuickForm(data));
}

void tst_SynchronizationStatus::writtenFormKnownOnRandomStates()
{
    // Random states as a pass writes them, then with a byte inserted, removed or replaced, or
    // their lists shuffled: the written form is known as the writing gives it.
    const QByteArray marks(" \n\t\"'<>/=ax");
    int known = 0;
    for (quint32 seed = 1; seed <= 600; ++seed) {
        QRandomGenerator random(seed);
        WebSiteSynchronizationStatus written;
        fillRandomState(random, written);
        QByteArray data = written.toBytes();
        switch (random.bounded(5)) {
        case 0:
            break;
        case 1:
            data.insert(random.bounded(int(data.size())), marks.at(random.bounded(marks.size())));
            break;
        case 2:
            data.remove(random.bounded(int(data.size())), 1);
            break;
        case 3:
            // The drawn byte may be the one already there. The data is then unchanged and still in
            // the written form, so the expected answer is computed from the bytes and not from the
            // case.
            data[random.bounded(int(data.size()))] = marks.at(random.bounded(marks.size()));
            break;
        default:
            // A state without elements or without records comes back from the shuffling untouched
            // and remains in the written form.
            data = random.bounded(2) == 0
                       ? shuffledBlocks(random, data, "synchro_elements", "    <OBJECT>")
                       : shuffledBlocks(random, data, "page_sources", "    <record ");
            break;
        }
        WebSiteSynchronizationStatus state;
        state.loadFromData(data);
        const bool asWritten = writtenAsTheyStand(data);
        // Stricter than writtenFormKnownAsRead(): the two sides have to be equal, so written bytes
        // within the plain range must be known and others must not. The names and ids drawn here
        // are plain ASCII without an ampersand, so this asks nothing the reader does not promise.
        QVERIFY2(state.isLoadedAsWritten() == (asWritten && inQuickForm(data)),
                 qPrintable(QString("seed %1").arg(seed)));
        known += asWritten ? 1 : 0;
    }
    // The walk holds states in the written form as well as others.
    QVERIFY(known > 100 && known < 500);
}

VELLORIA_TEST_GUILESS_MAIN(tst_SynchronizationStatus)
#include "tst_SynchronizationStatus.moc"
