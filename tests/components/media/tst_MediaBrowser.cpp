/*
 * Generates small sites, serves them from a local HTTP server and opens them in a headless browser
 * to measure what a visitor would get. Each test saves a page with its components, runs the
 * generation, turns the generated page into a probe page and compares the values that the probe
 * script reports. For the maps a fake script takes the place of the provider's, reached by
 * pointing the API host at the local server. Without a headless browser the tests are skipped.
 */
#include "../../generation/GenerationTestSite.h"
#include "HeadlessBrowser.h"
#include "LoopbackPeer.h"
#include "SiteProgramFolder.h"
#include "TestEnvironment.h"
#include "TestMain.h"
#include "components/media/MediaXmlClasses.h"
#include "components/media/TlvxDataGoogleMap.h"
#include "components/media/TlvxDataSearchEngine.h"
#include "components/media/TlvxLanguageDataSearchEngine.h"
#include "project/MapServiceAddresses.h"
#include "project/MultilanguageSupport.h"
#include "project/ProjectFileResources.h"

#include <QDir>
#include <QTest>

#include <memory>

namespace {

// Reports the provider scripts of the page and, per map element (keyed by its id), its box
// relative to the page layer and what the fake map wrote.
const char mapProbe[] = R"(<pre id="out"></pre>
<script type="text/javascript" src="probe.js"></script>
<script type="text/javascript">
probe.steps([
    [300, function () {
        var page = document.getElementById("qv-global-layer").getBoundingClientRect();
        var sources = [];
        for (var s = 0; s < document.scripts.length; ++s) {
            var src = document.scripts[s].getAttribute("src") || "";
            if (src.indexOf("maps/api/js") >= 0)
                sources.push(src);
        }
        probe.out("sources", sources.join(" "));
        probe.out("loads", window.fakeMapsLoads);
        var maps = document.querySelectorAll("[id^=vq-gmap-]");
        probe.out("count", maps.length);
        for (var m = 0; m < maps.length; ++m) {
            var r = maps[m].getBoundingClientRect();
            probe.out("box-" + maps[m].id, [r.left - page.left, r.top - page.top, r.width, r.height]
                                               .map(Math.round).join(","));
            probe.out("map-" + maps[m].id, maps[m].getAttribute("data-fake-map") + "/"
                                               + maps[m].getAttribute("data-zoom") + "/"
                                               + maps[m].getAttribute("data-marker"));
        }
    }]
]);
</script>
</body>)";

// Types into the search box and presses its button, once with a word of the index and once
// with a word of none; reports the box, its input and the lists shown under it.
const char searchProbe[] = R"(<pre id="out"></pre>
<script type="text/javascript" src="probe.js"></script>
<script type="text/javascript">
function searchFor(text) {
    var box = document.querySelector(".vq-search-engine");
    box.querySelector("input").value = text;
    probe.mouse(box.querySelector(".vq-js-action"), "click");
}
function shownResults() {
    var links = document.querySelectorAll(".vq-search-engine .vq-search-result a");
    var found = [];
    for (var i = 0; i < links.length; ++i)
        found.push(links[i].textContent + " -> " + links[i].getAttribute("href"));
    return found.join("|");
}
probe.steps([
    [300, function () {
        var page = document.getElementById("qv-global-layer").getBoundingClientRect();
        var box = document.querySelector(".vq-search-engine");
        var r = box.getBoundingClientRect();
        probe.out("box", [r.left - page.left, r.top - page.top, r.width, r.height]
                             .map(Math.round).join(","));
        var input = box.querySelector("input");
        probe.out("input", input.type);
        var i = input.getBoundingClientRect();
        var b = box.querySelector(".vq-js-action").getBoundingClientRect();
        probe.out("inside", i.left >= r.left && i.right <= b.left && b.right <= r.right + 1
                            && b.top >= r.top - 1 && b.bottom <= r.bottom + 1);
        searchFor("LOOKUP");
    }],
    [1000, function () {
        probe.out("found", shownResults());
        searchFor("nothingsuch");
    }],
    [500, function () {
        probe.out("after", shownResults());
        probe.out("none", document.querySelectorAll(".vq-search-engine .vq-search-none").length);
    }]
]);
</script>
</body>)";

} // namespace

class tst_MediaBrowser : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanup();
    void mapsInBrowser();
    void searchBoxInBrowser();

private:
    // Saves a page 0.wpml of the site in one language holding components.
    static bool savePage(GenerationTestSite &site, const QList<TlvxDataGeneric *> &components);
    // Loads probe.html from the server; null after a failure or a console message, which are
    // reported.
    std::unique_ptr<HeadlessBrowser::PageRun> runProbe(quint16 port);

    // Made the current folder before the tests run; it also supplies the path handed to each
    // browser run.
    SiteProgramFolder m_program;
};

void tst_MediaBrowser::initTestCase()
{
    registerMediaXmlClasses();
    // A failure here stops the whole run, because Qt Test calls no test function after a failed
    // initTestCase.
    QVERIFY(m_program.makeCurrent());
}

void tst_MediaBrowser::cleanup()
{
    // The host is set through a static function and outlives the test that changed it. Qt Test
    // calls cleanup after a failed or skipped test too, so the local address cannot reach the next
    // one.
    MapServiceAddresses::setApiHost(QStringLiteral("maps.googleapis.com"));
}

bool tst_MediaBrowser::savePage(GenerationTestSite &site,
                                const QList<TlvxDataGeneric *> &components)
{
    site.project.staticFiles()->reload();
    // Removes the cached page before a new one of the same name is built and saved.
    site.project.removeCachedPage("0.wpml");
    // This page lives only until the function returns, so the tests do not touch their components
    // after the call.
    WebPageData page(&site.project, "0.wpml");
    MultilanguageSupport languages;
    languages.setEnabled(true);
    page.setMultilanguageSupport(languages);
    for (TlvxDataGeneric *component : components)
        page.components() << component;
    return page.save();
}

void tst_MediaBrowser::mapsInBrowser()
{
    if (!HeadlessBrowser::isAvailable())
        QSKIP("no headless browser");
    GenerationTestSite site;
    QVERIFY(site.opened);
    const QString work = site.workPath();
    // The server is started on this folder before the generation has run, so the folder has to be
    // created by hand.
    QVERIFY(QDir().mkpath(work));
    LoopbackPeer server;
    QVERIFY(server.startHttpServer(work));
    // The order is fixed on both sides: the port is known only once the server has started, and
    // the host must be set before the generation writes it into the page.
    MapServiceAddresses::setApiHost(QStringLiteral("127.0.0.1:%1").arg(server.port()));
    ProjectGeneralSettings settings = site.project.generalSettings();
    settings.setGoogleApiKey(QStringLiteral("test-key"));
    // The settings above are a copy; without this call the project would keep its old key.
    site.project.setGeneralSettings(settings);

    auto *sydney = new TlvxDataGoogleMap;
    sydney->geometry().setPos(QPoint(20, 100));
    sydney->setSize(QSize(300, 200));
    sydney->latitude = -33.8688;
    sydney->longitude = 151.209;
    // Keeps the default coordinates, so the browser must report 48.8583 and 2.29425 for it, while
    // the first map reports values of its own.
    auto *paris = new TlvxDataGoogleMap;
    paris->geometry().setPos(QPoint(400, 120));
    paris->setSize(QSize(250, 150));
    // Read before savePage, while the components are certain to be alive.
    const QString sydneyId = sydney->mapElementId();
    const QString parisId = paris->mapElementId();
    QVERIFY(savePage(site, {sydney, paris}));

    QVERIFY(site.run());
    QVERIFY2(site.pass->failedFiles().isEmpty(), qPrintable(site.console.join('\n')));
    QVERIFY(QDir().mkpath(work + QStringLiteral("maps/api")));
    // QFile::copy neither creates folders nor overwrites a file, hence the mkpath before it. The
    // target is the path under which the page asks for the provider's script, so the server
    // delivers the fake one.
    QVERIFY(QFile::copy(TestEnvironment::fixture(QStringLiteral("maps/fake_maps_api.js")),
                        work + QStringLiteral("maps/api/js")));
    QString generated;
    QVERIFY(HeadlessBrowser::writeProbePage(work, QStringLiteral("index_en.html"),
                                            QString::fromUtf8(mapProbe), &generated));
    // Two maps on the page must share one script element.
    QCOMPARE(generated.count(QStringLiteral("/maps/api/js?sensor=true")), 1);

    const std::unique_ptr<HeadlessBrowser::PageRun> run = runProbe(server.port());
    QVERIFY(run);
    // The address has no scheme, so the browser takes http from the probe page and reaches the
    // local server. It also shows that the key from the project settings got into the page.
    QCOMPARE(
        run->value("sources"),
        QStringLiteral("//127.0.0.1:%1/maps/api/js?sensor=true&key=test-key").arg(server.port()));
    // Counted by the fake script itself, so this tells of scripts that ran, not just of elements
    // in the page.
    QCOMPARE(run->value("loads"), QStringLiteral("1"));
    QCOMPARE(run->value("count"), QStringLiteral("2"));
    // The three parts are the map's data-fake-map, data-zoom and data-marker attributes, joined by
    // slashes. The position must appear in the first and the last, with the zoom of 16 between
    // them.
    QCOMPARE(run->value("map-" + sydneyId), QStringLiteral("-33.8688,151.209/16/-33.8688,151.209"));
    QCOMPARE(run->value("map-" + parisId), QStringLiteral("48.8583,2.29425/16/48.8583,2.29425"));
    const QList<std::pair<QString, QRect>> boxes{{sydneyId, {20, 100, 300, 200}},
                                                 {parisId, {400, 120, 250, 150}}};
    for (const auto &[id, box] : boxes) {
        const QStringList measured = run->value("box-" + id).split(',');
        // The size is checked first because at(i) below needs four entries.
        QCOMPARE(measured.size(), 4);
        const int expected[] = {box.x(), box.y(), box.width(), box.height()};
        // The probe rounds its measurements to whole pixels, so a difference of one is accepted
        // for each value.
        for (int i = 0; i < 4; ++i)
            QVERIFY2(qAbs(measured.at(i).toInt() - expected[i]) <= 1,
                     qPrintable(id + ": " + measured.join(',')));
    }
}

void tst_MediaBrowser::searchBoxInBrowser()
{
    if (!HeadlessBrowser::isAvailable())
        QSKIP("no headless browser");
    GenerationTestSite site;
    QVERIFY(site.opened);
    auto *box = new TlvxDataSearchEngine;
    box->geometry().setPos(QPoint(30, 40));
    box->setSize(QSize(260, 20));
    // Takes 70 of the 260 pixels; the probe checks that the input ends before the button begins
    // and that both lie within the box.
    box->setButtonWidth(70);
    // The only text this test sets on the page. The probe searches for LOOKUP in capitals, so the
    // search has to ignore case.
    box->languageData(QStringLiteral("en"), true)->setLabel(QStringLiteral("Lookup"));
    QVERIFY(savePage(site, {box}));

    QVERIFY(site.run());
    QVERIFY2(site.pass->failedFiles().isEmpty(), qPrintable(site.console.join('\n')));
    const QString work = site.workPath();
    QString generated;
    // Also returns the page text, in which the next two checks look for the search script and the
    // declaration of its index.
    QVERIFY(HeadlessBrowser::writeProbePage(work, QStringLiteral("index_en.html"),
                                            QString::fromUtf8(searchProbe), &generated));
    QVERIFY(generated.contains(QStringLiteral("velloria_search.js")));
    QVERIFY(generated.contains(QStringLiteral("VQ_declareSearchIndex(")));

    LoopbackPeer server;
    // Unlike the map test, the generated site does not contain the port, so the server can start
    // after the generation.
    QVERIFY(server.startHttpServer(work));
    const std::unique_ptr<HeadlessBrowser::PageRun> run = runProbe(server.port());
    QVERIFY(run);
    QCOMPARE(run->value("box"), QStringLiteral("30,40,260,20"));
    QCOMPARE(run->value("input"), QStringLiteral("text"));
    QCOMPARE(run->value("inside"), QStringLiteral("true"));
    const QString found = run->value("found");
    // The probe joins its hits with a bar, so text without one means exactly one hit.
    QVERIFY2(!found.isEmpty() && !found.contains(QLatin1Char('|')), qPrintable(run->output()));
    // A hit reads "text -> href", so the end of the string is the link's target.
    QVERIFY2(found.endsWith(QStringLiteral(".html")), qPrintable(found));
    // The second search finds nothing and must also clear the hit of the first.
    QCOMPARE(run->value("after"), QString());
    QCOMPARE(run->value("none"), QStringLiteral("1"));
}

std::unique_ptr<HeadlessBrowser::PageRun> tst_MediaBrowser::runProbe(quint16 port)
{
    auto run = std::make_unique<HeadlessBrowser::PageRun>(
        QStringLiteral("http://127.0.0.1:%1/probe.html").arg(port), m_program.filePath("chromium"),
        3000);
    run->start();
    // QVERIFY returns without a value and cannot be used in this function. Failures are logged and
    // returned as null, which the caller then checks.
    if (!run->waitForFinished(120000)) {
        qWarning() << "chromium did not finish" << run->messages();
        return nullptr;
    }
    const QStringList console = run->console();
    // A single console message fails the run, so a script error is noticed even when the reported
    // values look right.
    if (!console.isEmpty()) {
        qWarning() << console.join('\n');
        return nullptr;
    }
    return run;
}

VELLORIA_TEST_MAIN(tst_MediaBrowser)
#include "tst_MediaBrowser.moc"
