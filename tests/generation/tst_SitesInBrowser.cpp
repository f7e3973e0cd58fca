#include "GenSiteDriver.h"
#include "HeadlessBrowser.h"
#include "HtmlChecker.h"
#include "LoopbackPeer.h"
#include "TestFiles.h"
#include "TestMain.h"
#include "core/util/FileSystemUtil.h"

#include <algorithm>
#include <memory>
#include <vector>

#include <QDir>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTest>

namespace {

// What the checker reports on every generated page that the stored page format implies.
struct AcceptedMessage
{
    const char *text;
    const char *reason;
};

const AcceptedMessage acceptedMessages[] = {
    {"Almost standards mode doctype",
     "pages are written as XHTML 1.0 Transitional, the doctype of the stored page format"},
    {"X-UA-Compatible",
     "the meta that asks Internet Explorer for the rendering the site's settings choose"},
};

bool accepted(const QString &message)
{
    for (const AcceptedMessage &accepted : acceptedMessages) {
        if (message.contains(QLatin1String(accepted.text)))
            return true;
    }
    return false;
}

// The requests of a page load that the site's server answered with "not found", but for the
// icon that the browser asks for by itself (pages name an icon only when the site has one).
QStringList notFound(const QString &serverLog)
{
    static const QRegularExpression request(QStringLiteral("\"GET (\\S+) HTTP/[0-9.]+\" 404 "));
    QStringList paths;
    auto it = request.globalMatch(serverLog);
    while (it.hasNext()) {
        const QString path = it.next().captured(1);
        if (path != QLatin1String("/favicon.ico"))
            paths.append(path);
    }
    return paths;
}

// A site of the table: the fixture, generated for the preview or for publication, with the exit
// code the driver ends with and the files its pages ask for in vain.
struct SiteRow
{
    const char *name;
    const char *fixture;
    bool preview;
    int exitCode;
    QStringList missingFiles;
};

const QList<SiteRow> &siteRows()
{
    // The older site names a picture by a path outside its image folder: the driver reports the
    // picture as failed, and the page that shows it asks for it in vain.
    const QStringList failedPicture{"/pic0.png?v="};
    static const QList<SiteRow> rows{
        {"every family, publication", "generation/families", false, 0, {}},
        {"shop, catalogue on a master, publication", "shop/stock_site", false, 0, {}},
        {"older site, publication", "legacy/site", false, 1, failedPicture},
        {"every family, preview", "generation/families", true, 0, {}},
        {"shop, catalogue on a master, preview", "shop/stock_site", true, 0, {}},
        {"older site, preview", "legacy/site", true, 1, failedPicture},
    };
    return rows;
}

} // namespace

namespace BrowsedSites {

// A site of the table as the driver generated it.
struct GeneratedSite
{
    bool copied = false;
    GenSiteDriver::Run generation;
    QString work;
    // Its pages, by name.
    QStringList pages;
};

} // namespace BrowsedSites

using BrowsedSites::GeneratedSite;

// The sites that the generation driver writes, loaded from a loopback server in headless Chromium
// and read by the HTML checker: the fixture holding a component of every family and the fixture
// sites, generated for publication and for the preview.
class tst_SitesInBrowser : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void generatedSites_data();
    void generatedSites();
    void siteIcon();

private:
    QTemporaryDir m_dir;
    // The sites of the table, all generated first: the checker, whose start takes longer than
    // its reading, then reads all their pages at once.
    QList<GeneratedSite> m_sites;
    bool m_checked = false;
    QStringList m_checkerMessages;
    QString m_checkerError;
};

void tst_SitesInBrowser::initTestCase()
{
    if (!HeadlessBrowser::isAvailable())
        QSKIP(qPrintable(HeadlessBrowser::program() + " is missing (tools/setup.sh installs it)"));
    const QString checker = HtmlChecker::missing();
    if (!checker.isEmpty())
        QSKIP(qPrintable(checker));
    QVERIFY(m_dir.isValid());
    // Each row judges its own site's copy and generation.
    QStringList pages;
    for (int row = 0; row < siteRows().size(); ++row) {
        const SiteRow &wanted = siteRows().at(row);
        GeneratedSite made;
        const QString site = m_dir.filePath(QStringLiteral("site%1").arg(row));
        made.work = m_dir.filePath(QStringLiteral("$distant%1").arg(row));
        made.copied = FileSystemUtil::copyFolder(
            VELLORIA_FIXTURES_DIR "/" + QLatin1String(wanted.fixture), site);
        if (made.copied) {
            QStringList arguments{site, made.work};
            if (wanted.preview)
                arguments << "--preview";
            made.generation = GenSiteDriver::run(arguments);
        }
        for (const QString &name : QDir(made.work).entryList({"*.html"}, QDir::Files, QDir::Name))
            made.pages.append(QDir(made.work).filePath(name));
        pages += made.pages;
        m_sites.append(made);
    }
    m_checked = HtmlChecker::errors(pages, &m_checkerMessages, &m_checkerError);
    m_checkerMessages.removeIf(accepted);
}

void tst_SitesInBrowser::generatedSites_data()
{
    QTest::addColumn<int>("row");
    for (int row = 0; row < siteRows().size(); ++row)
        QTest::newRow(siteRows().at(row).name) << row;
}

void tst_SitesInBrowser::generatedSites()
{
    QFETCH(int, row);
    const SiteRow &wanted = siteRows().at(row);
    const GeneratedSite &made = m_sites.at(row);
    const QStringList &missingFiles = wanted.missingFiles;
    const QString &work = made.work;
    const QStringList &pages = made.pages;
    QTemporaryDir dir;

    QVERIFY(made.copied);
    QVERIFY2(made.generation.exitCode == wanted.exitCode,
             qPrintable(made.generation.out + made.generation.err));
    QVERIFY(!pages.isEmpty());
    // None of these sites has an icon: no page names one.
    for (const QString &page : pages)
        QVERIFY2(!TestFiles::readFile(page).contains("rel=\"shortcut icon\""), qPrintable(page));

    // The checker's messages on this site's pages; one that names no page of any site is
    // every site's.
    QVERIFY2(m_checked, qPrintable(m_checkerError));
    QStringList messages;
    for (const QString &message : m_checkerMessages) {
        const auto names = [&message](const GeneratedSite &site) {
            return message.contains(site.work + QLatin1Char('/'));
        };
        if (names(made) || std::none_of(m_sites.cbegin(), m_sites.cend(), names))
            messages.append(message);
    }
    QVERIFY2(messages.isEmpty(), qPrintable(messages.join('\n')));

    // One page at a time, so that each request of the server's log belongs to its page.
    LoopbackPeer server;
    QVERIFY2(server.startHttpServer(work), qPrintable(server.output()));
    server.readOutput();
    for (const QString &page : pages) {
        const QString name = QFileInfo(page).fileName();
        HeadlessBrowser::PageRun run(
            QStringLiteral("http://127.0.0.1:%1/%2").arg(server.port()).arg(name),
            dir.filePath("chromium"), 3000);
        run.setLoopbackOnly();
        run.start();
        QVERIFY2(run.waitForFinished(120000), qPrintable(name + ": " + run.messages()));
        // Errors and uncaught exceptions of the page's scripts come through the console.
        const QStringList console = run.console();
        QVERIFY2(console.isEmpty(), qPrintable(name + ":\n" + console.join('\n')));
        QStringList missing = notFound(server.readOutput());
        for (const QString &expected : missingFiles)
            missing.removeAll(expected);
        QVERIFY2(missing.isEmpty(), qPrintable(name + ": not found:\n" + missing.join('\n')));
    }
}

void tst_SitesInBrowser::siteIcon()
{
    // The site's icon made from a picture of the site: the home page names it, and the browser
    // finds it where the page says.
    QTemporaryDir dir;
    const QString site = dir.filePath("site");
    const QString work = dir.filePath("$distant");
    QVERIFY(FileSystemUtil::copyFolder(VELLORIA_FIXTURES_DIR "/generation/families", site));
    QByteArray project = TestFiles::readFile(site + "/web_project.xml");
    QVERIFY(project.contains("<general_settings>\n"));
    project.replace("<general_settings>\n", "<general_settings>\n"
                                            "<img_favicon>\n"
                                            "  <type val=\"1\"/>\n"
                                            "  <sync_mod val=\"icon1\"/>\n"
                                            "  <sync_pub val=\"\"/>\n"
                                            "  <ref val=\"pic.png\"/>\n"
                                            "  <prefered_pub_format val=\"ICO\"/>\n"
                                            "</img_favicon>\n");
    QVERIFY(TestFiles::writeFile(site + "/web_project.xml", project));
    const GenSiteDriver::Run generation = GenSiteDriver::run({site, work});
    QVERIFY2(generation.exitCode == 0, qPrintable(generation.out + generation.err));
    static const QRegularExpression icon(
        QStringLiteral("<link rel=\"shortcut icon\" href=\"(favicon\\.ico\\?v=[^\"]+)\" />"));
    const QRegularExpressionMatch named
        = icon.match(QString::fromUtf8(TestFiles::readFile(work + "/index.html")));
    QVERIFY(named.hasMatch());

    LoopbackPeer server;
    QVERIFY2(server.startHttpServer(work), qPrintable(server.output()));
    HeadlessBrowser::PageRun run(
        QStringLiteral("http://127.0.0.1:%1/index.html").arg(server.port()),
        dir.filePath("chromium"), 3000);
    run.setLoopbackOnly();
    run.start();
    QVERIFY2(run.waitForFinished(120000), qPrintable(run.messages()));
    const QString log = server.readOutput();
    QVERIFY2(log.contains("\"GET /" + named.captured(1) + " HTTP/1.1\" 200 "), qPrintable(log));
    QVERIFY2(!log.contains("\" 404 "), qPrintable(log));
}

VELLORIA_TEST_GUILESS_MAIN(tst_SitesInBrowser)
#include "tst_SitesInBrowser.moc"
