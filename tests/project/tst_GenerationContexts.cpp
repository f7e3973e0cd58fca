/*
 * Covers how a page is put together and written: text and reserved parts are collected in a page
 * context, modules are passed up to a shared global context, and variables and position markers
 * are resolved on the way. A page reaches its file either through open() and close(), or through
 * writeLater() and PageFileQueue, with CR LF line ends and UTF-8. Failures are provoked with real
 * means such as file size limits, hard links, threads and a forked child, so the tests need a
 * POSIX system. The files lie under one temporary folder, where the tests keep to names of their
 * own. The last test opens a finished page in a browser.
 */
#include "ComponentTestClasses.h"
#include "HeadlessBrowser.h"
#include "TestMain.h"
#include "project/ComponentPlacement.h"
#include "project/GlobalHTMLGenerationContext.h"
#include "project/WebPageData.h"
#include "project/WebProject.h"

#include <QDir>
#include <QMutex>
#include <QRandomGenerator>
#include <QRegularExpression>
#include <QSemaphore>
#include <QTemporaryDir>
#include <QTest>

#include <cerrno>
#include <csignal>
#include <sys/resource.h>
#include <sys/wait.h>
#include <thread>
#include <unistd.h>

// The private slots are run as tests, with initTestCase() first. A page context may be built with
// a null global context, which many of these tests do when modules and project do not matter.
class tst_GenerationContexts : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void moduleSets();
    void pageText();
    void outputDisabled();
    void pageFile();
    void pageFileBytes_data();
    void pageFileBytes();
    void pageFileBytesAsQtEncodesThem();
    void closeFailureKeepsEarlierPage_data();
    void closeFailureKeepsEarlierPage();
    void openFailure();
    void pageFileQueue();
    void pageFileQueueHeldUp();
    void queuedPageFailure();
    void contextsWithoutPass();
    void relatedPagesOfOneWriting();
    void elementContext();
    void expandVariables_data();
    void expandVariables();
    void resolveMacro_data();
    void resolveMacro();
    void pageMarkers_data();
    void pageMarkers();
    void placement();
    void pageInBrowser();

private:
    // The folder is deleted with its content when the test object is destroyed. A forked child
    // holds a copy of this object, so it must leave through _exit() and never return into the test
    // run.
    QTemporaryDir m_dir;
};

namespace {

// A file that cannot be opened gives a text of its own rather than empty bytes, so a missing page
// is not mistaken for an empty one, which is a valid result in pageFileBytes().
QByteArray readAll(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("<unreadable>");
}

// The file is closed when the function ends, so its bytes are there for the caller's next step.
// QVERIFY leaves only this helper: on failure the test is marked as failed but the caller goes on.
void writeFile(const QString &path, const QByteArray &bytes)
{
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write(bytes);
}

} // namespace

void tst_GenerationContexts::initTestCase()
{
    QVERIFY(m_dir.isValid());
    registerComponentTestClasses();
}

void tst_GenerationContexts::moduleSets()
{
    GlobalHTMLGenerationContext global(nullptr, nullptr);
    PageHTMLGenerationContext first(&global, "a.wpml");
    PageHTMLGenerationContext second(&global, "b.wpml");
    // Both pages name DIALOG, which the global list must hold once. The lists come out sorted, not
    // in the order of adding.
    first.addModule("FORM");
    first.addModule("DIALOG");
    second.addModule("FANCYBOX");
    second.addModule("DIALOG");
    // An empty name is dropped, so a caller can pass on what a component answers without testing
    // it.
    second.addNonEmptyModule(QString());
    second.addNonEmptyModule("TestBoxData");
    QCOMPARE(first.modules(), QStringList({"DIALOG", "FORM"}));
    QVERIFY(second.hasModule("TestBoxData"));
    // Modules go up to the global context but not across to the other page.
    QVERIFY(!second.hasModule("FORM"));
    QCOMPARE(global.requiredModules(), QStringList({"DIALOG", "FANCYBOX", "FORM", "TestBoxData"}));
    QVERIFY(!global.isSearchIndexRequested());
    global.setSearchIndexRequested(true);
    QVERIFY(global.isSearchIndexRequested());
}

void tst_GenerationContexts::pageText()
{
    // Parts of the head are filled once the body is written; text of the site that reads like
    // the writer's own placeholders stays as it is.
    PageHTMLGenerationContext page(nullptr, "index.wpml");
    page.append("<head>");
    // appendPart() reserves an empty place at this point of the text and returns its number. Until
    // it is filled, the place adds nothing to the output.
    const int style = page.appendPart();
    const int unfilled = page.appendPart();
    const int scripts = page.appendPart();
    page.append("</head><body>$CSS_DECLARATION$ $HEAD_DECLARATION$ \u00e9t\u00e9</body>");
    QCOMPARE(page.output(), QStringLiteral("<head></head><body>$CSS_DECLARATION$ "
                                           "$HEAD_DECLARATION$ \u00e9t\u00e9</body>"));
    // The scripts are filled before the style, yet come out after it: the place counts, not the
    // order of filling.
    page.fillPart(scripts, "<script/>\n");
    page.fillPart(style, "<style>$HEAD_DECLARATION$</style>\n");
    // Numbers that were never given out are ignored, and the part left unfilled does not show in
    // the output.
    page.fillPart(unfilled + 10, "lost");
    page.fillPart(-1, "lost");
    QCOMPARE(page.output(), QStringLiteral("<head><style>$HEAD_DECLARATION$</style>\n<script/>\n"
                                           "</head><body>$CSS_DECLARATION$ $HEAD_DECLARATION$ "
                                           "\u00e9t\u00e9</body>"));
    page.addCss("a{}");
    page.addCssFile("form.css");
    QCOMPARE(page.css(), QStringLiteral("a{}"));
    QCOMPARE(page.cssFiles(), QStringList({"form.css"}));
}

void tst_GenerationContexts::outputDisabled()
{
    // An unchanged page writes nothing, yet its modules count for the site.
    const QString path = m_dir.filePath("disabled/page.html");
    GlobalHTMLGenerationContext global(nullptr, nullptr);
    PageHTMLGenerationContext page(&global, "index.wpml");
    // This has to be set before open(), which otherwise would start on the file.
    page.setOutputEnabled(false);
    page.addModule("TestBoxData");
    QCOMPARE(global.requiredModules(), QStringList({"TestBoxData"}));
    // open() answers false here, but that is no failure: the name is remembered and close() below
    // succeeds. A caller must not take this false alone for an error.
    QVERIFY(!page.open(path));
    QCOMPARE(page.fileName(), path);
    page.append("text");
    // With output off the part number is -1, which fillPart() ignores, so the code that writes a
    // page can run unchanged.
    QCOMPARE(page.appendPart(), -1);
    page.fillPart(0, "other");
    page.fillPart(-1, "other");
    QVERIFY(page.output().isEmpty());
    QVERIFY(page.close());
    QVERIFY(!QFileInfo::exists(path));
}

void tst_GenerationContexts::pageFile()
{
    const QString path = m_dir.filePath("new/folder/page.html");
    {
        PageHTMLGenerationContext page(nullptr, "index.wpml");
        // Text from before open() does not get into the file: the expected bytes hold only the
        // paragraph.
        page.append("stale");
        QVERIFY(page.open(path));
        page.append(QStringLiteral("<p>\u00e9t\u00e9</p>"));
        QVERIFY(page.close());
        // Closing again does nothing and still succeeds.
        QVERIFY(page.close());
    }
    QCOMPARE(readAll(path), QByteArray("<p>\xc3\xa9t\xc3\xa9</p>"));

    // A pass that stops before closing leaves the earlier page.
    {
        // The inner block ends the life of the page without close(), as an early return in a pass
        // would.
        PageHTMLGenerationContext page(nullptr, "index.wpml");
        QVERIFY(page.open(path));
        page.append("half a page");
    }
    QCOMPARE(readAll(path), QByteArray("<p>\xc3\xa9t\xc3\xa9</p>"));

    // One that stops before closing a new page leaves no page.
    const QString newPath = m_dir.filePath("new/folder/other.html");
    {
        PageHTMLGenerationContext page(nullptr, "index.wpml");
        QVERIFY(page.open(newPath));
        page.append("half a page");
    }
    QVERIFY(!QFileInfo::exists(newPath));

    // Writing the page again replaces it whole, with no temporary file left beside it.
    {
        PageHTMLGenerationContext page(nullptr, "index.wpml");
        QVERIFY(page.open(path));
        page.append("<p>again</p>");
        QVERIFY(page.close());
    }
    QCOMPARE(readAll(path), QByteArray("<p>again</p>"));
    // Only page.html is there, which also shows again that the abandoned other.html never
    // appeared.
    QCOMPARE(QDir(m_dir.filePath("new/folder")).entryList(QDir::Files), QStringList({"page.html"}));
}

void tst_GenerationContexts::pageFileBytes_data()
{
    // The page text in pieces: even ones appended, odd ones parts filled later.
    QTest::addColumn<QStringList>("pieces");
    QTest::addColumn<QByteArray>("bytes");
    QTest::newRow("empty") << QStringList{} << QByteArray();
    // Each line feed gains a carriage return, also at the start of the text and where two follow
    // each other.
    QTest::newRow("line feeds") << QStringList{"\na\nb\n\n"} << QByteArray("\r\na\r\nb\r\n\r\n");
    // A line feed that already follows a carriage return gets no second one, and a carriage return
    // on its own stays as it is.
    QTest::newRow("already CR LF and lone CR")
        << QStringList{"a\r\nb\rc\r\r\n"} << QByteArray("a\r\nb\rc\r\r\n");
    QTest::newRow("parts") << QStringList{"<head>\n", "<style/>\n", "</head>\n", "<script/>",
                                          "<body>\n"}
                           << QByteArray("<head>\r\n<style/>\r\n</head>\r\n<script/><body>\r\n");
    // The pieces join to "a", CR, LF, "b", CR, LF. The writer has to remember a carriage return
    // over the edge of a piece, and even over an empty part, or it would write CR CR LF.
    QTest::newRow("carriage return before a part")
        << QStringList{"a\r", "\nb", "\r", "", "\n"} << QByteArray("a\r\nb\r\n");
    QTest::newRow("empty parts at the ends")
        << QStringList{"", "", "x\n", ""} << QByteArray("x\r\n");
    QTest::newRow("non-ascii") << QStringList{QStringLiteral("\u00e9\n"),
                                              QString::fromUcs4(U"\U0001F600\n"),
                                              QStringLiteral("\u20ac")}
                               << QByteArray("\xc3\xa9\r\n\xf0\x9f\x98\x80\r\n\xe2\x82\xac");
    // Half of a surrogate pair has no UTF-8 form and is written as one question mark.
    QTest::newRow("lone surrogate")
        << QStringList{QString(QChar(0xd800)) + "\n"} << QByteArray("?\r\n");
    QTest::newRow("all line feeds") << QStringList{"\n\n", "\n"} << QByteArray("\r\n\r\n\r\n");
    // Each piece is encoded on its own: halves of a pair apart are each invalid, as is a half
    // at a line's end or at the very end.
    QTest::newRow("surrogate pair split by a part")
        << QStringList{QString(QChar(0xd83d)), QString(QChar(0xde00)) + "\n"}
        << QByteArray("??\r\n");
    QTest::newRow("surrogates at line ends and the end")
        << QStringList{QString(QChar(0xdc00)) + "a\n" + QChar(0xd83d) + "\r\n" + QChar(0xd83d)}
        << QByteArray("?a\r\n?\r\n?");
    // Runs longer than the sixteen units encoded at a time, broken by what needs a look of its own.
    QTest::newRow("long runs")
        << QStringList{QStringLiteral("0123456789abcdef\n0123456\n89abcdef\u00e9"
                                      "0123456789\r\n01234567"),
                       QStringLiteral("\n0123456789abcdef") + QChar(0xd800) + "0123456789"}
        << QByteArray("0123456789abcdef\r\n0123456\r\n89abcdef\xc3\xa9"
                      "0123456789\r\n01234567\r\n0123456789abcdef?0123456789");
    // Each of these characters is two units in the string and four bytes in the file, so positions
    // in the text and in the output drift apart along the line.
    QTest::newRow("pairs across several lines")
        << QStringList{QString::fromUcs4(U"\U0001F600\n\U0001F600\U0001F600\n\n\U0001F600"),
                       QString::fromUcs4(U"\u00e9\r\n")}
        << QByteArray("\xf0\x9f\x98\x80\r\n\xf0\x9f\x98\x80\xf0\x9f\x98\x80\r\n\r\n"
                      "\xf0\x9f\x98\x80\xc3\xa9\r\n");
}

// Writes a page of the pieces, the even ones appended and the odd ones as parts filled once
// every piece is in.
static bool writePieces(const QString &path, const QStringList &pieces)
{
    PageHTMLGenerationContext page(nullptr, "index.wpml");
    if (!page.open(path))
        return false;
    // The part numbers are kept beside their texts and filled only after the loop. The text on
    // both sides of a part is then already there, so line ends that meet at its edges can only be
    // settled when the page is written.
    QList<std::pair<int, QString>> parts;
    for (qsizetype i = 0; i < pieces.size(); ++i) {
        if (i % 2 == 0)
            page.append(pieces.at(i));
        else
            parts.append({page.appendPart(), pieces.at(i)});
    }
    for (const auto &[part, text] : std::as_const(parts))
        page.fillPart(part, text);
    // The file is complete only after this, so its result is the answer of the whole function.
    return page.close();
}

void tst_GenerationContexts::pageFileBytes()
{
    QFETCH(QStringList, pieces);
    QFETCH(QByteArray, bytes);
    const QString path = m_dir.filePath("bytes/page.html");
    QVERIFY(writePieces(path, pieces));
    QCOMPARE(readAll(path), bytes);
}

// The page's own encoder against Qt's: seeded random texts of ASCII runs of every length around
// the sixteen units taken at a time, line ends of both kinds, tabs, two- to four-byte characters,
// written as pieces and as parts filled later, give the bytes of Qt's UTF-8 with CR LF line ends.
void tst_GenerationContexts::pageFileBytesAsQtEncodesThem()
{
    const QString path = m_dir.filePath("bytes/random.html");
    const QStringList others{"\n",
                             "\r\n",
                             "\t",
                             QStringLiteral("\u00e9"),
                             QStringLiteral("\u20ac"),
                             QString::fromUcs4(U"\U0001F600")};
    // The seed fixes the whole text, so a failure can be repeated from the seed in the message.
    for (quint32 seed = 1; seed <= 300; ++seed) {
        QRandomGenerator random(seed);
        QStringList pieces;
        // The upper bounds are not included: one to five pieces, each of up to eleven tokens, with
        // runs of one to thirty-nine printable ASCII characters.
        const int pieceCount = random.bounded(1, 6);
        for (int i = 0; i < pieceCount; ++i) {
            QString piece;
            for (int token = random.bounded(0, 12); token > 0; --token) {
                // About one token in three is a line end, a tab or a character beyond ASCII. These
                // break the runs at ever different places.
                if (random.bounded(3) == 0) {
                    piece += others.at(random.bounded(int(others.size())));
                    continue;
                }
                for (int length = random.bounded(1, 40); length > 0; --length)
                    piece += QChar(char16_t(random.bounded(0x20, 0x7f)));
            }
            pieces.append(piece);
        }
        QByteArray expected = pieces.join(QString()).toUtf8();
        // CR LF is first reduced to a line feed, then all line feeds are widened. Widening alone
        // would turn CR LF into CR CR LF.
        expected.replace("\r\n", "\n").replace("\n", "\r\n");

        QVERIFY(writePieces(path, pieces));
        QVERIFY2(readAll(path) == expected, qPrintable(QStringLiteral("seed %1").arg(seed)));
    }
}

void tst_GenerationContexts::closeFailureKeepsEarlierPage_data()
{
    QTest::addColumn<QByteArray>("earlier");
    // Killed once the page is written to, before it is closed, rather than failing to write.
    QTest::addColumn<bool>("killed");
    const QByteArray earlier("<html>earlier page</html>");
    QTest::newRow("earlier page") << earlier << false;
    QTest::newRow("new page") << QByteArray() << false;
    QTest::newRow("killed over an earlier page") << earlier << true;
    QTest::newRow("killed writing a new page") << QByteArray() << true;
}

void tst_GenerationContexts::closeFailureKeepsEarlierPage()
{
    QFETCH(QByteArray, earlier);
    QFETCH(bool, killed);
    // The row's name is part of the folder's name, so a row never finds files that another one
    // left.
    const QString folder
        = m_dir.filePath(QStringLiteral("limited-%1").arg(QTest::currentDataTag()));
    const QString path = folder + "/page.html";
    QDir().mkpath(folder);
    if (!earlier.isEmpty())
        writeFile(path, earlier);

    // The child may write no file larger than 4 KiB, and is told so by a failed write rather
    // than killed.
    const pid_t child = fork();
    QVERIFY(child >= 0);
    if (child == 0) {
        // Going over the limit sends SIGXFSZ, which ends a process by default. With the signal
        // ignored, the write fails with EFBIG instead, and that is the error the page has to
        // report.
        signal(SIGXFSZ, SIG_IGN);
        const rlimit limit{4096, 4096};
        setrlimit(RLIMIT_FSIZE, &limit);
        PageHTMLGenerationContext page(nullptr, "index.wpml");
        if (!page.open(path))
            _exit(2);
        // 20000 bytes are well over the limit of 4096, so the page cannot be written in full.
        page.append(QString(20000, QLatin1Char('x')));
        // SIGKILL cannot be caught: no destructor and no clean-up runs. That nothing is left
        // behind must therefore come from the way the file is made, not from tidying up later.
        if (killed)
            raise(SIGKILL);
        const bool closed = page.close();
        // The message names the cause the system gave.
        const bool named = page.errorString().contains(qt_error_string(EFBIG));
        // The exit code tells the parent what happened: 0 for a close that wrongly succeeded, 1
        // for the expected failure naming the cause, 3 for no message, 4 for a message without the
        // cause. An open() that failed gave 2 above.
        _exit(closed ? 0 : (page.errorString().isEmpty() ? 3 : (named ? 1 : 4)));
    }
    int status = 0;
    // The status means something only once waitpid() has returned this child, so that is checked
    // before it is taken apart.
    QCOMPARE(waitpid(child, &status, 0), child);
    if (killed) {
        QVERIFY(WIFSIGNALED(status));
    } else {
        QVERIFY(WIFEXITED(status));
        QCOMPARE(WEXITSTATUS(status), 1);
    }
    // Neither a part of the page nor a temporary file is left.
    const QDir::Filters files = QDir::Files | QDir::Hidden;
    if (earlier.isEmpty()) {
        QCOMPARE(QDir(folder).entryList(files), QStringList());
    } else {
        QCOMPARE(readAll(path), earlier);
        QCOMPARE(QDir(folder).entryList(files), QStringList({"page.html"}));
    }
}

void tst_GenerationContexts::openFailure()
{
    const QString blocker = m_dir.filePath("blocker");
    writeFile(blocker, "a file, not a folder");
    PageHTMLGenerationContext page(nullptr, "index.wpml");
    // The parent of the page is a plain file, so no folder can be made there and the opening must
    // fail.
    QVERIFY(!page.open(blocker + "/page.html"));
    QVERIFY(!page.errorString().isEmpty());
    // After a failed open() the page goes on as one without a file: text is collected, and close()
    // succeeds because there is nothing to write.
    page.append("kept in memory");
    QCOMPARE(page.output(), QStringLiteral("kept in memory"));
    QVERIFY(page.close());
    QCOMPARE(readAll(blocker), QByteArray("a file, not a folder"));
}

void tst_GenerationContexts::pageFileQueue()
{
    // Threads give the queue files at once, each rewriting one page of its own several times and
    // writing others beside; one page stands over a file linked under another name. Once the
    // threads are done, every file holds its last bytes, none is left half written or under a
    // temporary name, and the linked file kept its bytes.
    const QString folder = m_dir.filePath("queued/");
    QVERIFY(QDir().mkpath(folder));
    writeFile(folder + "linked.html", "the earlier page");
    // A hard link gives the same file a second name. Writing into the file would change both
    // names; putting a new file in place of "linked.html" leaves "elsewhere.html" with the earlier
    // bytes.
    QVERIFY(::link(QFile::encodeName(folder + "linked.html").constData(),
                   QFile::encodeName(folder + "elsewhere.html").constData())
            == 0);
    PageFileQueue queue;
    QMutex failuresMutex;
    QStringList failures;
    // The queue may call this from any of the threads, so the list is guarded by a mutex.
    const auto failed = [&](const QString &reason) {
        const QMutexLocker lock(&failuresMutex);
        failures.append(reason);
    };
    constexpr int threads = 8;
    constexpr int pages = 40;
    std::vector<std::thread> writers;
    for (int t = 0; t < threads; ++t) {
        // The thread number is captured by value because the loop changes it. The rest is captured
        // by reference, which holds because the threads are joined before these variables go.
        writers.emplace_back([&, t] {
            for (int i = 0; i < pages; ++i) {
                const QByteArray bytes = QByteArray::number(t) + '-' + QByteArray::number(i);
                // Rewriting one path many times tests the order: thread 7 must leave "7-39" in its
                // own file, never an earlier number.
                queue.write(folder + QStringLiteral("own%1.html").arg(t), bytes, failed);
                // The text is repeated a thousand times, about four thousand bytes at most, so
                // that a page cut short would show.
                queue.write(folder + QStringLiteral("p%1-%2.html").arg(t).arg(i),
                            bytes.repeated(1000), failed);
            }
            if (t == 0)
                queue.write(folder + "linked.html", "the new page", failed);
        });
    }
    // The files may be read only after this: a page can wait for another thread that is still
    // writing, and none waits once they have all come back.
    for (std::thread &writer : writers)
        writer.join();
    QCOMPARE(failures, QStringList());
    for (int t = 0; t < threads; ++t) {
        QCOMPARE(readAll(folder + QStringLiteral("own%1.html").arg(t)),
                 QByteArray::number(t) + '-' + QByteArray::number(pages - 1));
        for (int i = 0; i < pages; ++i) {
            const QByteArray bytes = QByteArray::number(t) + '-' + QByteArray::number(i);
            QCOMPARE(readAll(folder + QStringLiteral("p%1-%2.html").arg(t).arg(i)),
                     bytes.repeated(1000));
        }
    }
    QCOMPARE(readAll(folder + "linked.html"), QByteArray("the new page"));
    QCOMPARE(readAll(folder + "elsewhere.html"), QByteArray("the earlier page"));
    // Eight threads with forty pages and one file of their own make 328 files; the linked page and
    // its other name bring them to 330.
    QCOMPARE(QDir(folder).entryList(QDir::Files).size(), threads * (pages + 1) + 2);
    QCOMPARE(QDir(folder).entryList({"*.part"}, QDir::Files), QStringList());
}

namespace {

// A writer that holds up its first file until let go, as a writer descheduled on a loaded machine.
QSemaphore heldUpStarted;
// The test releases this one to let the writer go on, while heldUpStarted tells the test that the
// writer has begun.
QSemaphore heldUpReleased;
// Counts the calls in the whole process, so only the very first one is held up. The counter is
// atomic because several threads may write.
std::atomic<int> heldUpCalls{0};

// Stands in for the queue's usual writer. The first call reports that it has started and then
// blocks before touching the file; later calls go straight on to PageFile::write().
bool heldUpWrite(const QString &path, const QByteArray &bytes, QString *reason)
{
    if (heldUpCalls++ == 0) {
        heldUpStarted.release();
        heldUpReleased.acquire();
    }
    return PageFile::write(path, bytes, reason);
}

} // namespace

void tst_GenerationContexts::pageFileQueueHeldUp()
{
    // While the writer of a lane is held up, the pages given to that lane wait in it up to a
    // bound, past which their threads write them: a pass's memory does not grow with a late
    // writer. A page of the path being written waits all the same, and comes out last.
    const QString folder = m_dir.filePath("held-up/");
    QVERIFY(QDir().mkpath(folder));
    PageFileQueue queue;
    const auto failed = [](const QString &reason) {
        QFAIL(qPrintable(reason));
    };
    std::thread holder(
        [&] { queue.write(folder + "first.html", "first, held up", failed, &heldUpWrite); });
    // Waits up to ten seconds for the writer to be inside its first file. Without this, the pages
    // below might be given to a lane that is not yet held up.
    QVERIFY(heldUpStarted.tryAcquire(1, 10000));
    constexpr int pages = 200;
    for (int i = 0; i < pages; ++i)
        queue.write(folder + QStringLiteral("p%1.html").arg(i), QByteArray::number(i), failed);
    // Written at once by this thread, the page would be there first, and the held-up writer would
    // then put its older bytes over it. So it has to wait, even with the lane at its bound.
    queue.write(folder + "first.html", "first, again", failed);
    // At most a lane's bound of pages waits: the others are there already.
    const int written = int(QDir(folder).entryList({"p*.html"}, QDir::Files).size());
    // Of 200 pages at most 16 may be missing, so at least 184 must already be there.
    QVERIFY2(written >= pages - 16, qPrintable(QString::number(written)));
    // At least one page must have waited, or the test would not have reached the held-up lane at
    // all.
    QVERIFY(written < pages);
    // This must come before join(), which would otherwise wait forever for a writer that waits for
    // this signal.
    heldUpReleased.release();
    holder.join();
    // No page is given to the queue after the release, so those that waited must have been written
    // by the time the holder ended.
    for (int i = 0; i < pages; ++i)
        QCOMPARE(readAll(folder + QStringLiteral("p%1.html").arg(i)), QByteArray::number(i));
    QCOMPARE(readAll(folder + "first.html"), QByteArray("first, again"));
}

void tst_GenerationContexts::queuedPageFailure()
{
    // A page whose file cannot be made is told, once, with the system's reason; the pages after
    // it are written all the same. Without a pass's queue, the page is written at once.
    const QString blocker = m_dir.filePath("queue-blocker");
    writeFile(blocker, "a file, not a folder");
    GlobalHTMLGenerationContext global(nullptr, nullptr);
    QStringList reasons;
    // The first path lies below a plain file and fails, the second can be written: one failure
    // must not stop the page after it.
    for (const QString &path : {blocker + "/page.html", m_dir.filePath("after-blocker.html")}) {
        PageHTMLGenerationContext page(&global, "index.wpml");
        page.append("<p>page</p>\n");
        page.writeLater(path, [&](const QString &reason) { reasons.append(reason); });
    }
    QCOMPARE(reasons.size(), 1);
    QVERIFY2(reasons.constFirst().contains(qt_error_string(ENOTDIR)),
             qPrintable(reasons.join(' ')));
    // The file is read while the global context still exists, so the page does not have to wait
    // for the end of it.
    QCOMPARE(readAll(m_dir.filePath("after-blocker.html")), QByteArray("<p>page</p>\r\n"));
    QCOMPARE(readAll(blocker), QByteArray("a file, not a folder"));

    PageHTMLGenerationContext alone(nullptr, "index.wpml");
    alone.append("alone\n");
    alone.writeLater(m_dir.filePath("alone.html"),
                     [&](const QString &reason) { reasons.append(reason); });
    // Read while the context is still alive: without a global context nothing puts the writing
    // off.
    QCOMPARE(readAll(m_dir.filePath("alone.html")), QByteArray("alone\r\n"));
    QCOMPARE(reasons.size(), 1);
}

void tst_GenerationContexts::relatedPagesOfOneWriting()
{
    // Two sites whose pages name masters of the same name: within one page's writing each page
    // finds its own site's master, a footer missing at first is found once it exists, and the
    // pages found are forgotten with the writing.
    WebProject sites[2];
    // Holds the pages as the sites themselves keep them, fetched by name after saving, and not the
    // local objects that end with each turn of the loop.
    WebPageData *pages[2] = {};
    for (int i = 0; i < 2; ++i) {
        const QString folder = m_dir.filePath(QStringLiteral("related%1").arg(i));
        QVERIFY(QDir().mkpath(folder));
        QVERIFY(sites[i].open(folder, true));
        WebPageData master(&sites[i], QStringLiteral("m.wtml"));
        QVERIFY(master.save());
        WebPageData page(&sites[i], QStringLiteral("p.wpml"));
        page.pageProperties().setTemplateName(QStringLiteral("m.wtml"));
        // The footer is named but no file of that name exists yet; it is made further down, during
        // the writing.
        page.pageProperties().setPageFooter(QStringLiteral("f.wpml"));
        QVERIFY(page.save());
        pages[i] = sites[i].page(QStringLiteral("p.wpml"));
        QVERIFY(pages[i]);
    }
    QVERIFY(!RelatedPageMemo::current());
    {
        // Being alive is what makes the memo the current one, so it has to be a named object that
        // lasts for the whole block.
        const RelatedPageMemo writing;
        QCOMPARE(RelatedPageMemo::current(), &writing);
        WebPageData *first = pages[0]->templatePage();
        WebPageData *second = pages[1]->templatePage();
        // Both masters are called "m.wtml". A memo that went by the name alone would hand the
        // first site's master to the second.
        QVERIFY(first && second && first != second);
        QCOMPARE(first, sites[0].page(QStringLiteral("m.wtml")));
        QCOMPARE(second, sites[1].page(QStringLiteral("m.wtml")));
        QCOMPARE(pages[0]->templatePage(), first);
        // Nothing is found yet, and this answer must not be remembered, since the same call has to
        // succeed once the footer is saved.
        QVERIFY(!pages[0]->footerPage());
        WebPageData footer(&sites[0], QStringLiteral("f.wpml"));
        QVERIFY(footer.save());
        WebPageData *found = pages[0]->footerPage();
        QVERIFY(found);
        QCOMPARE(found->fileName(), QStringLiteral("f.wpml"));
        {
            // Memos can be nested: the inner one takes over and, when it ends, gives the place
            // back to the outer one rather than leaving none.
            const RelatedPageMemo inner;
            QCOMPARE(RelatedPageMemo::current(), &inner);
        }
        QCOMPARE(RelatedPageMemo::current(), &writing);
    }
    QVERIFY(!RelatedPageMemo::current());
    // Read again after the writing, the master is the one the site now holds.
    QVERIFY(sites[0].removeCachedPage(QStringLiteral("m.wtml")));
    WebPageData *again = pages[0]->templatePage();
    QVERIFY(again);
    QCOMPARE(again, sites[0].page(QStringLiteral("m.wtml")));
}

void tst_GenerationContexts::contextsWithoutPass()
{
    WebProject project;
    GlobalHTMLGenerationContext global(&project, nullptr);
    QCOMPARE(global.project(), &project);
    QVERIFY(!global.generator());
    QVERIFY(!global.isPreview());

    PageHTMLGenerationContext page(&global, "index.wpml");
    QCOMPARE(page.global(), &global);
    // The project comes from the global context; the page context was not given one itself.
    QCOMPARE(page.project(), &project);
    QVERIFY(!page.isPreview());

    PageHTMLGenerationContext alone(nullptr, "links");
    // Without a global context the questions that go through it answer null or false instead of
    // failing.
    QVERIFY(!alone.generator());
    QVERIFY(!alone.project());
    QVERIFY(!alone.isPreview());
    QCOMPARE(alone.offset(), QPoint(0, 0));
    QVERIFY(alone.isOutputEnabled());
    QVERIFY(!alone.isProtected());
}

void tst_GenerationContexts::elementContext()
{
    WebProject current;
    // The current project is shared by the whole process. It is set back to null at the end
    // because the object it points to is local to this test.
    WebProject::setCurrentProject(&current);
    // Without a page the context stands for the editor: it takes the current project and keeps the
    // CSS itself.
    HTMLElementTemplateContext editor;
    QVERIFY(editor.isEditorRendering());
    QVERIFY(!editor.isPreview());
    QVERIFY(editor.pageName().isEmpty());
    QCOMPARE(editor.project(), &current);
    QVERIFY(!editor.pageContext());
    editor.addCss("p{}");
    QCOMPARE(editor.css(), QStringLiteral("p{}"));

    WebProject project;
    GlobalHTMLGenerationContext global(&project, nullptr);
    PageHTMLGenerationContext page(&global, "index.wpml");
    page.setLanguages("fr", "fr-url");
    page.setSiteLanguage("fr-site");
    page.setOffset(QPoint(3, 4));
    HTMLElementTemplateContext element(&page);
    QVERIFY(!element.isEditorRendering());
    QCOMPARE(element.language(), QStringLiteral("fr"));
    QCOMPARE(element.urlLanguage(), QStringLiteral("fr-url"));
    QCOMPARE(element.siteLanguage(), QStringLiteral("fr-site"));
    QCOMPARE(element.pageName(), QStringLiteral("index.wpml"));
    QCOMPARE(element.offset(), QPoint(3, 4));
    // A context made for a page takes the page's project, although another one is still set as
    // current.
    QCOMPARE(element.project(), &project);
    QCOMPARE(element.pageContext(), &page);
    // There is no generator behind this page, so the login has no source and stays empty.
    QVERIFY(element.ftpLogin().isEmpty());
    element.addCss("a{}");
    element.addCss("b{}");
    // CSS added through the element goes to the page, in the order it was added, and the element
    // reads it back from there.
    QCOMPARE(page.css(), QStringLiteral("a{}b{}"));
    QCOMPARE(element.css(), QStringLiteral("a{}b{}"));
    WebProject::setCurrentProject(nullptr);
}

void tst_GenerationContexts::expandVariables_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("expanded");
    QTest::newRow("both language forms") << "/$tlvx.LANG/x?l=$vq_var.LANG"
                                         << "/de/x?l=de";
    // The page has no login to give, so the variable is replaced by nothing and does not stay in
    // the text.
    QTest::newRow("login") << "ftp://$tlvx.FTP_LOGIN@host"
                           << "ftp://@host";
    QTest::newRow("other case stays") << "$TLVX.LANG $Vq_var.lang"
                                      << "$TLVX.LANG $Vq_var.lang";
    QTest::newRow("nothing to do") << "plain"
                                   << "plain";
}

void tst_GenerationContexts::expandVariables()
{
    QFETCH(QString, text);
    QFETCH(QString, expanded);
    PageHTMLGenerationContext page(nullptr, "index.wpml");
    page.setLanguages("de", "de");
    HTMLElementTemplateContext element(&page);
    // The text is changed in place, which is why the row's input is compared afterwards.
    element.expandVariables(text);
    QCOMPARE(text, expanded);
}

void tst_GenerationContexts::resolveMacro_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("html");
    QTest::addColumn<int>("value");
    QTest::addColumn<bool>("byValue");
    QTest::addColumn<QString>("resolved");
    // A marker has the form "#_NAME_(number)#". Not by value, the given value is added to the
    // number, here 12 + 0, and markers of other names are left alone.
    QTest::newRow("x") << "VQ_POSITIONX"
                       << "left:#_VQ_POSITIONX_(12)#px;top:#_VQ_POSITIONY_(-3)#px" << 0 << false
                       << "left:12px;top:#_VQ_POSITIONY_(-3)#px";
    QTest::newRow("y negative") << "VQ_POSITIONY"
                                << "left:12px;top:#_VQ_POSITIONY_(-3)#px" << 0 << false
                                << "left:12px;top:-3px";
    // By value, the number in the marker is dropped: 4 gives way to 10004 and is not added to it.
    QTest::newRow("z by value") << "VQ_ZINDEX"
                                << "z-index:#_VQ_ZINDEX_(4)#;" << 10004 << true << "z-index:10004;";
    QTest::newRow("sum") << "VQ_POSITIONX"
                         << "#_VQ_POSITIONX_(-5)#" << 10 << false << "5";
    QTest::newRow("leading zeros") << "VQ_POSITIONX"
                                   << "#_VQ_POSITIONX_(007)#" << 0 << false << "7";
    // The sum is written with six significant digits, so from seven digits on it turns into the
    // exponent form and loses its last digits.
    QTest::newRow("seven digits") << "VQ_POSITIONX"
                                  << "#_VQ_POSITIONX_(1234567)#" << 0 << false << "1.23457e+06";
    // Only digits with an optional minus sign make a marker; anything else between the brackets
    // leaves it as text.
    QTest::newRow("plus and decimal stay")
        << "VQ_POSITIONX"
        << "#_VQ_POSITIONX_(+12)# #_VQ_POSITIONX_(1.5)#" << 0 << false
        << "#_VQ_POSITIONX_(+12)# #_VQ_POSITIONX_(1.5)#";
    QTest::newRow("repeated") << "VQ_ROTATION"
                              << "a#_VQ_ROTATION_(90)#b#_VQ_ROTATION_(90)#c" << 0 << false
                              << "a90b90c";
    QTest::newRow("two numbers") << "VQ_ZINDEX"
                                 << "#_VQ_ZINDEX_(1)#,#_VQ_ZINDEX_(2)#" << 7 << true << "7,7";
    QTest::newRow("case of the name") << "VQ_ZINDEX"
                                      << "#_vq_zindex_(1)#" << 7 << true << "#_vq_zindex_(1)#";
}

void tst_GenerationContexts::resolveMacro()
{
    QFETCH(QString, name);
    QFETCH(QString, html);
    QFETCH(int, value);
    QFETCH(bool, byValue);
    QFETCH(QString, resolved);
    HTMLElementTemplateContext::resolveMacro(name, html, value, byValue);
    QCOMPARE(html, resolved);
}

void tst_GenerationContexts::pageMarkers_data()
{
    QTest::addColumn<QString>("html");
    QTest::addColumn<QString>("resolved");
    // The texts are read as UTF-8 so that the accented letter in the first row arrives as one
    // character.
    const auto row = [](const char *name, const char *html, const char *resolved) {
        QTest::newRow(name) << QString::fromUtf8(html) << QString::fromUtf8(resolved);
    };
    row("none", "<p>caf\u00e9</p>", "<p>caf\u00e9</p>");
    row("empty", "", "");
    row("style",
        "z-index:#_VQ_ZINDEX_(3)#;left:#_VQ_POSITIONX_(12)#px;top:#_VQ_POSITIONY_(-3)#px;"
        "rotate(#_VQ_ROTATION_(90)#deg)",
        "z-index:10005;left:12px;top:-3px;rotate(90deg)");
    row("at both ends", "#_VQ_POSITIONX_(1)#-#_VQ_POSITIONY_(2)#", "1-2");
    row("touching", "#_VQ_POSITIONX_(1)##_VQ_POSITIONY_(2)#", "12");
    // The middle hash closes the first marker and opens the second. Positions are resolved before
    // the z value, so the second marker takes the hash and the first is left unclosed.
    row("sharing a hash", "#_VQ_ZINDEX_(1)#_VQ_POSITIONX_(2)#", "#_VQ_ZINDEX_(1)2");
    // The inner marker becomes 4, which only then makes the outer one valid. This works because x
    // is resolved before y, and a single reading of the text has to give the same.
    row("made by another", "#_VQ_POSITIONY_(#_VQ_POSITIONX_(4)#)#", "4");
    row("unmade by another", "#_VQ_ZINDEX_(#_VQ_POSITIONX_(4)#)#", "10005");
    row("minus zero", "#_VQ_POSITIONX_(-0)#", "0");
    row("zeros", "#_VQ_POSITIONY_(000)# #_VQ_POSITIONY_(-007)#", "0 -7");
    row("six and seven digits", "#_VQ_POSITIONX_(999999)# #_VQ_POSITIONX_(-1234567)#",
        "999999 -1.23457e+06");
    // The number is not used for the z value, so seven digits cause no exponent form here.
    row("z keeps no number", "#_VQ_ZINDEX_(-1234567)#", "10005");
    row("decimal rotation stays", "#_VQ_ROTATION_(12.5)# #_VQ_POSITIONX_(3)#",
        "#_VQ_ROTATION_(12.5)# 3");
    row("no digits", "#_VQ_POSITIONX_()# #_VQ_POSITIONX_(-)# #_VQ_POSITIONY_(5)#",
        "#_VQ_POSITIONX_()# #_VQ_POSITIONX_(-)# 5");
    row("unclosed", "#_VQ_POSITIONX_(5)", "#_VQ_POSITIONX_(5)");
    row("other names", "A_VQ_B #_VQ_OTHER_(1)# #_vq_zindex_(1)# #_VQ_ZINDEX_(1)#",
        "A_VQ_B #_VQ_OTHER_(1)# #_vq_zindex_(1)# 10005");
    row("stem at the start", "_VQ_ZINDEX_(1)#", "_VQ_ZINDEX_(1)#");
    // The text ends inside what could be a marker, and the reader must neither run past the end
    // nor drop these characters.
    row("stem cut by the end", "#_VQ_ZINDEX_(1)# #_VQ", "10005 #_VQ");
    row("part of a stem at the end", "#_VQ_ZINDEX_(1)##_V", "10005#_V");
}

// The page writer reads a component's text once; what it writes is what resolving one marker
// name after the other writes.
void tst_GenerationContexts::pageMarkers()
{
    QFETCH(QString, html);
    QFETCH(QString, resolved);
    QString sequential = html;
    // The order x, y, z, rotation is part of the result: the rows with shared or nested markers
    // come out differently in another order. The single-pass functions below are held to it.
    HTMLElementTemplateContext::resolveMacro("VQ_POSITIONX", sequential, 0, false);
    HTMLElementTemplateContext::resolveMacro("VQ_POSITIONY", sequential, 0, false);
    HTMLElementTemplateContext::resolveMacro("VQ_ZINDEX", sequential, 10005, true);
    HTMLElementTemplateContext::resolveMacro("VQ_ROTATION", sequential, 0, false);
    QCOMPARE(sequential, resolved);

    QString inPlace = html;
    HTMLElementTemplateContext::resolvePageMarkers(inPlace, 10005);
    QCOMPARE(inPlace, resolved);

    // The appending form starts with text already in the target, which must stay in front
    // untouched.
    QString appended = QStringLiteral("<body>");
    HTMLElementTemplateContext::appendResolvingPageMarkers(appended, html, 10005);
    QCOMPARE(appended, QStringLiteral("<body>") + resolved);

    PageHTMLGenerationContext page(nullptr, "index.wpml");
    page.append("<body>");
    // The same resolving, reached through the page itself: the text goes in by appendComponent()
    // and comes out without its markers.
    page.appendComponent(html, 10005);
    QCOMPARE(page.output(), QStringLiteral("<body>") + resolved);
}

void tst_GenerationContexts::placement()
{
    ComponentPlacement none;
    QVERIFY(!none.isValid());
    QVERIFY(!none.data());
    QVERIFY(none.rect().isNull());
    // An empty QRect starts at 0 with width 0, and right() is left + width - 1, hence -1.
    QCOMPARE(none.rect().right(), -1);

    TestBoxData box;
    ComponentPlacement placed(&box, QRect(1, 2, 3, 4), 10005);
    QVERIFY(placed.isValid());
    // The placement hands back the very component it was given, so it points to it and the
    // component has to live as long as the placement is used.
    QCOMPARE(placed.data(), &box);
    QCOMPARE(placed.z(), 10005);
    placed.invalidate();
    QVERIFY(!placed.isValid());
}

// A page assembled as the page writer does, opened by a real browser, which reports where the
// rotated component landed.
void tst_GenerationContexts::pageInBrowser()
{
    // Without the browser the test fails instead of being skipped, so a machine that lacks it does
    // not look as if the layout had been checked.
    QVERIFY2(HeadlessBrowser::isAvailable(),
             "headless Chromium (Debian package chromium) is not installed");

    TestBoxData box;
    box.geometry().setPos(QPoint(10, 20));
    box.setSize(QSize(100, 50));
    box.geometry().setRot(90);
    box.geometry().setZ(3);
    box.background().setBackgroundColor(QColor(200, 30, 30));

    const QString path = m_dir.filePath("site/index.html");
    GlobalHTMLGenerationContext global(nullptr, nullptr);
    PageHTMLGenerationContext page(&global, "index.wpml");
    QVERIFY(page.open(path));
    page.append("<!DOCTYPE html>\n<html><head>");
    // The head is left open at two places, because the CSS of the page is known only once its
    // components are written.
    const int style = page.appendPart();
    const int head = page.appendPart();
    page.append("</head>\n<body>");
    // This adds the component's HTML to the page and its CSS to the page's css(). The z value
    // passed here is the one that must appear in the text, as checked below.
    box.writeIntoPage(&page, 10003);
    const QString id = box.htmlElementId();
    // The script stands after the component, since it runs as soon as it is read and has to find
    // the element. It writes the measured rectangle into the page, where the test can pick it out
    // of the DOM text.
    page.append(
        QStringLiteral("<script>var r = document.getElementById('%1').getBoundingClientRect();"
                       "var out = document.createElement('pre'); out.id = 'rect';"
                       "out.textContent = [r.left, r.top, r.width, r.height].join(' ');"
                       "document.body.appendChild(out);</script></body></html>\n")
            .arg(id));
    // Called only after writeIntoPage(), when css() is complete. The margin is set to 0 so that
    // the measured position is the component's own.
    page.fillPart(style, "<style>body{margin:0}" + page.css() + "</style>");
    page.fillPart(head, "<meta charset=\"utf-8\">");
    QVERIFY(!page.output().contains("#_VQ_"));
    QVERIFY(page.output().contains("z-index:10003;"));
    QVERIFY(page.close());

    HeadlessBrowser::PageRun browser(QUrl::fromLocalFile(path).toString(),
                                     m_dir.filePath("profile"));
    browser.start();
    QVERIFY(browser.waitForFinished(120000));
    const QString dom = browser.dom();
    // The numbers may have a fraction, a minus sign or a negative exponent, as turning a box can
    // leave tiny rounding remainders.
    const QRegularExpression rect(QStringLiteral("<pre id=\"rect\">([-\\d.e]+) ([-\\d.e]+) "
                                                 "([-\\d.e]+) ([-\\d.e]+)</pre>"));
    const QRegularExpressionMatch match = rect.match(dom);
    QVERIFY2(match.hasMatch(), qPrintable(dom + browser.messages()));
    // A box of 100 by 50 turned by 90 degrees measures 50 by 100, and its corner must still lie at
    // 10, 20. Turned about its centre at 60, 45 without any correction, it would start at 35, -5.
    const QList<double> expected{10, 20, 50, 100};
    // Group 0 is the whole match, so the four numbers are groups 1 to 4. One pixel of difference
    // is allowed for rounding.
    for (int i = 0; i < 4; ++i)
        QVERIFY2(qAbs(match.captured(i + 1).toDouble() - expected.at(i)) <= 1,
                 qPrintable(match.captured(0)));
}

VELLORIA_TEST_GUILESS_MAIN(tst_GenerationContexts)
#include "tst_GenerationContexts.moc"
