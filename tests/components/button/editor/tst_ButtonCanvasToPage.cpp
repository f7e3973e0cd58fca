/*
 * Adds a new button to an editor scene, keeps the picture its module draws, puts a copy of its
 * data on a page, generates that page and opens it in a headless browser. A probe run returns the
 * button's box, label and layer position as named values, and a screenshot run then supplies the
 * pixels. The layer position from the first run locates the button in the second run's picture, so
 * the probe must finish before colours are compared. The classes must be registered and the
 * program folder made current before the test body starts.
 */
#include "../../../generation/GenerationTestSite.h"
#include "HeadlessBrowser.h"
#include "LoopbackPeer.h"
#include "SiteProgramFolder.h"
#include "TestMain.h"

#include "components/button/ButtonXmlClasses.h"
#include "components/button/TlvxDataButton.h"
#include "components/button/editor/ButtonEditorClasses.h"
#include "components/button/editor/TlvxModuleButton.h"
#include "editor/ComponentRenderService.h"
#include "editor/WysiwygComponent.h"
#include "editor/WysiwygTlvxScene.h"
#include "editor/WysiwygTolvexView.h"
#include "project/ProjectFileResources.h"

#include <QImage>
#include <QPainter>
#include <QSignalSpy>
#include <QTest>

namespace {

// The box of the button relative to the page layer, the page layer's place and the label.
const char buttonProbeSteps[] = R"(<pre id="out"></pre>
<script type="text/javascript" src="probe.js"></script>
<script type="text/javascript">
probe.steps([
    [300, function () {
        var outers = document.querySelectorAll("div.vq-button-link");
        probe.out("count", outers.length);
        var page = document.getElementById("qv-global-layer").getBoundingClientRect();
        probe.out("layer", Math.round(page.left) + "," + Math.round(page.top));
        var r = outers[0].getBoundingClientRect();
        probe.out("box", [r.left - page.left, r.top - page.top, r.width, r.height]
                             .map(Math.round).join(","));
        // The writer keeps the label on one line with non-breaking blanks.
        probe.out("label", outers[0].textContent.trim().replace(/\u00a0/g, " "));
    }]
]);
</script>
</body>)";

// Compares red, green and blue separately and leaves alpha out. A difference of 16 still passes:
// #5c5c5c matches #6c6c6c, while #6d5c5c fails on red alone.
bool nearColor(const QColor &a, const QColor &b)
{
    return qAbs(a.red() - b.red()) <= 16 && qAbs(a.green() - b.green()) <= 16
           && qAbs(a.blue() - b.blue()) <= 16;
}

} // namespace

// A new button as the canvas draws it and as the generated page shows it.
class tst_ButtonCanvasToPage : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanupTestCase();
    void newButtonInGeneratedPage();

private:
    SiteProgramFolder m_program;
};

void tst_ButtonCanvasToPage::initTestCase()
{
    // Has to come before the scene is asked for "TlvxDataButton", because the element is requested
    // by class name.
    registerButtonXmlClasses();
    registerButtonEditorClasses();
    QVERIFY(m_program.makeCurrent());
}

void tst_ButtonCanvasToPage::cleanupTestCase()
{
    ComponentRenderService::shutdown();
}

void tst_ButtonCanvasToPage::newButtonInGeneratedPage()
{
    if (!HeadlessBrowser::isAvailable())
        QSKIP("no headless browser");
    GenerationTestSite site;
    QVERIFY(site.opened);
    site.project.staticFiles()->reload();
    site.project.loadVirtualDirs(false);
    QVERIFY(QDir().mkpath(site.project.projectContext().imagesPath()));

    // The view receives the address of this string, so the string is declared first and destroyed
    // after the view.
    QString language = site.project.defaultLanguage();
    WysiwygTolvexView view;
    view.initialize(nullptr);
    view.setSelectedLanguage(&language);
    view.pageScene()->setSceneRect(QRectF(0, 0, 1000, 800));
    WysiwygComponent *item
        = view.pageScene()->addNewElement(QStringLiteral("TlvxDataButton"), QString());
    QVERIFY(item);
    auto *module = qobject_cast<TlvxModuleButton *>(item->module());
    // The drawing arrives through the event loop. Painting before the signal could catch the
    // module without its content, so the test waits for up to 30 seconds.
    QSignalSpy loaded(module, &TlvxModuleGeneric::webkitContentLoaded);
    QVERIFY(loaded.wait(30000));
    // The picture has the item's size and the module paints at its origin, so a canvas pixel is
    // addressed relative to the button's top left corner.
    QImage canvas(item->geometry().size(), QImage::Format_ARGB32_Premultiplied);
    canvas.fill(Qt::transparent);
    QPainter painter(&canvas);
    module->paint(&painter);
    painter.end();
    const auto *live = dynamic_cast<TlvxDataButton *>(item->getData());
    const QRect place(live->geometry().pos(), live->geometry().size());

    // The view showed no multi-language page: the button goes onto a page without languages
    // of its own, whose components keep their texts under the same code.
    site.project.removeCachedPage("0.wpml");
    WebPageData page(&site.project, "0.wpml");
    // The page gets its own copy, which keeps the scene's item and the page from sharing one data
    // object.
    page.components().append(new TlvxDataButton(*live));
    QVERIFY(page.save());
    QVERIFY(site.run());
    QVERIFY2(site.pass->failedFiles().isEmpty(), qPrintable(site.console.join('\n')));

    const QString work = site.workPath();
    const QString pageName = page.htmlFileName(language, false);
    // The probe page is written into the generated site's folder, so that one server delivers it,
    // the page and their resources.
    QVERIFY(HeadlessBrowser::writeProbePage(work, pageName, QString::fromUtf8(buttonProbeSteps)));
    LoopbackPeer server;
    QVERIFY(server.startHttpServer(work));
    HeadlessBrowser::PageRun run(
        QStringLiteral("http://127.0.0.1:%1/probe.html").arg(server.port()),
        m_program.filePath("chromium"), 3000);
    run.start();
    QVERIFY(run.waitForFinished(120000));
    const QStringList console = run.console();
    // A message on the browser's console fails the test here, before the probe's values are read.
    QVERIFY2(console.isEmpty(), qPrintable(console.join('\n')));
    QCOMPARE(run.value("count"), QStringLiteral("1"));
    QCOMPARE(run.value("label"), QStringLiteral("Sample text"));
    // The probe sends left, top, width and height, rounded and relative to the page layer. One
    // pixel of difference is accepted because of the rounding: a width of 130 passes as 129 to
    // 131.
    const QStringList box = run.value("box").split(QLatin1Char(','));
    QCOMPARE(box.size(), 4);
    const int expected[] = {place.x(), place.y(), place.width(), place.height()};
    for (int i = 0; i < 4; ++i)
        QVERIFY2(qAbs(box.at(i).toInt() - expected[i]) <= 1, qPrintable(run.value("box")));

    HeadlessBrowser::PageRun shot(
        QStringLiteral("http://127.0.0.1:%1/%2").arg(server.port()).arg(pageName),
        m_program.filePath("chromium-shot"), 3000);
    const QString picture = m_program.filePath("shot.png");
    shot.setScreenshotPath(picture);
    shot.start();
    QVERIFY(shot.waitForFinished(120000));
    const QImage screen(picture);
    QVERIFY2(!screen.isNull(), qPrintable(shot.messages()));
    const QStringList layer = run.value("layer").split(QLatin1Char(','));
    QCOMPARE(layer.size(), 2);
    // The box was relative to the layer, but the screenshot is not, so the layer's place is added
    // back. With the layer at 8,0 and the button at 20,40, the origin is 28,40.
    const QPoint origin = QPoint(layer.at(0).toInt(), layer.at(1).toInt()) + place.topLeft();
    // The face beside the label, and the label at the centre: the canvas shows what the page
    // shows.
    for (const QPoint &at : {QPoint(12, 15), QPoint(12, 8), QPoint(12, 22)}) {
        const QColor onPage = screen.pixelColor(origin + at);
        const QColor onCanvas = canvas.pixelColor(at);
        QVERIFY2(nearColor(onPage, onCanvas),
                 qPrintable(onPage.name() + QLatin1Char(' ') + onCanvas.name()));
    }
    // Integer halves give the sample point: a button of 130 by 30 is read at 65,15 on both
    // pictures.
    const QColor centre = canvas.pixelColor(place.width() / 2, place.height() / 2);
    const QColor pageCentre
        = screen.pixelColor(origin + QPoint(place.width() / 2, place.height() / 2));
    QVERIFY2(nearColor(centre, pageCentre),
             qPrintable(centre.name() + QLatin1Char(' ') + pageCentre.name()));
}

VELLORIA_TEST_MAIN(tst_ButtonCanvasToPage)
#include "tst_ButtonCanvasToPage.moc"
