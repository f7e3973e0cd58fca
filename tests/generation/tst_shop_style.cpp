/*
 * Checks the script that carries a shop's changed style values, first as text, then as a
 * generation pass publishes it, and last as a browser runs it. The text tests ask Style directly,
 * on a bare WebProject. Others copy a fixture site through openFixture() and let generate()
 * publish it to a work folder beside the copy, while the genSite tests start the generation driver
 * as a process of its own. The overlay colour source and the current project are static state that
 * outlives a test, so cleanup() resets both each time.
 */
#include "HeadlessBrowser.h"
#include "LoopbackPeer.h"
#include "SavedByThisVersion.h"
#include "TestFiles.h"
#include "TestMain.h"
#include "core/util/FileSystemUtil.h"
#include "generation/ProjectGeneration.h"
#include "generation/PublisherInformations.h"
#include "generation/WebSiteSynchronizationStatus.h"
#include "project/GlobalHTMLGenerationContext.h"
#include "project/ProjectXmlClasses.h"
#include "project/WebProject.h"
#include "project/shop/PSStyleSynchronizedContainer.h"

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QImage>
#include <QJsonArray>
#include <QJsonDocument>
#include <QProcess>
#include <QTemporaryDir>
#include <QTest>
#include <QUrl>

#include <memory>

using Style = PSStyleSynchronizedContainer;
using Property = PSExposableProperty;

namespace {

const QString styleFile = QStringLiteral("vq-ps-style-customization.js");
// The overlay entry expected when the colour source returns opaque black: alpha 255 is written as
// 1.
const QString fancyBoxLines = QStringLiteral(
    "var customFancyBox = new Array();\ncustomFancyBox[ 'overlay' ] = 'rgba( 0, 0, 0, 1 )';");

// A short write counts as a failure too, so a test never goes on with a truncated file.
bool writeAll(const QString &path, const QByteArray &content)
{
    QFile file(path);
    return file.open(QIODevice::WriteOnly) && file.write(content) == content.size();
}

// The paths are relative to the folder and sorted, so two listings of the same folder can be
// compared by name.
QStringList filesUnder(const QString &folder)
{
    QStringList files;
    // Without QDir::Hidden a stray file whose name starts with a dot would escape the check in
    // generationWritesFileAndPictures().
    QDirIterator it(folder, QDir::Files | QDir::Hidden, QDirIterator::Subdirectories);
    while (it.hasNext())
        files.append(QDir(folder).relativeFilePath(it.next()));
    files.sort();
    return files;
}

// Index 0 is the block published as customCart. The group must exist, because the result of
// findGroup() is used at once. The returned property belongs to the project, so setValue() on it
// changes what the project publishes.
Property *cartProperty(WebProject &project, const QString &group, const QString &name)
{
    return project.shopBlockStyleProperties(0)->findGroup(group)->findProperty(name);
}

// The generation driver run as a user runs it.
QString shopGenSite(const QString &site, const QString &work)
{
    QProcess process;
    process.start(VELLORIA_GEN_SITE, {site, work});
    // Waiting comes before reading, so the returned text covers the whole run and a test may also
    // conclude from a line that is absent.
    process.waitForFinished(60000);
    return QString::fromUtf8(process.readAllStandardOutput());
}

} // namespace

// Qt Test runs the private slots as tests, with cleanup() after each one. A slot whose name ends
// in _data supplies the rows for the slot of the same name.
class tst_shop_style : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanup();
    void defaultsPublishOnlyTheOverlay();
    void changedValuesOnly();
    void imageEntryAndReference();
    void escapes_data();
    void escapes();
    void failedWriteIsReported();
    void generationWritesFileAndPictures();
    void genSiteTwice();
    void genSiteWithoutShop();
    void browserReadsTheFile();

private:
    // Opens a copy of a fixture site into m_project.
    void openFixture(const QString &name);
    bool generate(const QString &work);

    // Declared before m_project and therefore destroyed after it, so the folder is still there
    // while the project goes away.
    std::unique_ptr<QTemporaryDir> m_dir;
    std::unique_ptr<WebProject> m_project;
    // Ends with a slash, so file names are appended to it directly.
    QString m_site;
};

void tst_shop_style::initTestCase()
{
    registerProjectXmlClasses();
}

void tst_shop_style::cleanup()
{
    // A source left behind would turn the half transparent default overlay of the next test into
    // black.
    Style::setOverlayColorSource({});
    if (m_project)
        m_project->close(WebProject::CloseDiscarding);
    // The static pointer is cleared before the project is deleted, so it never points at a dead
    // object. The folder goes last, once nothing has the site open.
    WebProject::setCurrentProject(nullptr);
    m_project.reset();
    m_dir.reset();
}

void tst_shop_style::openFixture(const QString &name)
{
    m_dir = std::make_unique<QTemporaryDir>();
    m_site = m_dir->path() + "/site/";
    QVERIFY(FileSystemUtil::copyFolder(VELLORIA_FIXTURES_DIR "/shop_style/" + name, m_site));
    m_project = std::make_unique<WebProject>();
    WebProject::setCurrentProject(m_project.get());
    QVERIFY(m_project->open(m_site));
}

// Publishes m_project into the work folder and returns the result of buildWebSite(). openFixture()
// must have run before.
bool tst_shop_style::generate(const QString &work)
{
    // A fresh status for each call. It and the publication are declared before the pass, which
    // holds their addresses, and so outlive it.
    WebSiteSynchronizationStatus state;
    PublisherInformations publication;
    publication.project = m_project.get();
    publication.workPath = work;
    ProjectGeneration pass(nullptr, &publication, &state);
    // Has to come before buildWebSite(), which does the work whose result is returned.
    pass.startGeneration();
    return pass.buildWebSite();
}

void tst_shop_style::defaultsPublishOnlyTheOverlay()
{
    WebProject project;
    // Without the site-wide look, a new project's overlay is half transparent.
    QCOMPARE(Style::styleScript(&project, false),
             QStringLiteral("var customFancyBox = new Array();\ncustomFancyBox[ 'overlay' ] = "
                            "'rgba( 0, 0, 0, 0.5 )';"));
    // The site-wide colour replaces the default one: the same project now gives alpha 1 where it
    // gave 0.5.
    Style::setOverlayColorSource([](const WebProject *) { return QColor(Qt::black); });
    QCOMPARE(Style::styleScript(&project, false), fancyBoxLines);
    // Every value when all are asked for.
    QVERIFY(Style::styleScript(&project, true)
                .contains("customAccount[ 'general_fontColor' ] = 'rgb( 0, 0, 0 )';"));
    QCOMPARE(Style().currentVersion(), 2);
    QCOMPARE(Style().fileName(), styleFile);
    // An index without a block array gives an empty name.
    QCOMPARE(Style::blockVariableName(4), QString());
}

void tst_shop_style::changedValuesOnly()
{
    WebProject project;
    Style::setOverlayColorSource([](const WebProject *) { return QColor(Qt::black); });
    cartProperty(project, "general", "backgroundColor")->setValue(QColor(Qt::red));
    // Of all the cart's values only the one set above gets a line. The six line feeds before the
    // overlay are part of the expected text, whereas a project without changes starts directly
    // with the overlay.
    QCOMPARE(Style::styleScript(&project, false),
             "// ********** customCart\nvar customCart = Array();\n"
             "customCart[ 'general_backgroundColor' ] = 'rgb( 255, 0, 0 )';\n\n\n\n\n\n"
                 + fancyBoxLines);
}

void tst_shop_style::imageEntryAndReference()
{
    WebProject project;
    cartProperty(project, "general", "cartImage")->setValue(QStringLiteral("basket.png"));
    // An unsafe value counts as empty: no entry, no reference.
    cartProperty(project, "buyButton", "image")->setValue(QStringLiteral("../../x.png"));
    // Has to stand before the call that warns. It also makes the test fail if the warning does not
    // come, so it checks the refusal as well as keeping the log quiet.
    QTest::ignoreMessage(QtWarningMsg, QRegularExpression("lies outside the site's images"));
    const QString script = Style::styleScript(&project, false);
    // The value stands inside a single-quoted JavaScript string, so the quotes of url( '...' )
    // must appear as \x27 or they would end the string early.
    QVERIFY2(script.contains("customCart[ 'general_cartImage' ] = 'url( "
                             "\\x27ps-images/26x26-basket.png\\x27 )';"),
             qPrintable(script));
    QVERIFY(!script.contains("buyButton"));

    GlobalHTMLGenerationContext ctx(&project, nullptr);
    // One ignoreMessage() covers one message, and imageReferences() checks the values again by
    // itself, so the warning is expected a second time.
    QTest::ignoreMessage(QtWarningMsg, QRegularExpression("lies outside the site's images"));
    const QList<ImageResourceReferenceV2> references = Style::imageReferences(&ctx);
    // Two images were set, but the unsafe one yields no reference.
    QCOMPARE(references.size(), 1);
    QCOMPARE(references.first().key(), QStringLiteral("basket.png"));
    // The published name joins the box size and the file name, here 26x26 and basket.png. It must
    // equal the path in the script, or the page would ask for a picture that was not published.
    QCOMPARE(references.first().publishedImage(), QStringLiteral("ps-images/26x26-basket.png"));
    QCOMPARE(references.first().transformation().size(), QSize(26, 26));
    QCOMPARE(references.first().transformation().aspectRatio(), 1);
}

void tst_shop_style::escapes_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("escaped");
    QTest::newRow("quotes") << "a'b\"c"
                            << "a\\x27b\\x22c";
    // The order of replacement matters. With quotes replaced first, \' would become \\x27 and then
    // \x5c\x5cx27, which no longer reads back as the input.
    QTest::newRow("backslash first") << "\\'"
                                     << "\\x5c\\x27";
    // The b after the line feed is deliberate: \x takes exactly two hex digits, so \x0ab still
    // reads as a line feed followed by b.
    QTest::newRow("line feed") << "a\nb\r"
                               << "a\\x0ab\\x0d";
    // U+2028 and U+2029 count as line ends in JavaScript, and older engines end a string literal
    // there with an error.
    QTest::newRow("separators") << QString(QChar(0x2028)) + QChar(0x2029) << "\\u2028\\u2029";
    // Spaces, commas and parentheses stay as they are, so colour values remain readable in the
    // published file.
    QTest::newRow("plain") << "rgb( 1, 2, 3 )"
                           << "rgb( 1, 2, 3 )";
}

void tst_shop_style::escapes()
{
    QFETCH(QString, text);
    QFETCH(QString, escaped);
    QCOMPARE(Style::escapeQuotes(text), escaped);
}

void tst_shop_style::failedWriteIsReported()
{
    QTemporaryDir dir;
    WebProject project;
    Style style;
    // A folder in the way: the pass learns of the failure.
    QVERIFY(QDir().mkpath(dir.path() + "/in-the-way/" + styleFile));
    QTest::ignoreMessage(QtWarningMsg, QRegularExpression("Can not open file"));
    QVERIFY(!style.buildFile(nullptr, dir.path() + "/in-the-way/" + styleFile));
    const QString path = dir.path() + '/' + styleFile;
    // The same object succeeds once the path is free, so the failure above came from the folder in
    // the way and left no lasting state. A null first argument still gives a script that starts
    // with the overlay.
    QVERIFY(style.buildFile(nullptr, path));
    QVERIFY(TestFiles::readFile(path).startsWith("var customFancyBox"));
}

// The pass writes the file and the pictures at their block's size; an unsafe value writes
// nothing anywhere.
void tst_shop_style::generationWritesFileAndPictures()
{
    openFixture("shop");
    // Saved before the listing below is taken, so this picture counts as a file that was already
    // there.
    QVERIFY(QImage(8, 8, QImage::Format_RGB32).save(m_site + "x.png"));
    const QString work = m_dir->path() + "/$distant/";
    // Taken after the site is opened and before the pass runs, so whatever is new later was
    // written by the pass or by the imageFilePath() calls.
    const QStringList before = filesUnder(m_dir->path());
    QVERIFY(generate(work));
    QVERIFY(TestFiles::readFile(work + styleFile).contains("general_cartImage"));
    QCOMPARE(QImage(work + "ps-images/26x26-basket.png").size(), QSize(26, 26));
    // The prefix names the box and not the final size. A picture twice as wide as high keeps its
    // proportions and fills 26x26 only to 26x13.
    QCOMPARE(QImage(work + "ps-images/26x26-o'brien (1).png").size(), QSize(26, 13));

    // The editor's copy in the cache folder, of the same size.
    const Property obrien
        = m_project->shopBlockStyleProperties(0)->group("buyButton").property("image");
    // The path comes back as a URL here. Quote, space and parentheses in the name must survive the
    // way through QUrl and back.
    const QString local = QUrl(Property::imageFilePath(0, obrien, true)).toLocalFile();
    QCOMPARE(local, QDir::cleanPath(m_site + "$cache/ps-images/26x26-o'brien (1).png"));
    QCOMPARE(QImage(local).size(), QSize(26, 13));
    const Property login
        = m_project->shopBlockStyleProperties(1)->group("general").property("loginImage");
    QTest::ignoreMessage(QtWarningMsg, QRegularExpression("lies outside the site's images"));
    // The refused value leaves the name part empty, so only the folder and the size prefix of that
    // block remain.
    QCOMPARE(Property::imageFilePath(1, login, true), QStringLiteral("ps-images/15x15-"));

    // Walks the folder above the site, so a file that landed beside the site is found too. The
    // 15x15 prefix may occur nowhere, and new files are accepted only in the work folder and in
    // the site's cache.
    for (const QString &file : filesUnder(m_dir->path())) {
        QVERIFY2(!file.contains("15x15"), qPrintable(file));
        QVERIFY2(before.contains(file) || file.startsWith("$distant/")
                     || file.startsWith("site/$cache/"),
                 qPrintable(file));
    }
}

void tst_shop_style::genSiteTwice()
{
    QTemporaryDir dir;
    const QString site = dir.path() + "/site";
    // No trailing slash here, unlike in the tests that use generate(), so the paths below add
    // their own.
    const QString work = dir.path() + "/$distant";
    QVERIFY(FileSystemUtil::copyFolder(VELLORIA_FIXTURES_DIR "/shop_style/shop", site));
    QVERIFY(markSavedByThisVersion(site));
    const QString first = shopGenSite(site, work);
    // The driver prints the name of a file it has written, and the second run is judged by the
    // absence of such lines.
    QVERIFY2(first.contains(styleFile + " updated !"), qPrintable(first));
    QVERIFY(first.contains("ps-images/26x26-basket.png"));
    QCOMPARE(QImage(work + "/ps-images/26x26-basket.png").size(), QSize(26, 26));
    QVERIFY(TestFiles::readFile(work + '/' + styleFile).contains("general_cartImage"));

    // Same site and same work folder with nothing changed in between: neither the script nor a
    // picture may be written again.
    const QString second = shopGenSite(site, work);
    QVERIFY2(!second.contains(styleFile), qPrintable(second));
    QVERIFY2(!second.contains("ps-images"), qPrintable(second));
    // Silence in the output must mean unchanged and not removed, so both files have to be there
    // still.
    QVERIFY(QFileInfo::exists(work + "/ps-images/26x26-basket.png"));
    QVERIFY(QFileInfo::exists(work + '/' + styleFile));
}

void tst_shop_style::genSiteWithoutShop()
{
    QTemporaryDir dir;
    const QString site = dir.path() + "/site";
    const QString work = dir.path() + "/$distant";
    QVERIFY(FileSystemUtil::copyFolder(VELLORIA_FIXTURES_DIR "/shop_style/plain", site));
    shopGenSite(site, work);
    // Shows that the driver really published the site. Without this check a run that did nothing
    // would pass the two checks below.
    QVERIFY(QFileInfo::exists(work + "/quorvel_synchronization.xml"));
    QVERIFY(!QFileInfo::exists(work + '/' + styleFile));
    QVERIFY(!QFileInfo::exists(work + "/ps-images"));
}

// A browser runs the published file: every value is valid CSS for its property, every picture
// loads, and a text with a backslash, a quote and a line feed reads back as it was.
void tst_shop_style::browserReadsTheFile()
{
    if (!HeadlessBrowser::isAvailable())
        QSKIP("no headless browser");
    openFixture("shop");
    cartProperty(*m_project, "general", "backgroundColor")->setValue(QColor(Qt::red));
    // Alpha 128 gives a translucent colour beside the opaque red one.
    m_project->shopBlockStyleProperties(3)
        ->findGroup("general")
        ->findProperty("backgroundColor")
        ->setValue(QColor(1, 2, 3, 128));
    const QString work = m_dir->path() + "/$distant/";
    QVERIFY(generate(work));

    // A text value, as a block with text properties would publish it.
    const QString text = QStringLiteral("a\\b'c\"d\ne\u2028");
    // Group and property names form the key general_label. Passed to blockScript() with index 2,
    // the list becomes the array customCurrency, which the page reads.
    PSExposablePropertyGroup group(QStringLiteral("general"));
    group.append(Property(Property::Text, QStringLiteral("label"), text));
    PSExposablePropertyGroupList texts;
    texts.append(group);
    QVERIFY(writeAll(work + "texts.js", Style::blockScript(texts, 2, false).toUtf8()));

    // The expected text reaches the page as JSON, written by Qt and not by escapeQuotes(), so an
    // escaping error cannot cancel itself out. A JSON document takes an array here and not a bare
    // string, which is why the page reads element 0.
    const QString expected
        = QString::fromUtf8(QJsonDocument(QJsonArray{text}).toJson(QJsonDocument::Compact));
    // The counter pending starts at 1 for the script itself, and each picture adds one. With two
    // pictures it reaches 3, and the two load results plus the last done() bring it to 0, so the
    // verdict waits for the slowest picture. Arrays are read through window, so a missing one is
    // reported and does not stop the script. The minimum of five entries keeps an almost empty
    // file from passing.
    const QString page = QStringLiteral(R"(<!DOCTYPE html><html><head><meta charset="utf-8">
<script src="vq-ps-style-customization.js"></script><script src="texts.js"></script>
</head><body><pre id="out">running</pre><script>
var failures = [], pending = 1;
function done() {
  if (--pending == 0)
    document.getElementById('out').textContent = failures.length ? failures.join('\n') : 'ok';
}
function cssProperty(key) {
  if (/image$/i.test(key)) return 'background-image';
  if (/color$/i.test(key)) return 'color';
  return null;
}
var arrays = { customCart: window.customCart, customProducts: window.customProducts,
               customFancyBox: window.customFancyBox };
var seen = 0;
for (var name in arrays) {
  var values = arrays[name];
  if (!values) { failures.push('missing ' + name); continue; }
  for (var key in values) {
    ++seen;
    var value = values[key], property = cssProperty(key == 'overlay' ? 'color' : key);
    if (property && !CSS.supports(property, value)) failures.push(name + ' ' + key + ': ' + value);
    var url = /^url\( '(.*)' \)$/.exec(value);
    if (url) {
      ++pending;
      var image = new Image();
      image.onload = done;
      image.onerror = function () { failures.push('no picture ' + this.src); done(); };
      image.src = url[1];
    }
  }
}
if (seen < 5) failures.push('only ' + seen + ' entries');
if (customCurrency['general_label'] !== %1[0]) failures.push('text ' + customCurrency['general_label']);
done();
</script></body></html>)")
                             .arg(expected);
    // Placed in the work folder so that the relative script and picture names resolve to the
    // published files.
    QVERIFY(writeAll(work + "check.html", page.toUtf8()));

    LoopbackPeer server;
    QVERIFY(server.startHttpServer(work));
    HeadlessBrowser::PageRun run(
        QStringLiteral("http://127.0.0.1:%1/check.html").arg(server.port()),
        m_dir->path() + "/chromium", 5000);
    run.start();
    QVERIFY(run.waitForFinished());
    // The page shows "running" until the last done(), so a script that stopped or a picture that
    // never answered fails here as well.
    QVERIFY2(run.output() == "ok", qPrintable(run.output() + '\n' + run.messages()));
}

VELLORIA_TEST_GUILESS_MAIN(tst_shop_style)
#include "tst_shop_style.moc"
