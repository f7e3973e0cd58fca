/*
 * Puts a vertical and a horizontal menu on page 0.wpml of a test site, generates the site and
 * checks in a headless browser that both menus work as their components describe. The components
 * are filled, measured and saved, then the generated page gets probe steps added, is served over
 * loopback HTTP and reports named values that the test compares. The measuring has to come before
 * the saving, because it decides how many top-level entries of the horizontal menu stay visible.
 */
#include "../../generation/GenerationTestSite.h"
#include "HeadlessBrowser.h"
#include "LoopbackPeer.h"
#include "MenuTestData.h"
#include "SiteProgramFolder.h"
#include "TestMain.h"
#include "components/menu/MenuXmlClasses.h"
#include "components/menu/TlvxDataDynMenu.h"
#include "components/menu/TlvxLanguageDataDynMenu.h"
#include "project/GlobalHTMLGenerationContext.h"
#include "project/HTMLElementTemplateContext.h"
#include "project/MultilanguageSupport.h"
#include "project/ProjectFileResources.h"

#include <QFontMetrics>
#include <QTemporaryDir>
#include <QTest>

namespace {

// What the probe reports (without apostrophes or escaped double quotes, which the moc takes for
// character literals and string ends inside a raw string): for each menu (keyed by its position in
// the page) its box relative to the page layer and whether its configuration parses; the labels and
// addresses of the sub-menu that hovering an element opens.
const char probeSteps[] = R"(<pre id="out"></pre>
<script type="text/javascript" src="probe.js"></script>
<script type="text/javascript">
function shownPanel() {
    var panels = document.querySelectorAll(".vqDynmenu-sub");
    var panel = panels[panels.length - 1];
    if (!panel)
        return {labels: "none", hrefs: ""};
    var labels = [], hrefs = [];
    for (var i = 0; i < panel.childNodes.length; ++i) {
        labels.push(panel.childNodes[i].textContent);
        hrefs.push(panel.childNodes[i].getAttribute("href") || "");
    }
    return {labels: labels.join("|"), hrefs: hrefs.join("|")};
}
probe.steps([
    [300, function () {
        var page = document.getElementById("qv-global-layer").getBoundingClientRect();
        var menus = document.querySelectorAll(".vq-dynmenu");
        probe.out("count", menus.length);
        for (var m = 0; m < menus.length; ++m) {
            var r = menus[m].getBoundingClientRect();
            probe.out("box" + m, [r.left - page.left, r.top - page.top, r.width, r.height]
                                     .map(Math.round).join(","));
            var text = menus[m].getAttribute("class");
            var match = /json\[\x27config\x27\](\{[^}]*\})/.exec(text);
            var config = JSON.parse(match[1].replace(/\x27\x27/g, String.fromCharCode(34)));
            probe.out("extend" + m, config.root_extend);
        }
        probe.mouse(menus[0].querySelector(".vqDynmenu-item"), "mouseover");
        var first = shownPanel();
        probe.out("sub0", first.labels);
        probe.out("href0", first.hrefs);
        var roots = menus[1].querySelectorAll(".vqDynmenu-root");
        probe.mouse(roots[roots.length - 1], "mouseover");
        probe.out("sub1", shownPanel().labels);
    }]
]);
</script>
</body>)";

// Measures the menu in the language as the editor's layout refresh does.
void measure(TlvxDataDynMenu &menu, const QString &code)
{
    // The row height comes from the root text font, so it has to be in the design before the
    // visible entries are worked out from it.
    DynMenuDesign &design = menu.design();
    QFont font;
    design.rootStyle().textStyle().applyToFont(font);
    design.setHeightRootMenu(QFontMetrics(font).height());
    TlvxLanguageDataDynMenu *data = menu.languageData(code);
    // The tree holds the labels of one language at a time: they are put in first, measured there
    // against the size of the component, and the results are then stored back under that language.
    menu.menuTree().applyLanguageData(data);
    menu.menuTree().computeVisibleTopMenu(design, menu.geometry().size(), data);
    menu.menuTree().storeLanguageData(data);
}

} // namespace

// Needs a real browser because hovering and layout are checked after the site script has run, not
// just in the generated text.
class tst_MenuBrowser : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void generatedPageInBrowser();

private:
    SiteProgramFolder m_program;
};

void tst_MenuBrowser::initTestCase()
{
    registerMenuXmlClasses();
    // The same program folder later gives the browser run its working path, so it has to exist
    // before the test starts.
    QVERIFY(m_program.makeCurrent());
}

void tst_MenuBrowser::generatedPageInBrowser()
{
    // A machine without a browser skips the test instead of failing it.
    if (!HeadlessBrowser::isAvailable())
        QSKIP("no headless browser");
    GenerationTestSite site;
    QVERIFY(site.opened);
    site.project.staticFiles()->reload();
    site.project.removeCachedPage("0.wpml");
    WebPageData page(&site.project, "0.wpml");
    MultilanguageSupport languages;
    languages.setEnabled(true);
    page.setMultilanguageSupport(languages);

    // A vertical menu whose first entry opens three sub-entries, one of them a web address
    // holding both quotes.
    auto *vertical = new TlvxDataDynMenu;
    vertical->geometry().setPos(QPoint(20, 100));
    vertical->setSize(QSize(180, 120));
    vertical->design().setVertical(true);
    MenuTestData::fill(*vertical, "en", {"Our café", "The team's news", "Contact"},
                       {"Map", "Q&A 'quoted'", "Web link"});
    // Both quotes, an ampersand and a query are in one address, so an escaping slip in the
    // sub-item array would cut or change it in the browser.
    const QString typed = QStringLiteral("http://example.org/a?b='c'&d=\"e\"");
    vertical->menuTree().childs()[0].childs()[2].link().hyperLink().setWebUrl(typed);
    // Size and labels must be set by now, since both go into the measuring.
    measure(*vertical, "en");
    // A horizontal menu too narrow for its five entries.
    auto *horizontal = new TlvxDataDynMenu;
    horizontal->geometry().setPos(QPoint(300, 100));
    horizontal->setSize(QSize(150, 30));
    MenuTestData::fill(*horizontal, "en", {"One", "Two", "Three", "Four", "Five"});
    measure(*horizontal, "en");
    // The index is that of the last visible entry. With five entries 4 would mean that all fit, so
    // 0 to 3 ensures that at least one is shown and at least one is hidden.
    const int visible = horizontal->languageData("en")->indexVisibleTopMenu();
    QVERIFY(visible >= 0 && visible < 4);
    page.components() << vertical << horizontal;
    QVERIFY(page.save());

    QVERIFY(site.run());
    QVERIFY2(site.pass->failedFiles().isEmpty(), qPrintable(site.console.join('\n')));
    const QString work = site.workPath();
    QString generated;
    // The probe steps go with the English page, and the browser opens the result as probe.html.
    // The page text also comes back, so a missing menu script is noticed before the browser
    // starts.
    QVERIFY(HeadlessBrowser::writeProbePage(work, QStringLiteral("index_en.html"),
                                            QString::fromUtf8(probeSteps), &generated));
    QVERIFY(generated.contains("velloria_menu.js"));

    LoopbackPeer server;
    QVERIFY(server.startHttpServer(work));
    HeadlessBrowser::PageRun run(
        QStringLiteral("http://127.0.0.1:%1/probe.html").arg(server.port()),
        m_program.filePath("chromium"), 3000);
    run.start();
    QVERIFY(run.waitForFinished(120000));
    const QStringList console = run.console();
    // Any console output fails the test, with the output itself as the message.
    QVERIFY2(console.isEmpty(), qPrintable(console.join('\n')));
    QCOMPARE(run.value("count"), QStringLiteral("2"));

    // Each container takes the component's place and size.
    const QList<QRect> boxes{{20, 100, 180, 120}, {300, 100, 150, 30}};
    for (int m = 0; m < boxes.size(); ++m) {
        // The probe reports left, top, width and height relative to the page layer, so the first
        // menu should give about 20,100,180,120.
        const QStringList measured = run.value(QStringLiteral("box%1").arg(m)).split(',');
        QCOMPARE(measured.size(), 4);
        const QRect &box = boxes.at(m);
        const int expected[] = {box.x(), box.y(), box.width(), box.height()};
        // One pixel of difference is allowed, as the probe rounds positions that the browser may
        // lay out in fractions.
        for (int i = 0; i < 4; ++i)
            QVERIFY2(qAbs(measured.at(i).toInt() - expected[i]) <= 1,
                     qPrintable(QString::number(m) + ": " + measured.join(',')));
    }
    QCOMPARE(run.value("extend0"), QStringLiteral("false"));
    QCOMPARE(run.value("extend1"), QStringLiteral("true"));

    QCOMPARE(run.value("sub0"), QStringLiteral("Map|Q&A 'quoted'|Web link"));
    GlobalHTMLGenerationContext global(&site.project, nullptr);
    PageHTMLGenerationContext pageContext(&global, QStringLiteral("0.wpml"));
    HTMLElementTemplateContext ctx(&pageContext);
    // The expected address is made by the same link object that the generated page was written
    // from. Decoding its percent signs must give the typed text back.
    const QString address
        = vertical->menuTree().childs()[0].childs()[2].link().hyperLink().genericWebUrl(&ctx);
    QCOMPARE(QUrl::fromPercentEncoding(address.toUtf8()), typed);
    // The first two sub-entries have no href and count as empty texts, so joining the three leaves
    // two bars before the address.
    QCOMPARE(run.value("href0"), QStringLiteral("||") + address);
    const QStringList five{"One", "Two", "Three", "Four", "Five"};
    // The last root element of the horizontal menu opens the entries that did not fit. If the last
    // visible index is 1, the panel has to show Three|Four|Five.
    QCOMPARE(run.value("sub1"), five.mid(visible + 1).join('|'));
}

VELLORIA_TEST_MAIN(tst_MenuBrowser)
#include "tst_MenuBrowser.moc"
