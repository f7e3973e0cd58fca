/*
 * Publishes one page holding three photo albums and checks the result twice: first the files on
 * disk, then the galleries as a headless browser shows them. The test builds the albums in memory,
 * saves the page, runs the generation and counts the definition files and derived pictures. A
 * probe script is then put in the published page, which a local PHP server delivers, and the
 * values the script wrote are compared with the same album objects. The order matters: pictures
 * must exist before the run, and the server log is read after the browser has finished.
 */
#include "../../generation/GenerationTestSite.h"
#include "HeadlessBrowser.h"
#include "LoopbackPeer.h"
#include "PhpTool.h"
#include "SiteProgramFolder.h"
#include "TestMain.h"
#include "components/photoalbum/PhotoAlbumXmlClasses.h"
#include "components/photoalbum/TlvxDataPhotoAlbum.h"
#include "components/photoalbum/TlvxLanguageDataPhotoAlbum.h"
#include "project/MultilanguageSupport.h"
#include "project/ProjectFileResources.h"

#include <QDir>
#include <QImage>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>
#include <QTemporaryDir>
#include <QTest>

namespace {

// What the probe reads of the three galleries once their definition files are in: the classic
// grid with its pop-up and page navigator, the automatic slideshow, and the scrolling single image
// with its pop-up and full-page list. ALBUM_1 to ALBUM_3 stand for the albums' folders.
const char probeSteps[] = R"(<pre id="out"></pre>
<script type="text/javascript" src="probe.js"></script>
<script type="text/javascript">
function album(n) {
    return document.querySelector(".vq-gallery[class*='config_key(" + ["ALBUM_1", "ALBUM_2",
                                  "ALBUM_3"][n] + ")']");
}
function button(root, label) {
    var buttons = root.querySelectorAll(".vq-gallery-navigation a");
    for (var i = 0; i < buttons.length; ++i)
        if (buttons[i].textContent === label)
            return buttons[i];
    return null;
}
function slide(root) {
    var pane = root.querySelector(".vq-gallery-scroll-pane");
    return pane.lastChild ? pane.lastChild.getAttribute("src") : "none";
}
function popup() {
    var big = document.querySelector(".vq-gallery-popup-image");
    var src = big ? big.getAttribute("src") : "none";
    var layer = document.querySelector(".vq-gallery-popup");
    if (layer)
        layer.click();
    return src;
}
probe.steps([
    [1500, function () {
        var classic = album(0);
        probe.out("thumbnails", classic.querySelectorAll(".vq-gallery-thumb").length);
        var comment = classic.querySelector(".vq-gallery-comment");
        probe.out("comment", JSON.stringify(comment ? comment.textContent : null));
        probe.out("navigator", classic.querySelector(".vq-gallery-navigation").textContent);
        var first = classic.querySelector(".vq-gallery-thumb");
        probe.out("loaded", first ? first.naturalWidth : -1);
        first.click();
    }],
    [500, function () {
        probe.out("popup", popup());
        button(album(0), "2").click();
        probe.out("second page", album(0).querySelectorAll(".vq-gallery-thumb").length);
        probe.out("slide", slide(album(1)));
        probe.out("single", slide(album(2)));
        album(2).querySelector(".vq-gallery-slide").click();
    }],
    [1500, function () {
        probe.out("single popup", popup());
        probe.out("next slide", slide(album(1)));
        button(album(2), "\u25a6").click();
        probe.out("full list", document.querySelectorAll(".vq-gallery-full-thumb").length);
    }]
]);
</script>
</body>)";

// QImage::save picks the format from the suffix of the path, so a name in .jpg gives a real JPEG.
// The shade is a colour channel and must stay within 0 to 255; the test's highest is 130, for
// photo 13.
bool writeShadedPicture(const QString &path, const QSize &size, int shade)
{
    QImage image(size, QImage::Format_RGB32);
    image.fill(QColor(shade, 80, 160));
    return image.save(path);
}

// The text holds accents, a line break, double quotes and a character beyond 16 bits, so it comes
// back unchanged only if each step from the album to the browser escapes and encodes it properly.
QString description(const char *language, int i)
{
    return QStringLiteral("%1 photo %2 \u00e9t\u00e9\n\"dit\" \U0001F600")
        .arg(QLatin1String(language))
        .arg(i);
}

// json.tool reads the file as JSON; the entries of its image list.
int jsonToolEntries(const QString &path, QString *error)
{
    // The result is -1 when the tool doesn't finish or rejects the file. The error text is written
    // in that case only, so the caller must pass an empty string if it wants to test it
    // afterwards.
    QProcess tool;
    tool.start(QStringLiteral("/usr/bin/python3"), {"-m", "json.tool", path});
    if (!tool.waitForFinished(30000) || tool.exitCode() != 0) {
        *error = QString::fromUtf8(tool.readAllStandardError());
        return -1;
    }
    // JSON without an "images" array counts as 0 entries, which keeps it distinct from the -1 of
    // unreadable JSON.
    const QJsonDocument document = QJsonDocument::fromJson(tool.readAllStandardOutput());
    return int(document.object().value(QStringLiteral("images")).toArray().size());
}

} // namespace

class tst_PhotoAlbumBrowser : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void publishedAlbumInBrowser();

private:
    // Shared by both slots: it is made current before the test runs and later provides the folder
    // handed to the browser.
    SiteProgramFolder m_program;
};

void tst_PhotoAlbumBrowser::initTestCase()
{
    registerPhotoAlbumXmlClasses();
    QVERIFY(m_program.makeCurrent());
    // A missing gallery script stops the run here, since QtTest runs no test slot once
    // initTestCase has failed, instead of showing up later as an empty gallery.
    QVERIFY(QFileInfo::exists(m_program.resourcesPath() + "/vq_gallery/velloria_gallery.js"));
}

void tst_PhotoAlbumBrowser::publishedAlbumInBrowser()
{
    GenerationTestSite site;
    QVERIFY(site.opened);
    site.project.staticFiles()->reload();
    const QString images = site.project.projectContext().imagesPath();

    // The project drops its cached page of this name before a new page is saved under the same
    // name.
    site.project.removeCachedPage("0.wpml");
    WebPageData page(&site.project, "0.wpml");
    MultilanguageSupport languages;
    languages.setEnabled(true);
    page.setMultilanguageSupport(languages);
    auto *album = new TlvxDataPhotoAlbum;
    album->geometry().setPos(QPoint(20, 30));
    // Room for 4 columns and 3 rows of default thumbnails, hence 12 on a page. The 13 photos that
    // get published therefore need a second page holding a single one.
    album->setSize(QSize(400, 320));
    album->setOwnerPage(&page);
    for (int i = 0; i < 14; ++i) {
        // Numbers are padded to two digits, so 7 gives photo07.jpg. Photo 0 gets an apostrophe, a
        // space and double quotes instead, to try quoting in file names, JSON and URLs.
        QString name = QStringLiteral("photo%1.jpg").arg(i, 2, 10, QLatin1Char('0'));
        if (i == 0)
            name = QStringLiteral("o'neil \"x\".jpg");
        // The sixth photo's file is missing.
        if (i != 5)
            QVERIFY(writeShadedPicture(images + name, {320 + i, 240}, 10 * i));
        QVERIFY(album->imageList().addImage(name));
        // Texts belong to photos by position, so one item per language is added for each photo,
        // the missing one included; otherwise the later photos would take their neighbour's text.
        for (const char *language : {"fr", "en"}) {
            PhotoAlbumImageLanguageData texts;
            texts.setDescription(description(language, i));
            album->languageData(QLatin1String(language))->addItem(texts);
        }
    }
    page.components().append(album);
    // A slideshow and a scrolling single image with the full-page list, of three photos each.
    auto *slideshow = new TlvxDataPhotoAlbum;
    slideshow->geometry().setPos(QPoint(450, 30));
    slideshow->setSize(QSize(300, 200));
    slideshow->design().setGalleryType(PhotoAlbumDesign::DiaporamaAuto);
    // Short enough for the slide to change between the probe's two readings of it.
    slideshow->setDefaultDiaporamaTime(1);
    auto *single = new TlvxDataPhotoAlbum;
    single->geometry().setPos(QPoint(450, 300));
    single->setSize(QSize(300, 200));
    single->design().setGalleryType(PhotoAlbumDesign::ScrollingSingleImage);
    single->setHasFullscreenThumbnailMode(true);
    for (TlvxDataPhotoAlbum *other : {slideshow, single}) {
        other->setOwnerPage(&page);
        // These three files were already written for the first album, so no new pictures are
        // needed.
        for (const char *name : {"photo01.jpg", "photo02.jpg", "photo03.jpg"})
            QVERIFY(other->imageList().addImage(QLatin1String(name)));
        page.components().append(other);
    }
    // Saving comes after all three albums are on the page and before the run, which works from the
    // project.
    QVERIFY(page.save());
    const QString folder = album->albumFolder();

    QVERIFY(site.run());
    const QString work = site.workPath();
    // The missing photo is left out of the album, with one word to the user, not a failure.
    QVERIFY(site.pass->failedFiles().isEmpty());
    QCOMPARE(site.console.filter(QStringLiteral("The photo photo05.jpg of an album cannot be read"))
                 .size(),
             1);
    // The name without a suffix serves French, the language the probe expects; the other carries
    // its language code. Each lists 13 entries: 14 photos less the missing one.
    for (const char *name : {"photo-album-definition.js", "photo-album-definition_en.js"}) {
        QString error;
        QCOMPARE(jsonToolEntries(work + folder + QLatin1String(name), &error), 13);
        QVERIFY2(error.isEmpty(), qPrintable(error));
    }
    const QDir albumFolder(work + folder);
    QCOMPARE(albumFolder.entryList({"th_*"}, QDir::Files).size(), 13);
    QCOMPARE(albumFolder.entryList({"big_*"}, QDir::Files).size(), 13);
    // The classic grid publishes thumbnails and pop-up pictures only. The sl_ pictures belong to
    // the slideshow and the single image, as the probe's values show further down.
    QVERIFY(albumFolder.entryList({"sl_*"}, QDir::Files).isEmpty());
    QVERIFY(QFileInfo::exists(work + folder + "th_o'neil \"x\".jpg"));

    // Everything above needs neither browser nor PHP, so the checks on disk still count on a
    // machine that lacks them.
    if (!HeadlessBrowser::isAvailable() || PhpTool::program().isEmpty())
        QSKIP("no headless browser or no php");
    // Browsers ask for this icon on their own; without the file, that request would put a 404 in
    // the log checked at the end.
    QVERIFY(FileSystemUtil::writeFile(work + "favicon.ico", QByteArray()));
    QString probe = QString::fromUtf8(probeSteps);
    // The folder ends in a slash, which the key in the gallery's class attribute doesn't have, so
    // it is cut off.
    probe.replace(QStringLiteral("ALBUM_1"), folder.chopped(1))
        .replace(QStringLiteral("ALBUM_2"), slideshow->albumFolder().chopped(1))
        .replace(QStringLiteral("ALBUM_3"), single->albumFolder().chopped(1));
    QVERIFY(HeadlessBrowser::writeProbePage(work, QStringLiteral("index.html"), probe));

    QTemporaryDir sessions;
    LoopbackPeer server;
    // Port 0 lets the system choose a free port. The expression captures the real one from the
    // server's start line, so parallel runs don't collide.
    QVERIFY2(server.start(PhpTool::program(), PhpTool::serverArguments(work, 0, sessions.path()),
                          QRegularExpression("Development Server \\(http://127.0.0.1:(\\d+)\\)")),
             qPrintable(server.output()));
    const quint16 port = server.port();
    HeadlessBrowser::PageRun run(QStringLiteral("http://127.0.0.1:%1/probe.html").arg(port),
                                 m_program.filePath("chromium"), 8000);
    run.start();
    QVERIFY(run.waitForFinished(120000));
    const QStringList console = run.console();
    QVERIFY2(console.isEmpty(), qPrintable(console.join('\n')));
    const auto value = [&run](const QString &name) {
        return run.value(name);
    };
    QCOMPARE(value("thumbnails"), QStringLiteral("12"));
    // The probe sends the comment as a JSON string to keep its line break and quotes intact.
    // Brackets are added because QJsonDocument expects an array or object at the top.
    const QJsonDocument comment = QJsonDocument::fromJson(("[" + value("comment") + "]").toUtf8());
    QCOMPARE(comment.array().at(0).toString(), description("fr", 0));
    // The natural width is known only once the picture has loaded, so 90 proves both the request
    // and the thumbnail's size.
    QCOMPARE(value("loaded"), QStringLiteral("90"));
    // In the URL the space becomes %20 and each double quote %22, while the apostrophe stays. On
    // disk the name is unescaped.
    QCOMPARE(value("popup"), folder + QStringLiteral("big_o'neil%20%22x%22.jpg?v=")
                                 + album->imageList().at(0).bigImage().syncModification());
    // Read as back arrow, page 1, page 2, forward arrow, not as the number twelve.
    QCOMPARE(value("navigator"), QStringLiteral("\u25c012\u25b6"));
    QCOMPARE(value("second page"), QStringLiteral("1"));
    // The prefix fits all three photos, as the slide on show at that moment depends on timing;
    // only the change from one reading to the next is certain.
    const QString slides = slideshow->albumFolder() + QStringLiteral("sl_photo0");
    QVERIFY2(value("slide").startsWith(slides), qPrintable(value("slide")));
    QVERIFY2(value("next slide").startsWith(slides), qPrintable(value("next slide")));
    QVERIFY(value("next slide") != value("slide"));
    QVERIFY2(value("single").startsWith(single->albumFolder() + "sl_photo01.jpg?v="),
             qPrintable(value("single")));
    QVERIFY2(value("single popup").startsWith(single->albumFolder() + "big_photo01.jpg?v="),
             qPrintable(value("single popup")));
    QCOMPARE(value("full list"), QStringLiteral("3"));
    const QString log = server.readOutput();
    QVERIFY2(!log.contains(QStringLiteral("[404]")), qPrintable(log));
    // Proves that the log really records requests; an empty log would pass the 404 check as well.
    QVERIFY(log.contains(QStringLiteral("photo-album-definition.js")));
}

VELLORIA_TEST_MAIN(tst_PhotoAlbumBrowser)
#include "tst_PhotoAlbumBrowser.moc"
