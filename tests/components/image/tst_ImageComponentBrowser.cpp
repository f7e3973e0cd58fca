/*
 * Generates a site from a page of image components, opens it in a headless browser and compares
 * what the browser reports with the components' data. The page is built in memory, saved,
 * generated into a work folder, extended with probe steps and served over loopback HTTP; the
 * probe's values are then read back by name. Class registration and the current program folder are
 * set up once for both tests. The check of the transparent placeholder needs no browser, while the
 * page test is skipped without one.
 */
#include "../../generation/GenerationTestSite.h"
#include "HeadlessBrowser.h"
#include "LoopbackPeer.h"
#include "SiteProgramFolder.h"
#include "TestMain.h"
#include "components/image/ImageXmlClasses.h"
#include "components/image/TlvxDataImage.h"
#include "components/image/TlvxLanguageDataImage.h"
#include "project/MultilanguageSupport.h"
#include "project/ProjectFileResources.h"

#include <QDir>
#include <QImage>
#include <QTemporaryDir>
#include <QTest>
#include <QUrl>

namespace {

// What the probe does in the generated page: the boxes of the pictures relative to the page
// layer, the roll-over on mouse over and out, then a click on the lightbox picture.
const char probeSteps[] = R"(<pre id="out"></pre>
<script type="text/javascript" src="probe.js"></script>
<script type="text/javascript">
probe.steps([
    [300, function () {
        var images = document.querySelectorAll("img.vq-img");
        probe.out("count", images.length);
        for (var i = 0; i < images.length; ++i)
            probe.out("box" + i, probe.box(images[i]));
        probe.out("alt", JSON.stringify(images[0].getAttribute("alt")));
        var over = images[2];
        probe.out("before", over.getAttribute("src"));
        probe.mouse(over, "mouseover");
        probe.out("over", over.getAttribute("src"));
        probe.mouse(over, "mouseout");
        probe.out("out", over.getAttribute("src"));
        document.querySelector("a.fancybox").click();
        probe.out("clicked", window.clicked);
    }],
    [2000, function () {
        var wrap = document.getElementById("fancybox-wrap");
        probe.out("wrap", wrap ? wrap.style.display : "none");
        var img = document.getElementById("fancybox-img");
        probe.out("shown", img ? img.getAttribute("src") : "none");
    }]
]);
</script>
</body>)";

// The format follows from the file suffix. The result is false when the file cannot be written,
// for example because the folder is missing.
bool writePicture(const QString &path, const QSize &size, const QColor &color)
{
    QImage image(size, QImage::Format_RGB32);
    image.fill(color);
    return image.save(path);
}

// Returns a raw pointer from new. The test appends it to the page's components and keeps using it
// afterwards to read the published names.
TlvxDataImage *newImage(const QPoint &pos, const QSize &size, const QString &key)
{
    auto *image = new TlvxDataImage;
    image->geometry().setPos(pos);
    image->setSize(size);
    image->rollOver().setImage(key);
    return image;
}

} // namespace

class tst_ImageComponentBrowser : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void transparentPlaceholderShipped();
    void generatedPageInBrowser();

private:
    // A member, so that the folder made current in initTestCase() lasts for the whole run; the
    // browser run gets a path inside it.
    SiteProgramFolder m_program;
};

void tst_ImageComponentBrowser::initTestCase()
{
    registerImageXmlClasses();
    QVERIFY(m_program.makeCurrent());
}

void tst_ImageComponentBrowser::transparentPlaceholderShipped()
{
    const QImage placeholder(VELLORIA_SITE_RESOURCES_DIR "/vq_transparent.gif");
    // A file that is missing or cannot be read gives a null image of size 0 by 0, so the test
    // stops here before pixel() is called on it.
    QCOMPARE(placeholder.size(), QSize(1, 1));
    QCOMPARE(qAlpha(placeholder.pixel(0, 0)), 0);

    // Every generated site carries it.
    GenerationTestSite site;
    QVERIFY(site.opened);
    site.project.staticFiles()->reload();
    QVERIFY(site.run());
    QVERIFY(QFileInfo::exists(site.workPath() + "vq_transparent.gif"));
}

void tst_ImageComponentBrowser::generatedPageInBrowser()
{
    if (!HeadlessBrowser::isAvailable())
        QSKIP("no headless browser");
    GenerationTestSite site;
    QVERIFY(site.opened);
    site.project.staticFiles()->reload();
    const QString images = site.project.projectContext().imagesPath();
    // Without its 2 pixel border the first component is exactly as large as this picture: 124 - 4
    // = 120 and 84 - 4 = 80.
    QVERIFY(writePicture(images + "pic.png", {120, 80}, Qt::red));
    QVERIFY(writePicture(images + "over.png", {120, 80}, Qt::green));
    QVERIFY(writePicture(images + "big.png", {300, 200}, Qt::blue));

    // The test builds its own page object for this file, so the project must not go on with a
    // cached one.
    site.project.removeCachedPage("0.wpml");
    WebPageData page(&site.project, "0.wpml");
    MultilanguageSupport languages;
    // With languages on, the tooltip is kept under "en" and the probe opens index_en.html.
    languages.setEnabled(true);
    page.setMultilanguageSupport(languages);
    TlvxDataImage *tooltip = newImage({10, 20}, {124, 84}, "pic.png");
    tooltip->background().setBorderSize(2);
    // Holds the characters that need care in an attribute: an apostrophe, two spaces in a row and
    // a line feed. The page is expected to show a curly quote, a space followed by a no-break
    // space, and the line feed as it is. The probe reports the text through JSON.stringify(),
    // hence the quotes and the escaped line feed in the expected value.
    tooltip->languageData(QStringLiteral("en"))->setTooltip(QStringLiteral("It's  a\ntest"));
    TlvxDataImage *lightbox = newImage({200, 20}, {100, 60}, "big.png");
    lightbox->setUseFancybox(true);
    lightbox->setFancyboxGrouped(true);
    lightbox->setFancyboxGroupId(QStringLiteral("3"));
    // The lightbox has to win over the link. If the click followed this address, the probe's page
    // would be left and its second step could not report an open lightbox.
    lightbox->link().setWebUrl(QStringLiteral("http://127.0.0.1:1/elsewhere.html"));
    // The quotes and the space have to survive being written into the page: the probe reads the
    // variable back as x y right after the click.
    lightbox->link().setJsOnClick(QStringLiteral("window.clicked='x y'"));
    TlvxDataImage *rollOver = newImage({320, 20}, {120, 80}, "pic.png");
    rollOver->rollOver().setImageOver(QStringLiteral("over.png"));
    TlvxDataImage *reflection = newImage({460, 20}, {120, 80}, "pic.png");
    reflection->setHasReflexion(true);
    // As the editor leaves the pictures it imported: each with its modification id.
    for (TlvxDataImage *image : {tooltip, lightbox, rollOver, reflection}) {
        // Without an id the versioned address would end in a bare "?v=", which the check of the
        // over picture rejects.
        ResourceReferenceOperation renew(ResourceReferenceOperation::RESET_ALL_ID_MODIFICATION);
        image->applyResourceOperation(&renew);
        // The order of appending matters: the probe numbers the pictures in document order and
        // takes the third, index 2, as the one with the roll-over.
        page.components().append(image);
    }
    // Saving names the published pictures and brings the lightbox copy in line.
    QVERIFY(page.save());
    const QString bigName = lightbox->fancyboxBigImage().syncPublication();
    QVERIFY(!bigName.isEmpty());
    // This is the box from the project's settings, not the size of the picture, which is only 300
    // by 200.
    QCOMPARE(lightbox->fancyboxBigImage().transformation().size(), QSize(800, 800));

    QVERIFY(site.run());
    // The generator's console lines become the failure message.
    QVERIFY2(site.pass->failedFiles().isEmpty(), qPrintable(site.console.join('\n')));
    const QString work = site.workPath();
    QVERIFY(QFileInfo::exists(work + bigName));
    QVERIFY(QFileInfo::exists(work + rollOver->rollOver().imageOver().syncPublication()));
    QString html;
    // The probe page is made from the generated one and placed in the same folder, so its relative
    // addresses still resolve.
    QVERIFY(HeadlessBrowser::writeProbePage(work, QStringLiteral("index_en.html"),
                                            QString::fromUtf8(probeSteps), &html));
    QVERIFY(html.contains(QStringLiteral("vq_fancybox/jquery.fancybox-1.3.4.js")));

    LoopbackPeer server;
    // The port is known only once the server has started, so the address is put together after
    // this call.
    QVERIFY(server.startHttpServer(work));
    HeadlessBrowser::PageRun run(
        QStringLiteral("http://127.0.0.1:%1/probe.html").arg(server.port()),
        m_program.filePath("chromium"), 6000);
    run.start();
    QVERIFY(run.waitForFinished(120000));
    const QStringList console = run.console();
    // A single console line fails the test before the values are compared, and its text is shown
    // as the likely cause.
    QVERIFY2(console.isEmpty(), qPrintable(console.join('\n')));
    const auto value = [&run](const QString &name) {
        return run.value(name);
    };
    QCOMPARE(value("count"), QStringLiteral("4"));
    // The component's place and size: the picture's box inside the border, and the border.
    const QStringList expected{"10,20,124,84", "200,20,100,60", "320,20,120,80", "460,20,120,80"};
    // Each box is left, top, width and height relative to the page layer, in the order the
    // components were appended.
    for (int i = 0; i < expected.size(); ++i)
        QCOMPARE(value(QStringLiteral("box%1").arg(i)), expected.at(i));

    // The tooltip's line feed stays a line feed of the text, not markup.
    QCOMPARE(value("alt"), QStringLiteral("\"It\u2018s \u00a0a\\ntest\""));

    const QString overUrl = rollOver->rollOver().imageOver().versionedUrl();
    QVERIFY(!overUrl.endsWith(QStringLiteral("?v=")));
    // The probe reads the src attribute as it stands, so it can be compared with the versioned
    // address directly, before, during and after the roll-over.
    QCOMPARE(value("before"), rollOver->rollOver().image().versionedUrl());
    QCOMPARE(value("over"), overUrl);
    QCOMPARE(value("out"), rollOver->rollOver().image().versionedUrl());

    QCOMPARE(value("clicked"), QStringLiteral("x y"));
    QCOMPARE(value("wrap"), QStringLiteral("block"));
    const QString bigUrl = lightbox->fancyboxBigImage().versionedUrl();
    QVERIFY(bigUrl.startsWith(bigName + QStringLiteral("?v=")));
    // The src of the enlarged picture may be a full address, so only its end is compared, from the
    // last slash on.
    QVERIFY2(value("shown").endsWith(QLatin1Char('/') + bigUrl), qPrintable(run.output()));
}

VELLORIA_TEST_MAIN(tst_ImageComponentBrowser)
#include "tst_ImageComponentBrowser.moc"
