/*
 * Generates small sites from components built in code and checks what comes out, first in the
 * written files and then, for the main test, in a headless browser. Pages are saved under the
 * names the components link to, a generation pass turns them into HTML, and a probe script added
 * to the start page reports boxes, loaded frames and the effect of a click. The main test runs
 * once as a publication and once as a preview, with the same expected boxes for both. A second
 * test reads the HTML alone, to check that a template framing itself stops after one level.
 */
#include "../generation/GenerationTestSite.h"
#include "HeadlessBrowser.h"
#include "LoopbackPeer.h"
#include "SiteProgramFolder.h"
#include "TestMain.h"
#include "components/media/MediaXmlClasses.h"
#include "components/media/TlvxDataFrame.h"
#include "components/media/TlvxDataHtml.h"
#include "components/media/TlvxDataTemplateFrame.h"
#include "core/util/HtmlUtil.h"
#include "project/LayerItemData.h"
#include "project/MultilanguageSupport.h"
#include "project/ProjectFileResources.h"
#include "publishing/preview/MiniHttpServer.h"

#include <QDirIterator>
#include <QImage>
#include <QSignalSpy>
#include <QTest>

namespace {

// The boxes of the page's components relative to the page layer, whether the picture of the
// HTML code loaded, what the frame shows; then a click on the link targeted at the frame.
const char probeSteps[] = R"(<pre id="out"></pre>
<script type="text/javascript" src="probe.js"></script>
<script type="text/javascript">
function framed(id) {
    var doc = document.querySelector("iframe").contentDocument;
    return doc && doc.getElementById(id) ? "yes" : "no";
}
probe.steps([
    [800, function () {
        probe.out("natural", document.getElementById("pic").naturalWidth);
        probe.out("code", probe.box(document.getElementById("pic").parentNode.closest(".vq-comp")));
        var frame = document.querySelector("iframe");
        probe.out("frame", probe.box(frame));
        probe.out("one", framed("one"));
        var visible = document.getElementById("tv");
        probe.out("templated", visible ? probe.box(visible) : "none");
        probe.out("hidden", document.getElementById("th") ? "shown" : "absent");
        var clip = visible.closest("div[style*='overflow']");
        probe.out("clip", probe.box(clip) + "," + getComputedStyle(clip).overflow);
        probe.out("page", location.pathname);
        document.getElementById("go").click();
    }],
    [2500, function () {
        probe.out("two", framed("two"));
        probe.out("pageAfter", location.pathname);
    }]
]);
</script>
</body>)";

// Position and size come back as the expected boxes: a component made with {10, 20}, {200, 100} is
// looked for in the browser as "10,20,200,100".
TlvxDataHtml *htmlCode(const QPoint &pos, const QSize &size, const QString &code, int layer = 0)
{
    auto *data = new TlvxDataHtml;
    data->geometry().setPos(pos);
    data->setSize(size);
    data->geometry().setLayer(layer);
    data->htmlData().setCode(code);
    return data;
}

// A failed save marks the test as failed, but QVERIFY2 returns from this helper only, so the
// caller still runs its next line.
void savePage(WebProject *project, const QString &name, const QList<TlvxDataGeneric *> &components,
              bool hideLayerOne = false)
{
    // The page is built here and not fetched from the project, so whatever the project caches
    // under this name is dropped first; later calls of project->page(name) should meet the saved
    // content.
    project->removeCachedPage(name);
    WebPageData page(project, name);
    MultilanguageSupport languages;
    languages.setEnabled(true);
    page.setMultilanguageSupport(languages);
    // Hides layer 1 only, so components left on the default layer 0 still show.
    if (hideLayerOne) {
        LayerItemData layer;
        layer.id = 1;
        layer.hidden = true;
        page.layerContainer().items.items.append(layer);
    }
    for (TlvxDataGeneric *component : components)
        page.components().append(component);
    QString error;
    QVERIFY2(page.save(&error), qPrintable(error));
}

// The names of the files below folder whose content holds text.
QStringList filesHolding(const QString &folder, const QByteArray &text)
{
    QStringList names;
    QDirIterator it(folder, QDir::Files, QDirIterator::Subdirectories);
    while (it.hasNext()) {
        QFile file(it.next());
        if (file.open(QIODevice::ReadOnly) && file.readAll().contains(text))
            names << it.fileName();
    }
    return names;
}

} // namespace

// The HTML code, frame and template frame components in generated pages, published and
// previewed, in headless Chromium over loopback.
class tst_MediaInBrowser : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void pageInBrowser_data();
    void pageInBrowser();
    void templateFramingItself();

private:
    // One folder serves all the tests: initTestCase() makes it current and the browser run takes
    // its "chromium" path from it.
    SiteProgramFolder m_program;
};

void tst_MediaInBrowser::initTestCase()
{
    registerMediaXmlClasses();
    // A failure here keeps QTest from running any test function of the class.
    QVERIFY(m_program.makeCurrent());
}

void tst_MediaInBrowser::pageInBrowser_data()
{
    QTest::addColumn<bool>("preview");
    QTest::newRow("published") << false;
    QTest::newRow("preview") << true;
}

void tst_MediaInBrowser::pageInBrowser()
{
    QFETCH(bool, preview);
    // Asked before any site is built; the skip holds for the current data row, and
    // templateFramingItself() runs without a browser.
    if (!HeadlessBrowser::isAvailable())
        QSKIP("no headless browser");
    GenerationTestSite site;
    QVERIFY(site.opened);
    site.project.staticFiles()->reload();
    WebProject *project = &site.project;
    // The preview flag and work path are set before newPass(), so that the pass run below starts
    // from them.
    if (preview) {
        site.publication.preview = true;
        site.publication.workPath = project->projectContext().previewPath();
        site.newPass();
    }
    QVERIFY(QDir().mkpath(project->projectContext().filesPath()));
    // A real picture is needed: the probe reads its naturalWidth, which stays 0 for an image the
    // browser could not load.
    QImage photo(64, 48, QImage::Format_RGB32);
    photo.fill(Qt::darkCyan);
    QVERIFY(photo.save(project->projectContext().filesPath() + "photo.jpg"));
    // Lies outside the file library, where the "../secret.txt" marker below points; its content is
    // the text searched for in the output.
    QVERIFY(FileSystemUtil::writeFile(project->projectContext().resourcesPath() + "secret.txt",
                                      "SECRET"));

    // The ids "one" and "two" tell the probe which of the two pages the frame holds before and
    // after the click.
    savePage(project, "1.wpml", {htmlCode({0, 0}, {100, 40}, "<p id=\"one\">ONE</p>")});
    savePage(project, "2.wpml", {htmlCode({0, 0}, {100, 40}, "<p id=\"two\">TWO</p>")});
    // "tv" is on the visible layer 0 and "th" on the hidden layer 1. At 150 pixels wide, "tv" is
    // also wider than the 100 pixel frame that shows it, which puts the clipping to the test.
    savePage(project, "tpl.wtml",
             {htmlCode({10, 20}, {150, 30}, "<div id=\"tv\" style=\"height:30px\">V</div>"),
              htmlCode({30, 40}, {50, 30}, "<div id=\"th\">H</div>", 1)},
             true);

    auto *frame = new TlvxDataFrame;
    frame->geometry().setPos(QPoint(250, 20));
    frame->setSize(QSize(300, 200));
    frame->setDescription(QStringLiteral("Side \"é\" frame"));
    frame->link().setType(HyperLink::InternalPageLink);
    frame->link().setUrl(QStringLiteral("1.wpml"));
    const QString frameName = TlvxDataFrame::frameName(frame);
    // Page 2 must be saved by now, and the preview flag is passed on so that the link names the
    // file this kind of pass writes.
    const QString secondPage = project->page("2.wpml")->htmlFileName("en", preview);

    // The frame's name goes into an attribute, so it is turned into entities: a bare quote in it
    // would end the target early and the link would miss the frame.
    auto *code = htmlCode({10, 20}, {200, 100},
                          QStringLiteral("<img id=\"pic\" src=\"VQ_INTERN_URL[photo.jpg]\">"
                                         "<img src=\"VQ_INTERN_URL[../secret.txt]\">"
                                         "<a id=\"go\" target=\"%1\" href=\"%2\">go</a>")
                              .arg(HtmlUtil::toHtmlEntities(frameName), secondPage));
    code->htmlData().addAttachedFile(QStringLiteral("photo.jpg"));
    code->htmlData().addAttachedFile(QStringLiteral("../secret.txt"));

    auto *templateFrame = new TlvxDataTemplateFrame;
    templateFrame->geometry().setPos(QPoint(600, 20));
    templateFrame->setSize(QSize(100, 100));
    templateFrame->link().setType(HyperLink::InternalPageLink);
    templateFrame->link().setUrl(QStringLiteral("tpl.wtml"));
    savePage(project, "0.wpml", QList<TlvxDataGeneric *>{code, frame, templateFrame});

    QVERIFY(site.run());
    QVERIFY2(site.pass->failedFiles().isEmpty(), qPrintable(site.console.join('\n')));
    const QString work = site.workPath();
    QString html;
    // The browser opens the probe.html written here, while the checks below read the page's text
    // returned in html.
    QVERIFY(HeadlessBrowser::writeProbePage(work, QStringLiteral("index_en.html"),
                                            QString::fromUtf8(probeSteps), &html));
    // The marker naming a path outside the library leaves no trace, in the page or the folder.
    QVERIFY(!html.contains(QStringLiteral("VQ_INTERN_URL")));
    QVERIFY(!html.contains(QStringLiteral("secret")));
    QCOMPARE(filesHolding(work, "SECRET"), QStringList());
    const QStringList generated = site.pass->generatedFiles();
    QVERIFY(generated.contains(QStringLiteral("vq_files/photo.jpg")));
    QVERIFY(!generated.join(' ').contains(QStringLiteral("secret")));

    // Published pages are served as they are uploaded; previews by the program's own server,
    // which finds the file library beside the preview folder.
    LoopbackPeer loopback;
    // Both servers are declared outside the branches so that the one started lives until the
    // browser has finished.
    MiniHttpServer previewServer;
    QString base;
    if (!preview) {
        // A publication uploads the library files the pass lists from the library itself.
        QVERIFY(QDir().mkpath(work + "vq_files"));
        // QFile::copy() never overwrites, so this also fails if the pass has already put the
        // picture there.
        QVERIFY(QFile::copy(project->projectContext().filesPath() + "photo.jpg",
                            work + "vq_files/photo.jpg"));
    }
    if (preview) {
        previewServer.setBasePort(18480);
        QSignalSpy started(&previewServer, &MiniHttpServer::serverStarted);
        previewServer.previewUrl(work + QStringLiteral("probe.html"));
        QVERIFY(previewServer.isRunning());
        // The address uses the port the server reports, which need not be the base port asked for.
        base = QStringLiteral("http://127.0.0.1:%1/").arg(previewServer.port());
    } else {
        QVERIFY(loopback.startHttpServer(work));
        base = QStringLiteral("http://127.0.0.1:%1/").arg(loopback.port());
    }
    HeadlessBrowser::PageRun run(base + QStringLiteral("probe.html"),
                                 m_program.filePath("chromium"), 8000);
    run.start();
    QVERIFY(run.waitForFinished(120000));
    const QStringList console = run.console();
    // Any console message fails the test, script errors included.
    QVERIFY2(console.isEmpty(), qPrintable(console.join('\n')));
    QVERIFY2(run.value("natural").toInt() > 0, qPrintable(run.output()));
    QCOMPARE(run.value("code"), QStringLiteral("10,20,200,100"));
    QCOMPARE(run.value("frame"), QStringLiteral("250,20,300,200"));
    // The frame's corner 600,20 plus the component's own 10,20 gives 610,40. The box keeps its
    // full width of 150, since clipping hides the overflow without changing the element's size.
    QCOMPARE(run.value("one"), QStringLiteral("yes"));
    // The template's visible component at its own place in the frame, clipped to the frame.
    QCOMPARE(run.value("templated"), QStringLiteral("610,40,150,30"));
    // "absent" means the element is not in the document at all, which is stricter than being
    // hidden by a style.
    QCOMPARE(run.value("hidden"), QStringLiteral("absent"));
    QCOMPARE(run.value("clip"), QStringLiteral("600,20,100,100,hidden"));
    // The link targeted at the frame opens inside it; the page stays.
    QCOMPARE(run.value("two"), QStringLiteral("yes"));
    // An unchanged path shows that the click did not replace the outer page.
    QCOMPARE(run.value("pageAfter"), run.value("page"));
}

void tst_MediaInBrowser::templateFramingItself()
{
    GenerationTestSite site;
    QVERIFY(site.opened);
    // The template's only link leads back to itself. Its 80 by 80 size occurs nowhere else in this
    // test, so the style text "width:80px;height:80px;" identifies this frame.
    auto *self = new TlvxDataTemplateFrame;
    self->geometry().setPos(QPoint(5, 5));
    self->setSize(QSize(80, 80));
    self->link().setType(HyperLink::InternalPageLink);
    self->link().setUrl(QStringLiteral("self.wtml"));
    savePage(&site.project, "self.wtml",
             QList<TlvxDataGeneric *>{self, htmlCode({100, 5}, {50, 20}, "OWN")});
    auto *frame = new TlvxDataTemplateFrame;
    frame->setSize(QSize(300, 300));
    frame->link().setType(HyperLink::InternalPageLink);
    frame->link().setUrl(QStringLiteral("self.wtml"));
    savePage(&site.project, "0.wpml", QList<TlvxDataGeneric *>{frame});

    QVERIFY(site.run());
    QVERIFY2(site.pass->failedFiles().isEmpty(), qPrintable(site.console.join('\n')));
    // An unreadable file gives an empty string, which the first count of each document then
    // reports as 0.
    const auto document = [&site](const QString &name) {
        QFile file(site.workPath() + site.project.page(name)->htmlFileName("en", false));
        return file.open(QIODevice::ReadOnly) ? QString::fromUtf8(file.readAll()) : QString();
    };
    // In the page, the framed template's own frame is left out and its other component shown
    // once; in the template's own document, its frame shows the template's component once, with
    // no frame inside.
    const QString page = document("0.wpml");
    QCOMPARE(page.count(QStringLiteral("OWN")), 1);
    QVERIFY(!page.contains(QStringLiteral("width:80px;height:80px;")));
    const QString own = document("self.wtml");
    // One "OWN" is the template's component in its own place, the other its copy inside the frame;
    // a further level of nesting would raise both counts.
    QCOMPARE(own.count(QStringLiteral("OWN")), 2);
    QCOMPARE(own.count(QStringLiteral("width:80px;height:80px;")), 1);
}

VELLORIA_TEST_MAIN(tst_MediaInBrowser)
#include "tst_MediaInBrowser.moc"
