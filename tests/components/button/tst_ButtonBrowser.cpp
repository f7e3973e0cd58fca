#include "../../generation/GenerationTestSite.h"
#include "GoldenButtons.h"
#include "HeadlessBrowser.h"
#include "LoopbackPeer.h"
#include "SiteProgramFolder.h"
#include "TestMain.h"
#include "components/button/ButtonXmlClasses.h"
#include "components/button/TlvxDataButtonV4.h"
#include "components/button/TlvxLanguageDataButton.h"
#include "project/MultilanguageSupport.h"
#include "project/ProjectFileResources.h"

#include <QColor>
#include <QDir>
#include <QImage>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTest>

namespace {

// What the probe reports of the generated page: the box of every button (keyed by its label)
// relative to the page layer, the faces of the two buttons linking to their own page, the address
// a click on the last button's label follows, and its face under the mouse and after.
const char probeSteps[] = R"(<pre id="out"></pre>
<script type="text/javascript" src="probe.js"></script>
<script type="text/javascript">
function key(element) {
    return element.textContent.trim().replace(/\s+/g, "_");
}
function faceColor(outer) {
    return getComputedStyle(outer.querySelector("button.vq-button")).backgroundColor;
}
probe.steps([
    [300, function () {
        var page = document.getElementById("qv-global-layer").getBoundingClientRect();
        probe.out("layer", Math.round(page.left) + "," + Math.round(page.top));
        var outers = document.querySelectorAll("div.vq-button-link");
        var byLabel = {};
        probe.out("count", outers.length);
        for (var i = 0; i < outers.length; ++i) {
            var r = outers[i].getBoundingClientRect();
            byLabel[key(outers[i])] = outers[i];
            probe.out("box_" + key(outers[i]), [r.left - page.left, r.top - page.top, r.width,
                                                r.height].map(Math.round).join(","));
        }
        probe.out("older", faceColor(byLabel.Older));
        probe.out("newer", faceColor(byLabel.Newer));
        // A click on the label reaches the site's link handler with the button's address.
        var follow = window.vqOnClick;
        var followed = [];
        window.vqOnClick = function (url) {
            followed.push(url);
            return false;
        };
        byLabel.Link.querySelector(".vq-but-txt").click();
        window.vqOnClick = follow;
        probe.out("href", followed.join(" "));
        probe.out("anchors", byLabel.Link.querySelectorAll("a, button div, button table").length);
        probe.out("before", faceColor(byLabel.Link));
        probe.mouse(byLabel.Link, "mouseover");
        probe.out("over", faceColor(byLabel.Link));
        probe.mouse(byLabel.Link, "mouseout");
        probe.out("out", faceColor(byLabel.Link));
    }]
]);
</script>
</body>)";

bool writePicture(const QString &path, const QColor &color)
{
    QImage image(QSize(20, 20), QImage::Format_RGB32);
    image.fill(color);
    return image.save(path);
}

// A uniform button of its own label, resting grey and dark grey under the mouse.
TlvxDataButton *plainButton(TlvxDataButton *button, const QPoint &pos, const QString &label)
{
    button->geometry().setPos(pos);
    button->setSize(QSize(130, 30));
    ButtonGraphicProperties &props = button->graphicProps();
    props.stateNormal().background().color().setColor(QColor("#5c5c5c"));
    props.stateOver().background().color().setColor(QColor("#3d3d3d"));
    for (ButtonStateProperties *state :
         {&props.stateNormal(), &props.stateOver(), &props.stateActive()})
        state->deriveColors(false);
    button->languageData(QStringLiteral("en"))->setLabel(label);
    return button;
}

// A button linking to an anchor of its own page, with an active look of its own and a picture
// in each state.
TlvxDataButton *linkingToItsPage(TlvxDataButton *button, const QPoint &pos, const QString &label)
{
    plainButton(button, pos, label);
    ButtonGraphicProperties &props = button->graphicProps();
    props.stateActive().background().color().setColor(QColor("#c00000"));
    props.stateActive().setPersonalizedBg(true);
    props.stateActive().setPersonalizedPicto(true);
    props.stateNormal().picto().setRef(QStringLiteral("normal.png"));
    props.stateOver().picto().setRef(QStringLiteral("over.png"));
    props.stateActive().picto().setRef(QStringLiteral("active.png"));
    props.setImagesSize(button->geometry().size());
    props.setEnabledActive(true);
    props.link().setLinkType(HyperLink::InternalPageLink);
    props.link().setUrl(QStringLiteral("0.wpml"));
    props.link().setAnchor(QStringLiteral("intro"));
    return button;
}

} // namespace

class tst_ButtonBrowser : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void generatedPageInBrowser();

private:
    SiteProgramFolder m_program;
};

void tst_ButtonBrowser::initTestCase()
{
    registerButtonXmlClasses();
    QVERIFY(m_program.makeCurrent());
}

void tst_ButtonBrowser::generatedPageInBrowser()
{
    if (!HeadlessBrowser::isAvailable())
        QSKIP("no headless browser");
    GenerationTestSite site;
    QVERIFY(site.opened);
    site.project.staticFiles()->reload();
    const QString images = site.project.projectContext().imagesPath();
    QVERIFY(writePicture(images + "normal.png", Qt::green));
    QVERIFY(writePicture(images + "over.png", Qt::yellow));
    QVERIFY(writePicture(images + "active.png", Qt::red));

    site.project.removeCachedPage("0.wpml");
    WebPageData page(&site.project, "0.wpml");
    MultilanguageSupport languages;
    languages.setEnabled(true);
    page.setMultilanguageSupport(languages);
    QList<TlvxDataButton *> buttons;
    for (const QString &name : GoldenButtons::names())
        buttons << GoldenButtons::make(name).release();
    buttons << linkingToItsPage(new TlvxDataButton, {10, 100}, QStringLiteral("Older"))
            << linkingToItsPage(new TlvxDataButtonV4, {160, 100}, QStringLiteral("Newer"));
    TlvxDataButton *link = plainButton(new TlvxDataButton, {310, 100}, QStringLiteral("Link"));
    link->graphicProps().link().setWebUrl(QStringLiteral("a.html?x=1&y=\"2\""));
    buttons << link;
    for (TlvxDataButton *button : buttons) {
        // As the editor leaves the pictures it imported: each with its modification id.
        ResourceReferenceOperation renew(ResourceReferenceOperation::RESET_ALL_ID_MODIFICATION);
        button->applyResourceOperation(&renew);
        page.components().append(button);
    }
    QVERIFY(page.save());

    QVERIFY(site.run());
    QVERIFY2(site.pass->failedFiles().isEmpty(), qPrintable(site.console.join('\n')));
    const QString work = site.workPath();
    QVERIFY(HeadlessBrowser::writeProbePage(work, QStringLiteral("index_en.html"),
                                            QString::fromUtf8(probeSteps)));

    LoopbackPeer server;
    QVERIFY(server.startHttpServer(work));
    HeadlessBrowser::PageRun run(
        QStringLiteral("http://127.0.0.1:%1/probe.html").arg(server.port()),
        m_program.filePath("chromium"), 3000);
    run.start();
    QVERIFY(run.waitForFinished(120000));
    const QStringList console = run.console();
    QVERIFY2(console.isEmpty(), qPrintable(console.join('\n')));
    QCOMPARE(run.value("count"), QString::number(buttons.size()));

    // Each button's outer element takes the component's place and size.
    const QList<QPair<QString, QRect>> boxes{
        {"Aqua_button", {10, 10, 130, 30}}, {"Uniform", {160, 10, 130, 30}},
        {"Read_more", {310, 10, 150, 40}},  {"Older", {10, 100, 130, 30}},
        {"Newer", {160, 100, 130, 30}},     {"Link", {310, 100, 130, 30}}};
    for (const auto &[name, box] : boxes) {
        const QStringList measured = run.value("box_" + name).split(QLatin1Char(','));
        QCOMPARE(measured.size(), 4);
        const int expected[] = {box.x(), box.y(), box.width(), box.height()};
        for (int i = 0; i < 4; ++i)
            QVERIFY2(qAbs(measured.at(i).toInt() - expected[i]) <= 1,
                     qPrintable(name + ": " + measured.join(',')));
    }

    // On its own page the older button shows its active look; the newer one, linking to an
    // anchor there, its resting look.
    QCOMPARE(run.value("older"), QStringLiteral("rgb(192, 0, 0)"));
    QCOMPARE(run.value("newer"), QStringLiteral("rgb(92, 92, 92)"));
    // As drawn: a point of each face inside its rounded corners.
    HeadlessBrowser::PageRun shot(
        QStringLiteral("http://127.0.0.1:%1/index_en.html").arg(server.port()),
        m_program.filePath("chromium-shot"), 3000);
    const QString picture = m_program.filePath("shot.png");
    shot.setScreenshotPath(picture);
    shot.start();
    QVERIFY(shot.waitForFinished(120000));
    const QImage screen(picture);
    QVERIFY2(!screen.isNull(), qPrintable(shot.messages()));
    const QStringList layer = run.value("layer").split(QLatin1Char(','));
    QCOMPARE(layer.size(), 2);
    const QPoint origin(layer.at(0).toInt(), layer.at(1).toInt());
    const auto near = [&screen](const QPoint &at, const QColor &expected) {
        const QColor seen = screen.pixelColor(at);
        return qAbs(seen.red() - expected.red()) <= 8 && qAbs(seen.green() - expected.green()) <= 8
               && qAbs(seen.blue() - expected.blue()) <= 8;
    };
    QVERIFY2(near(origin + QPoint(18, 108), QColor("#c00000")),
             qPrintable(screen.pixelColor(origin + QPoint(18, 108)).name()));
    QVERIFY2(near(origin + QPoint(168, 108), QColor("#5c5c5c")),
             qPrintable(screen.pixelColor(origin + QPoint(168, 108)).name()));

    // The typed address as the page file gives it back (with a scheme, its quotes percent-encoded),
    // followed once; the button holds neither an anchor nor a block.
    QCOMPARE(run.value("href"), QStringLiteral("http://a.html?x=1&y=%222%22"));
    QCOMPARE(run.value("anchors"), QStringLiteral("0"));
    QCOMPARE(run.value("before"), QStringLiteral("rgb(92, 92, 92)"));
    QCOMPARE(run.value("over"), QStringLiteral("rgb(61, 61, 61)"));
    QCOMPARE(run.value("out"), QStringLiteral("rgb(92, 92, 92)"));

    // Every picture the page shows was published (the browser asks for its icon by itself).
    const QString log = server.readOutput();
    QStringList missing = log.split(QLatin1Char('\n')).filter(QStringLiteral("\" 404 "));
    missing.removeIf([](const QString &line) { return line.contains("GET /favicon.ico "); });
    QVERIFY2(missing.isEmpty(), qPrintable(missing.join('\n')));
    // The older button shows its active picture, the newer one its resting picture and, ahead of
    // the mouse, the one under it.
    const ButtonGraphicProperties &newer = buttons.at(4)->graphicProps();
    const QList<const ImageResourceReference *> shown{
        &buttons.at(3)->graphicProps().stateActive().picto(), &newer.stateNormal().picto(),
        &newer.stateOver().picto()};
    for (const ImageResourceReference *picture : shown) {
        const QString name = picture->syncPublication();
        QVERIFY(!name.isEmpty());
        QVERIFY2(log.contains(QStringLiteral("GET /") + name), qPrintable(name + '\n' + log));
    }
}

VELLORIA_TEST_MAIN(tst_ButtonBrowser)
#include "tst_ButtonBrowser.moc"
