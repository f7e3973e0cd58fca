/*
 * Does the slow work once, before the tests: it assembles a site in a temporary folder, serves it,
 * loads the fixture pages in parallel and keeps each page's output together with the server's
 * request log. The browser tests then only read these stored results, so they can run in any order
 * and cost almost nothing, and they skip themselves where no browser is available. The tests of
 * class parameters and password hashes take another path: they evaluate the core script in a
 * QJSEngine and call its functions directly, so they run without a browser. Most tests are tables
 * of rows that compare exact text.
 */
#include "HeadlessBrowser.h"
#include "LoopbackPeer.h"
#include "TestMain.h"
#include "core/util/FileSystemUtil.h"

#include <QDir>
#include <QFile>
#include <QImage>
#include <QJSEngine>
#include <QMap>
#include <QProcess>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTest>
#include <QUrl>

#include <algorithm>
#include <memory>

// The site's own scripts (velloria_core.js, velloria_tools.js, velloria_dialog.js) with the real
// third-party libraries of the application data, in headless Chromium: fixture pages written as
// the page writer writes them, served over loopback HTTP, act like a visitor from a probe and
// write what they see; pages that a link opens elsewhere note their arrival in the server's log.
class tst_SiteScripts : public QObject
{
    Q_OBJECT

private slots:
    // Qt Test calls this slot once before the tests. If a check in it fails, the tests do not run,
    // so they may rely on the site folder and, with a browser, on a finished run for each fixture
    // page.
    void initTestCase();

    // Qt Test pairs each slot with the slot of the same name ending in _data, and calls the test
    // once for each row made there.
    void classParameters_data();
    void classParameters();
    void passwordHash_data();
    void passwordHash();

    void consoleClean_data();
    void consoleClean();
    void linkClicks_data();
    void linkClicks();
    void pageBehaviour_data();
    void pageBehaviour();
    void lightbox();
    void motion();
    void settingsScriptRequests_data();
    void settingsScriptRequests();

private:
    // The site is a subfolder of the temporary folder, so the browser profiles, which lie beside
    // it, are not among the served files.
    QString siteFolder() const { return m_dir.filePath(QStringLiteral("site")); }
    // Gives an empty string for a page that was not started. It looks up with find because
    // operator[] would insert an entry and cannot be used in a const method.
    QString output(const QString &page) const
    {
        const auto run = m_runs.find(page);
        return run == m_runs.end() ? QString() : run->second->output();
    }
    QString serverLog() const { return m_log; }
    // The value that a page's probe wrote under name.
    QString value(const QString &page, const QString &name) const;
    QJSValue evaluateCore();

    // Members are destroyed in reverse order, so the page runs go first, then the server, and last
    // the folder that both of them use. Keep the folder declared ahead of them.
    QTemporaryDir m_dir;
    LoopbackPeer m_server;
    // Keyed by the page's file name as in fixturePages(). A std::map, because QMap needs values
    // that can be copied and a unique_ptr can only be moved.
    std::map<QString, std::unique_ptr<HeadlessBrowser::PageRun>> m_runs;
    // Filled at the end of initTestCase() and already percent-decoded, so tests search it for
    // plain blanks. It stays empty when there is no browser.
    QString m_log;
    // One engine for the rows of both script tests: globals set by one row are still there in the
    // next, so a test must set what it reads.
    QJSEngine m_engine;
};

namespace {

// Pages and the page time their probes need.
const QList<QPair<QString, int>> &fixturePages()
{
    // A page added here is loaded by initTestCase() and gets its own consoleClean() row without
    // further changes. The number goes to the page run as its budget.
    static const QList<QPair<QString, int>> pages
        = {{"core.html", 0},         {"clicks.html", 0},       {"looks.html", 5000},
           {"lightbox.html", 14000}, {"protected.html", 5000}, {"construction.html", 3000}};
    return pages;
}

bool writePicture(const QString &path, const QSize &size, const QColor &color)
{
    // The format has no alpha channel, so the pictures are opaque; save() picks the file type from
    // the suffix of the path. A false result makes the caller's QVERIFY fail.
    QImage image(size, QImage::Format_RGB32);
    image.fill(color);
    return image.save(path);
}

} // namespace

// The order matters: the files must be complete before the server starts, the server must have a
// port before the page addresses can be built, and the log is read only after the last page has
// finished.
void tst_SiteScripts::initTestCase()
{
    QVERIFY(m_dir.isValid());
    // Both copies go into the same folder, so that fixture pages can reach the site's scripts by
    // relative addresses. The fixtures must be there before the loop below copies arrived.html.
    QVERIFY(FileSystemUtil::copyFolder(QStringLiteral(VELLORIA_SITE_RESOURCES_DIR), siteFolder()));
    QVERIFY(FileSystemUtil::copyFolder(QStringLiteral(VELLORIA_FIXTURES_DIR "/sitescripts"),
                                       siteFolder()));
    // The pages that links open: each notes where and how it arrived.
    for (const char *target : {"p2.html", "p.html", "p_en.html", "a b.html"})
        QVERIFY(QFile::copy(siteFolder() + "/arrived.html", siteFolder() + "/" + target));
    // Sizes matter where a test computes with them: a picture 100 pixels wide, like bg.png,
    // centred in a window of 1200 starts at (1200 - 100) / 2 = 550, the value that the row
    // "background centred" expects.
    const QDir site(siteFolder());
    QVERIFY(writePicture(site.filePath("pic.png"), {100, 60}, Qt::red));
    QVERIFY(writePicture(site.filePath("over.png"), {100, 60}, Qt::green));
    QVERIFY(writePicture(site.filePath("bg.png"), {100, 50}, Qt::blue));
    QVERIFY(writePicture(site.filePath("btn.png"), {16, 16}, Qt::white));
    QVERIFY(writePicture(site.filePath("btn-over.png"), {16, 16}, Qt::black));
    for (const char *big : {"big1.jpg", "big2.jpg", "big3.jpg", "big9.jpg"})
        QVERIFY(writePicture(site.filePath(big), {300, 200}, Qt::gray));

    // Installed ahead of the early return because the engine tests also run where there is no
    // browser. It gives scripts a console object, which a plain QJSEngine lacks.
    m_engine.installExtensions(QJSEngine::ConsoleExtension);
    if (!HeadlessBrowser::isAvailable())
        return;
    // Started only now that the files are in place; the port is read afterwards, when the server
    // has one.
    QVERIFY(m_server.startHttpServer(siteFolder()));
    const QString base = QStringLiteral("http://127.0.0.1:%1/").arg(m_server.port());
    // The pages load side by side, each with its own profile.
    for (const auto &[name, budget] : fixturePages()) {
        auto run = std::make_unique<HeadlessBrowser::PageRun>(
            base + name, m_dir.filePath("profile-" + name), budget);
        run->start();
        m_runs[name] = std::move(run);
    }
    // The macro keeps processing events while it waits, which the browser processes need to report
    // their end. The limit of 300000 ms, five minutes, covers the pages together, not each one.
    QTRY_VERIFY_WITH_TIMEOUT(std::all_of(m_runs.begin(), m_runs.end(),
                                         [](const auto &run) { return run.second->isFinished(); }),
                             300000);
    // The pages noted their last arrivals before their loads ended: the server has logged them
    // once it has logged a request sent after.
    QProcess marker;
    // The path need not exist and the reply is thrown away: what counts is the request line in the
    // server's log, which serves as an end mark.
    marker.start(QStringLiteral("curl"), {QStringLiteral("-s"), QStringLiteral("-o"),
                                          QStringLiteral("/dev/null"), base + "after-the-pages"});
    QVERIFY(marker.waitForFinished(30000));
    // That curl has finished does not mean that the log output has reached this process yet, hence
    // the second wait.
    QTRY_VERIFY_WITH_TIMEOUT(m_server.readOutput().contains(QLatin1String("GET /after-the-pages")),
                             30000);
    // Decoding turns the %20 of a request into a blank, so the expected arrivals can be written as
    // the pages noted them. It must come after the wait above, for the log is a copy that no
    // longer grows.
    m_log = QUrl::fromPercentEncoding(m_server.readOutput().toUtf8());
}

QString tst_SiteScripts::value(const QString &page, const QString &name) const
{
    // A probe writes one value to a line, as name=value, and the first matching line wins.
    const QStringList lines = output(page).split(QLatin1Char('\n'));
    for (const QString &line : lines) {
        // The equals sign belongs to the comparison, so a name does not match a longer one that
        // starts with it. For "background-x=200px" the name has 12 characters and the value starts
        // at 13. Later equals signs stay in the value, as in "true opacity=true".
        if (line.startsWith(name + QLatin1Char('=')))
            return line.mid(name.size() + 1);
    }
    // A missing value gives a text that no row expects, so the comparison fails and its message
    // shows everything the page wrote.
    return QStringLiteral("(no %1 in %2: %3)").arg(name, page, output(page));
}

QJSValue tst_SiteScripts::evaluateCore()
{
    // Reads the copy in the site folder, the same file that the pages load. It is evaluated anew
    // for each row, which replaces the definitions of the row before.
    QFile core(siteFolder() + QStringLiteral("/velloria_core.js"));
    if (!core.open(QIODevice::ReadOnly))
        return QJSValue();
    // What the page gives the script: no jQuery here, so it only defines its functions.
    m_engine.evaluate(QStringLiteral("var window = this; var navigator = {userAgent: ''};"
                                     "var document = {};"));
    // Making window the global object lets what the script attaches to window be found as a plain
    // name, such as vqSite. The file name is passed so that an error names the script and its
    // line.
    return m_engine.evaluate(QString::fromUtf8(core.readAll()), core.fileName());
}

void tst_SiteScripts::classParameters_data()
{
    // The expected text is JSON, so a row pins the order of the parameters as well as their names
    // and values.
    QTest::addColumn<QString>("classText");
    QTest::addColumn<QString>("kind");
    QTest::addColumn<QString>("expected");
    // The value of bg contains a pair of parentheses of its own and must end at its matching one,
    // not at the first. An empty img() still yields a key, with an empty value.
    QTest::newRow("colours with parentheses")
        << "vq-button-link param[bg(rgba(0,0,0,0.5) #ffffff) u(1) img() ]"
        << "param"
        << R"({"bg":"rgba(0,0,0,0.5) #ffffff","u":"1","img":""})";
    // The address stays percent-encoded, two blanks between parameters do no harm, and url is kept
    // apart from url_target.
    QTest::newRow("lightbox link") << "fancybox param[index(2) url(a%20b.html)  url_target(f1) ] "
                                   << "param"
                                   << R"({"index":"2","url":"a%20b.html","url_target":"f1"})";
    // One class text can hold two lists. This row and the next read the same kind of text from
    // both sides: "param_marquee" must not pick up grad, and "param" must not stop at the earlier
    // "param_marquee[".
    QTest::newRow("marquee beside a gradient")
        << "vq-textmarquee param_marquee[orientation(1) speed(10)] vq-bg-gradient "
           "param[grad(0 0 0 100 #ffffff #e0e0e0) ] "
        << "param_marquee"
        << R"({"orientation":"1","speed":"10"})";
    QTest::newRow("gradient beside a marquee")
        << "vq-textmarquee param_marquee[orientation(1) speed(10)] vq-bg-gradient "
           "param[grad(#ffffff) ] "
        << "param"
        << R"({"grad":"#ffffff"})";
    // Text that would be a statement if the list were run as script becomes part of a parameter's
    // name, and window.hit stays 0.
    QTest::newRow("script text stays text") << "vq-img param[over(x.png);window.hit=1;(1) ]"
                                            << "param"
                                            << R"({"over":"x.png",";window.hit=1;":"1"})";
    // Two parentheses open and one closes, so over has no end and the result is an empty object
    // rather than a cut value.
    QTest::newRow("unbalanced") << "vq-img param[over(a(b) ]"
                                << "param"
                                << "{}";
    QTest::newRow("none") << "vq-img vq-comp "
                          << "param"
                          << "{}";
}

void tst_SiteScripts::classParameters()
{
    QFETCH(QString, classText);
    QFETCH(QString, kind);
    QFETCH(QString, expected);
    const QJSValue loaded = evaluateCore();
    QVERIFY2(!loaded.isError(), qPrintable(loaded.toString()));
    // The texts are handed over as global properties instead of being pasted into the source, so
    // brackets and quotes in them need no escaping.
    m_engine.globalObject().setProperty(QStringLiteral("classText"), classText);
    m_engine.globalObject().setProperty(QStringLiteral("kind"), kind);
    const QJSValue result = m_engine.evaluate(
        QStringLiteral("window.hit = 0; JSON.stringify(vqSite.params("
                       "{getAttribute: function () { return classText; }}, kind))"));
    QVERIFY2(!result.isError(), qPrintable(result.toString()));
    QCOMPARE(result.toString(), expected);
    // Would be 1 if the text of the row "script text stays text" had been executed.
    QCOMPARE(m_engine.evaluate(QStringLiteral("window.hit")).toInt(), 0);
}

void tst_SiteScripts::passwordHash_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("hash");
    QTest::newRow("blank inside") << "|pa ss|"
                                  << "882b6949c3b9924bc06c441f38710a7f";
    // In Latin-1 this letter is the single byte E9; hashed as UTF-8 it would be the two bytes C3
    // A9 and give another result.
    QTest::newRow("Latin-1 letter") << "|\u00e9|"
                                    << "9d579b34179f7fc1d77988c2ae9b4f3f";
    // A character without a Latin-1 code is hashed as a question mark, which is why this row and
    // the next expect the same hash.
    QTest::newRow("above Latin-1") << "|\u20ac|"
                                   << "f4063ad5c0f9dc6ca377ad17df16ee7c";
    QTest::newRow("question mark") << "|?|"
                                   << "f4063ad5c0f9dc6ca377ad17df16ee7c";
    // MD5 works on blocks of 64 bytes and adds at least 9 bytes of padding: 100 + 9 = 109 needs a
    // second block, which the short texts above never reach.
    QTest::newRow("two blocks") << QString(100, QLatin1Char('a'))
                                << "36a92cc94a9e0fa21f625f8bfb007adf";
}

void tst_SiteScripts::passwordHash()
{
    QFETCH(QString, text);
    QFETCH(QString, hash);
    const QJSValue loaded = evaluateCore();
    QVERIFY2(!loaded.isError(), qPrintable(loaded.toString()));
    // Fetched as a function value and called from C++, so the text arrives as it is, with no
    // quoting. The call does not pass vqSite as this.
    const QJSValue md5 = m_engine.evaluate(QStringLiteral("vqSite.md5Latin1"));
    QCOMPARE(md5.call({text}).toString(), hash);
}

void tst_SiteScripts::consoleClean_data()
{
    QTest::addColumn<QString>("page");
    for (const auto &page : fixturePages())
        QTest::newRow(qPrintable(page.first)) << page.first;
}

void tst_SiteScripts::consoleClean()
{
    if (!HeadlessBrowser::isAvailable())
        QSKIP("no headless browser");
    QFETCH(QString, page);
    const HeadlessBrowser::PageRun &run = *m_runs.at(page);
    // Checked first because a page that never got as far as its probe could also have an empty
    // console and would pass unnoticed.
    QVERIFY2(!run.output().isEmpty(), qPrintable(run.dom() + run.messages()));
    const QStringList lines = run.console();
    QVERIFY2(lines.isEmpty(), qPrintable(lines.join('\n')));
}

void tst_SiteScripts::linkClicks_data()
{
    // The name ties a case together: it is the c= value in the address, and with "case-" before it
    // the name of the frame's window and of the probe's value.
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("arrival");
    QTest::addColumn<QString>("frame");
    // arrival: what the opened page noted (empty: no page opened); frame: what the clicked frame
    // shows afterwards.
    QTest::newRow("this window") << "here"
                                 << "arrived /p2.html?c=here name=case-here opener=null top=false"
                                 << "/p2.html?c=here";
    // A window of its own has top=true and no name, and the clicked frame stays on case.html. In
    // the row above, the page replaces the clicked frame and so keeps the name case-here.
    QTest::newRow("new window") << "blank"
                                << "arrived /p2.html?c=blank name= opener=null top=true"
                                << "/case.html?c=blank";
    QTest::newRow("named frame") << "frame"
                                 << "arrived /p2.html?c=frame name=f1 opener=null top=false"
                                 << "/case.html?c=frame";
    // An empty arrival means that no page may open; linkClicks() checks separately that the link's
    // script ran.
    QTest::newRow("script only") << "emptyurl"
                                 << ""
                                 << "/case.html?c=emptyurl";
    QTest::newRow("script says no") << "jsfalse"
                                    << ""
                                    << "/case.html?c=jsfalse";
    QTest::newRow("language en")
        << "lngen"
        << "arrived /p_en.html?c=lngen name=case-lngen opener=null top=false"
        << "/p_en.html?c=lngen";
    QTest::newRow("main language")
        << "lngnone"
        << "arrived /p.html?c=lngnone name=case-lngnone opener=null top=false"
        << "/p.html?c=lngnone";
}

void tst_SiteScripts::linkClicks()
{
    if (!HeadlessBrowser::isAvailable())
        QSKIP("no headless browser");
    QFETCH(QString, name);
    QFETCH(QString, arrival);
    QFETCH(QString, frame);
    // The blank after the name keeps a case from matching a longer name that begins the same way,
    // and excluding quotes keeps the match inside one logged request.
    const QRegularExpression noted("GET /note\\.txt\\?(arrived [^ ]+\\?c=" + name
                                   + " [^\"]*) HTTP");
    const QRegularExpressionMatch match = noted.match(serverLog());
    // Without a match the empty string is compared, which is what the script-only rows expect; for
    // the other rows it is a failure.
    QCOMPARE(match.hasMatch() ? match.captured(1) : QString(), arrival);
    QCOMPARE(value("clicks.html", "case-" + name), frame);
    // Without this, a link that did nothing at all would pass these two rows, for it opens no page
    // either.
    if (name == "emptyurl" || name == "jsfalse")
        QVERIFY2(serverLog().contains("GET /note.txt?js ran " + name), qPrintable(serverLog()));
}

void tst_SiteScripts::pageBehaviour_data()
{
    // The name is the key that the page's probe wrote, and the expected text must equal its value
    // exactly, blanks included.
    QTest::addColumn<QString>("page");
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("expected");
    // Core alone: what it defines, with and without the messages file.
    QTest::newRow("translator extended") << "core.html"
                                         << "kept"
                                         << "yes function";
    QTest::newRow("no messages") << "core.html"
                                 << "without"
                                 << "Close DE";
    QTest::newRow("messages") << "core.html"
                              << "with"
                              << "Fermer Allemagne Other";
    QTest::newRow("url suffix") << "core.html"
                                << "suffix"
                                << "true []";
    QTest::newRow("not IE") << "core.html"
                            << "msie"
                            << "false";
    QTest::newRow("lightbox stand-in") << "core.html"
                                       << "fancybox"
                                       << "true opacity=true";
    // Page values: an 800 pixels page centred in a window of 1200.
    QTest::newRow("background at page edge") << "looks.html"
                                             << "background-x"
                                             << "200px";
    QTest::newRow("background centred") << "lightbox.html"
                                        << "background-x"
                                        << "550px";
    QTest::newRow("page height") << "looks.html"
                                 << "min-height"
                                 << "400px";
    // Components.
    QTest::newRow("roll-over") << "looks.html"
                               << "over"
                               << "over.png?v=1";
    QTest::newRow("roll-over left") << "looks.html"
                                    << "out"
                                    << "pic.png?v=1";
    QTest::newRow("reflection") << "looks.html"
                                << "canvas"
                                << "100x20 at 200px,70px z 4 events none";
    QTest::newRow("button face") << "looks.html"
                                 << "face"
                                 << "rgb(255, 0, 0) 1px -webkit-gradient(linear, 0 12, 0 30, "
                                    "from(rgb(0, 0, 255)), to(rgb(0, 0, 128)))";
    QTest::newRow("button inner border") << "looks.html"
                                         << "inner"
                                         << "rgb(0, 255, 0)";
    QTest::newRow("button label") << "looks.html"
                                  << "label"
                                  << "rgb(255, 255, 0) underline";
    QTest::newRow("button picture") << "looks.html"
                                    << "picture"
                                    << "btn-over.png?v=1";
    QTest::newRow("button restored") << "looks.html"
                                     << "restored"
                                     << "true";
    // Protected pages: a wrong password, the right one, then the next protected page.
    QTest::newRow("form shown") << "protected.html"
                                << "form"
                                << "block";
    QTest::newRow("page hidden") << "protected.html"
                                 << "page"
                                 << "none";
    QTest::newRow("wrong password") << "protected.html"
                                    << "wrong"
                                    << "[] true none";
    QTest::newRow("right password") << "protected.html"
                                    << "right"
                                    << "[] none block";
    QTest::newRow("unlocked roll-over") << "protected.html"
                                        << "over"
                                        << "over.png?v=1";
    QTest::newRow("password not kept") << "protected.html"
                                       << "kept"
                                       << "false";
    // "navigate" is what browsers report as the type of an ordinary page load; after a reload it
    // would be "reload".
    QTest::newRow("no reload") << "protected.html"
                               << "reloaded"
                               << "navigate";
    QTest::newRow("second page open") << "protected.html"
                                      << "second"
                                      << "none block";
    // A page under construction, in French.
    QTest::newRow("construction notice") << "construction.html"
                                         << "dialog"
                                         << "Page en construction";
    QTest::newRow("dialog close button") << "construction.html"
                                         << "close"
                                         << "Fermer";
    QTest::newRow("dialog container") << "construction.html"
                                      << "inside"
                                      << "vq-dialog-container";
    QTest::newRow("escape closes") << "construction.html"
                                   << "escaped"
                                   << "true";
}

void tst_SiteScripts::pageBehaviour()
{
    if (!HeadlessBrowser::isAvailable())
        QSKIP("no headless browser");
    QFETCH(QString, page);
    QFETCH(QString, name);
    QFETCH(QString, expected);
    QCOMPARE(value(page, name), expected);
}

void tst_SiteScripts::lightbox()
{
    if (!HeadlessBrowser::isAvailable())
        QSKIP("no headless browser");
    // The link's script ran, then the lightbox opened at the clicked picture, whose index comes
    // first in its group "my group" although it is second in the document; the picture of the
    // group "my" stays out.
    QCOMPARE(value("lightbox.html", "clicked"), QStringLiteral("x y"));
    // The step "end" still shows big3, so going on at the last picture must not start the group
    // over at big1.
    const QList<QPair<QString, QString>> shown = {{"shown", "/big1.jpg?v=1"},
                                                  {"next", "/big2.jpg?v=1"},
                                                  {"third", "/big3.jpg?v=1"},
                                                  {"end", "/big3.jpg?v=1"},
                                                  {"back", "/big1.jpg?v=1"}};
    // Only the end of the address is compared, because the port in front of it is known only at
    // run time.
    for (const auto &[step, picture] : shown)
        QVERIFY2(value("lightbox.html", step).endsWith(picture),
                 qPrintable(step + ": " + output("lightbox.html")));
    // Stricter than not showing the picture: it must not even be requested. The check relies on
    // the log being complete, which the marker request in initTestCase() ensures.
    QVERIFY(!serverLog().contains("GET /big9.jpg"));
    // The title is text, and the picture's link opens its page in the frame f1.
    QCOMPARE(value("lightbox.html", "title"), QStringLiteral("T <b>"));
    // No bold element may exist: the <b> of the title has to appear as characters.
    QCOMPARE(value("lightbox.html", "bold"), QStringLiteral("0"));
    QCOMPARE(value("lightbox.html", "link"), QStringLiteral("Open image link"));
    // Still encoded, unlike the server's log, because this address comes from the page's probe.
    QCOMPARE(value("lightbox.html", "frame"), QStringLiteral("/a%20b.html"));
    QCOMPARE(value("lightbox.html", "box"), QStringLiteral("none"));
}

void tst_SiteScripts::motion()
{
    if (!HeadlessBrowser::isAvailable())
        QSKIP("no headless browser");
    // A marquee at 10 pixels a second, about 2 seconds of page time later: 20 pixels. The
    // marquee's timer catches up by steps on a busy machine, so the pace is checked within a
    // factor of two: a wrong unit (pixels a millisecond, or a step a frame) lies far outside.
    const QStringList marquee = value("looks.html", "marquee").split(' ');
    // Checked before the parts are read by index: a missing value comes as a longer text, and a
    // failed comparison leaves the function here.
    QCOMPARE(marquee.size(), 2);
    const double moved = marquee[0].toDouble();
    // The second part is the elapsed time in milliseconds: 2000 gives 10 * 2000 / 1000 = 20
    // pixels, and anything from 10 to 40 passes. The lower bound of 19 requires at least 1900 ms,
    // so a probe that measured too early cannot pass with tiny numbers.
    const double expected = 10 * marquee[1].toDouble() / 1000;
    QVERIFY2(expected >= 19 && moved >= expected / 2 && moved <= expected * 2,
             qPrintable(marquee.join(' ')));
    // The reflection fades from its top row down.
    const QStringList alpha = value("looks.html", "alpha").split('>');
    QCOMPARE(alpha.size(), 2);
    // Alpha values run from 0 to 255, so the top row must be clearly visible and the bottom one
    // nearly gone. Text that is no number reads as 0 and fails the first condition.
    QVERIFY2(alpha[0].toInt() > 100 && alpha[1].toInt() < 20, qPrintable(alpha.join('>')));
}

void tst_SiteScripts::settingsScriptRequests_data()
{
    QTest::addColumn<QString>("pattern");
    // The blank and HTTP right after k7 make this match only the address without a t parameter, so
    // the request of the next row cannot satisfy it.
    QTest::newRow("published") << R"(GET /vq_site_global_settings\.js\?v=k7 HTTP)";
    QTest::newRow("preview") << R"(GET /vq_site_global_settings\.js\?v=k7&t=\d+ HTTP)";
}

void tst_SiteScripts::settingsScriptRequests()
{
    if (!HeadlessBrowser::isAvailable())
        QSKIP("no headless browser");
    QFETCH(QString, pattern);
    // Both rows search the one log of the whole session, so it does not matter which page made the
    // request.
    QVERIFY2(QRegularExpression(pattern).match(serverLog()).hasMatch(), qPrintable(serverLog()));
}

// The class has Q_OBJECT and is defined in a .cpp file, so the generated moc code has to be
// included here, after the class definition.
VELLORIA_TEST_GUILESS_MAIN(tst_SiteScripts)
#include "tst_SiteScripts.moc"
