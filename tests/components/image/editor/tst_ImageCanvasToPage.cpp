/*
 * Drops a picture on an image component in an editor view, saves the component's data into a page,
 * generates the site and lets a headless browser measure the result. The parts depend on each
 * other in order: the drop fills the live data, a copy of that data goes into the page, and
 * generation writes the files that the loopback server hands to the browser. The probe script then
 * reports the picture's count, box and natural width, which are compared with the values given on
 * the canvas. One temporary folder holds the resources, the source photo and the browser's files
 * for the whole run.
 */
#include "../../../generation/GenerationTestSite.h"
#include "HeadlessBrowser.h"
#include "LoopbackPeer.h"
#include "TestMain.h"

#include "components/image/ImageXmlClasses.h"
#include "components/image/TlvxDataImage.h"
#include "components/image/editor/ImageEditorClasses.h"
#include "components/image/editor/TlvxModuleImage.h"
#include "editor/WysiwygComponent.h"
#include "editor/WysiwygTlvxScene.h"
#include "editor/WysiwygTolvexView.h"
#include "project/ApplicationSettings.h"
#include "project/ProjectFileResources.h"

#include <QDir>
#include <QGraphicsSceneDragDropEvent>
#include <QImage>
#include <QMimeData>
#include <QTest>
#include <QUrl>

namespace {

// The box of the picture relative to the page layer, and whether it was loaded.
const char probeSteps[] = R"(<pre id="out"></pre>
<script type="text/javascript" src="probe.js"></script>
<script type="text/javascript">
probe.steps([
    [300, function () {
        var images = document.querySelectorAll("img.vq-img");
        probe.out("count", images.length);
        var page = document.getElementById("qv-global-layer").getBoundingClientRect();
        var r = images[0].getBoundingClientRect();
        probe.out("box", [Math.round(r.left - page.left), Math.round(r.top - page.top),
                          Math.round(r.width), Math.round(r.height)].join(","));
        probe.out("natural", images[0].naturalWidth);
    }]
]);
</script>
</body>)";

} // namespace

// A picture dropped on an image component on the canvas, as the generated page shows it.
class tst_ImageCanvasToPage : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanupTestCase();
    void droppedPictureInGeneratedPage();

private:
    QTemporaryDir m_program;
    QString m_earlierFolder;
};

// Runs once before the test. The classes are registered before any component is built from its XML
// dump, and the working folder is changed last, when the resources are already in place.
void tst_ImageCanvasToPage::initTestCase()
{
    registerImageXmlClasses();
    registerImageEditorClasses();
    ApplicationSettings::instance()->imageSettings()->setMaxImportedImageSize(1024);
    ApplicationSettings::instance()->imageSettings()->setImageDragging(false,
                                                                       QStringLiteral("JPEG"));
    // The application's site files come from the resources folder below the working folder.
    const QString resources = m_program.filePath("datas/resources_project/file_resources");
    QVERIFY(FileSystemUtil::copyFolder(VELLORIA_SITE_RESOURCES_DIR, resources));
    // The earlier folder must be read before the change below, because cleanupTestCase() goes back
    // to it.
    m_earlierFolder = QDir::currentPath();
    QVERIFY(QDir::setCurrent(m_program.path()));
}

// Leaves the temporary folder before m_program is destroyed with the test object, so that the
// folder being removed is no longer the working folder.
void tst_ImageCanvasToPage::cleanupTestCase()
{
    QDir::setCurrent(m_earlierFolder);
}

void tst_ImageCanvasToPage::droppedPictureInGeneratedPage()
{
    if (!HeadlessBrowser::isAvailable())
        QSKIP("no headless browser");
    GenerationTestSite site;
    QVERIFY(site.opened);
    site.project.staticFiles()->reload();
    site.project.loadVirtualDirs(false);
    // mkpath() also succeeds when the folder is already there.
    QVERIFY(QDir().mkpath(site.project.projectContext().imagesPath()));

    // The view is given the address of this string, so it is declared before the view and outlives
    // it.
    QString language = QStringLiteral("en");
    WysiwygTolvexView view;
    view.initialize(nullptr);
    view.setSelectedLanguage(&language);
    view.pageScene()->setSceneRect(QRectF(0, 0, 1000, 800));
    // An image without a picture, handed to the scene as an XML dump. Its position (10, 20) and
    // size 150 by 150 are the numbers the browser must report at the end.
    TlvxDataImage placed;
    placed.geometry().setPos(QPoint(10, 20));
    placed.geometry().setSize(QSize(150, 150));
    const QString id = view.pageScene()->createComponentFromDump(
        placed.className(), placed.toXmlString(QStringLiteral("dump"), true), true, QString(),
        false);
    WysiwygComponent *item = view.pageScene()->componentById(id);
    QVERIFY(item);

    // The photo lies outside the site, so the drop has to import it.
    const QString photo = m_program.filePath("photo.jpg");
    QImage picture(640, 480, QImage::Format_RGB32);
    picture.fill(QColor(30, 144, 255));
    QVERIFY(picture.save(photo, "JPEG", 90));
    QMimeData mime;
    mime.setUrls({QUrl::fromLocalFile(photo)});
    QGraphicsSceneDragDropEvent drop(QEvent::GraphicsSceneDrop);
    drop.setMimeData(&mime);
    item->module()->dropFiles(&drop);
    const auto *live = dynamic_cast<TlvxDataImage *>(item->getData());
    // Just the start of the name is compared, which leaves the import free to choose the rest.
    QVERIFY(live->rollOver().image().ref().startsWith(QStringLiteral("photo")));
    // The natural size is recorded for the ratio, while the frame keeps its 150 by 150.
    QCOMPARE(live->geometry().keptRatioSize(), QSize(640, 480));

    site.project.removeCachedPage("0.wpml");
    WebPageData page(&site.project, "0.wpml");
    // The page gets its own copy, since the live data belongs to the component in the scene. The
    // operation is applied to the copy before it is appended, so the live data keeps its ids.
    auto *written = new TlvxDataImage(*live);
    ResourceReferenceOperation renew(ResourceReferenceOperation::RESET_ALL_ID_MODIFICATION);
    written->applyResourceOperation(&renew);
    page.components().append(written);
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
    // Checked before the box, because the box and the natural width are read from the first
    // picture found.
    QCOMPARE(run.value("count"), QStringLiteral("1"));
    QCOMPARE(run.value("box"), QStringLiteral("10,20,150,150"));
    // A picture that failed to load has a natural width of 0. The exact width is left open, so the
    // generated file need not be 640 pixels wide.
    QVERIFY2(run.value("natural").toInt() > 0, qPrintable(run.value("natural")));
}

// The moc include that follows is needed because the class with Q_OBJECT is declared in this
// source file and not in a header.
VELLORIA_TEST_MAIN(tst_ImageCanvasToPage)
#include "tst_ImageCanvasToPage.moc"
