/*
 * Checks a photo album component from the markup it writes up to the files a generation pass
 * leaves on disk. Some tests call the album directly and compare strings: its HTML on a page and
 * in the editor, and its JSON definition file. The others save a page holding an album, run a pass
 * on a temporary site, and read back the queued copies, the work folder and the console. Qt Test
 * builds a new site before every test function and data row and drops it afterwards, so tests
 * share nothing but the helpers. Several tests change something, ask for a new pass and run again,
 * then compare the result with a pass that starts without any state.
 */
#include "../../generation/GenerationTestSite.h"
#include "GeneratedStamps.h"
#include "TestMain.h"
#include "components/photoalbum/PhotoAlbumXmlClasses.h"
#include "components/photoalbum/TlvxDataPhotoAlbum.h"
#include "components/photoalbum/TlvxLanguageDataPhotoAlbum.h"
#include "core/util/FileSystemUtil.h"
#include "generation/ImageJob.h"
#include "generation/SynchronizationJournal.h"
#include "generation/WorkFolderScan.h"
#include "project/GlobalHTMLGenerationContext.h"
#include "project/HTMLElementTemplateContext.h"
#include "project/ImageResourceReference.h"
#include "project/ImageResourceReferenceV2.h"
#include "project/MultilanguageSupport.h"

#include <QDateTime>
#include <QDir>
#include <QDirIterator>
#include <QImage>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QRegularExpression>
#include <QTest>

namespace {

// QImage picks the file format from the suffix of path, so the caller chooses it by the name. The
// picture is one flat colour; tests tell pictures apart by their size, never by their content. The
// result is false when the file could not be written.
bool writeAlbumPicture(const QString &path, const QSize &size)
{
    // A QImage made from a size has uninitialised pixels, hence the fill before saving.
    QImage image(size, QImage::Format_RGB32);
    image.fill(Qt::darkYellow);
    return image.save(path);
}

// The tooltip stays empty unless given, which is the case the tooltip test starts from.
PhotoAlbumImageLanguageData imageTexts(const QString &description,
                                       const QString &tooltip = QString())
{
    PhotoAlbumImageLanguageData item;
    item.setDescription(description);
    item.setTooltip(tooltip);
    return item;
}

// The album's definition file parsed, with the parse error when it is not JSON.
QJsonObject parsed(const QString &text, QString *error)
{
    QJsonParseError parseError;
    // On malformed text fromJson returns a null document, whose object() is empty. A caller that
    // passes no error pointer therefore sees missing values rather than a crash, and its
    // comparison fails on those.
    const QJsonDocument document = QJsonDocument::fromJson(text.toUtf8(), &parseError);
    if (error)
        *error
            = parseError.error == QJsonParseError::NoError ? QString() : parseError.errorString();
    return document.object();
}

// The copies of the album's photos that the last run queued.
QStringList queuedCopies(const GenerationTestSite &site, const QString &folder)
{
    // Names are sorted so that the comparison does not depend on the order of the queue.
    // Duplicates are kept on purpose: a copy queued twice makes the list longer and the test fail.
    QStringList names;
    for (const ImageJob &job : site.queuedImages) {
        // Job names are relative to the work folder. With the folder "vq_0_p/pa_7/", the job
        // "vq_0_p/pa_7/th_p0.jpg" is listed as "th_p0.jpg", and jobs outside that folder are
        // passed over.
        const QString name = job.name();
        if (name.startsWith(folder))
            names.append(name.mid(folder.size()));
    }
    names.sort();
    return names;
}

QStringList filesIn(const QString &folder, const QString &pattern)
{
    // Returns bare names in name order. A folder that does not exist gives an empty list, so a
    // test expecting no files also passes when the folder was never made.
    return QDir(folder).entryList({pattern}, QDir::Files, QDir::Name);
}

// The files a pass left below folder, by relative name, pages without the time they were
// written; the state and the listing of the folder's last scan left out.
QMap<QString, QByteArray> siteFiles(const QString &folder)
{
    // A QMap keeps its keys sorted, so the key lists of two folders can be compared directly
    // whatever order the disk returns the files in.
    QMap<QString, QByteArray> files;
    QDirIterator found(folder, QDir::Files | QDir::Hidden, QDirIterator::Subdirectories);
    while (found.hasNext()) {
        // The name keeps its subfolders, so the exclusions below compare whole relative paths: a
        // file with one of these names deeper in the site is still compared.
        const QString name = QDir(folder).relativeFilePath(found.next());
        // The state and its journal, which a pass that saves no state leaves, are no site files.
        if (name == WebSiteSynchronizationStatus::fileName
            || name == SynchronizationJournal::nameFor(WebSiteSynchronizationStatus::fileName)
            || name == QLatin1String(WorkFolderScan::listingFileName))
            continue;
        // The folder is joined to the name without a separator, so callers must pass it with a
        // trailing slash.
        const QByteArray bytes = TestFiles::readFile(folder + name);
        // Two passes write the same page at different times; without removing the stamp every HTML
        // file would count as a difference.
        files.insert(name, name.endsWith(QLatin1String(".html"))
                               ? GeneratedStamps::withoutPageStamp(bytes)
                               : bytes);
    }
    return files;
}

// The published base names the album's definition file lists, in its order.
QStringList listedPhotos(const QString &definition)
{
    QStringList names;
    // The parse error is ignored here: text that is not a JSON object gives an empty list, which
    // then differs from the names the caller expects.
    const QJsonArray entries = parsed(QString::fromUtf8(TestFiles::readFile(definition)), nullptr)
                                   .value("images")
                                   .toArray();
    for (const QJsonValue &entry : entries)
        names.append(entry.toObject().value("fn").toString());
    return names;
}

} // namespace

// The private slots are the tests, run by Qt Test in the order of their declaration. A slot whose
// name ends in _data fills the table for the test of the same name, which then runs once for each
// row.
class tst_PhotoAlbumGeneration : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();
    void markupTokens_data();
    void markupTokens();
    void outsideServiceMarkup();
    void editorAndPageMarkupDiffer();
    void displayedSize_data();
    void displayedSize();
    void textsAndEscapes();
    void unreadablePhotosAreLeftOut();
    void tooltipFromDescription();
    void pageResavesIdentically();
    void publication();
    void unreadablePhotoSkippedOnce();
    void outsideServicePublishesNoImage();
    void removedPictureLeavesTheAlbum();
    void albumUseIsFoundOnce();
    void photosNamedAlikePublishApart_data();
    void photosNamedAlikePublishApart();
    void photoTakingANameRenamesTheOther();
    void photoReplacedOnDiskRenewsTheDefinition();

private:
    // The album is added to the components of page, and no test deletes it. Tests use the returned
    // pointer only while page is in scope; those that need the album later fetch the page from the
    // project again.
    TlvxDataPhotoAlbum *newAlbum(WebPageData &page);
    // Empty when a pass from scratch into a new work folder writes what the passes so far left
    // in the site's work folder; else the first file that differs.
    QString differenceFromScratch();
    // An album of the photos p0.jpg, p1.jpg and p2.jpg with texts "fr i" and "en i", on the page
    // made bilingual and saved; null when the page could not be saved.
    TlvxDataPhotoAlbum *newAlbumInTwoLanguages(WebPageData &page);
    QString definitionText(TlvxDataPhotoAlbum &album, const QString &language = QString());
    QString pageMarkup(TlvxDataPhotoAlbum &album);

    // Made in init and reset in cleanup, so files, cached pages and generation state from one test
    // or data row cannot reach the next.
    std::unique_ptr<GenerationTestSite> m_site;
    // The project's folder of source images. File names are appended to it directly, so it has to
    // end with a separator.
    QString m_images;
};

void tst_PhotoAlbumGeneration::initTestCase()
{
    registerPhotoAlbumXmlClasses();
}

void tst_PhotoAlbumGeneration::init()
{
    // A failed check in init makes Qt Test skip the test function, so no test runs on a site that
    // did not open.
    m_site = std::make_unique<GenerationTestSite>();
    QVERIFY(m_site->opened);
    m_images = m_site->project.projectContext().imagesPath();
}

void tst_PhotoAlbumGeneration::cleanup()
{
    m_site.reset();
}

TlvxDataPhotoAlbum *tst_PhotoAlbumGeneration::newAlbum(WebPageData &page)
{
    auto *album = new TlvxDataPhotoAlbum;
    // Other tests count on this size: the markup tests expect 400px and 320px in the styles, and
    // the usage search expects a width of 400.
    album->setSize(QSize(400, 320));
    album->setOwnerPage(&page);
    // On a new page the album becomes the first and only component, which is why tests that read
    // the page back take components().at(0).
    page.components().append(album);
    return album;
}

TlvxDataPhotoAlbum *tst_PhotoAlbumGeneration::newAlbumInTwoLanguages(WebPageData &page)
{
    for (int i = 0; i < 3; ++i)
        writeAlbumPicture(m_images + QStringLiteral("p%1.jpg").arg(i), {200, 150});
    MultilanguageSupport languages;
    languages.setEnabled(true);
    page.setMultilanguageSupport(languages);
    TlvxDataPhotoAlbum *album = newAlbum(page);
    // A new language's texts start as those shown until then: both languages' are made first.
    album->languageData(QStringLiteral("fr"));
    album->languageData(QStringLiteral("en"));
    // Texts are tied to photos by position: item i of a language belongs to photo i of the list.
    // Photo and texts are therefore added together, in the same order for both languages.
    for (int i = 0; i < 3; ++i) {
        album->imageList().addImage(QStringLiteral("p%1.jpg").arg(i));
        album->languageData(QStringLiteral("fr"))
            ->addItem(imageTexts(QStringLiteral("fr %1").arg(i)));
        album->languageData(QStringLiteral("en"))
            ->addItem(imageTexts(QStringLiteral("en %1").arg(i)));
    }
    // QVERIFY returns without a value and cannot be used in a function that returns a pointer, so
    // a failed save is reported as null and the caller checks it.
    return page.save() ? album : nullptr;
}

QString tst_PhotoAlbumGeneration::differenceFromScratch()
{
    // An empty state knows of no earlier output, so this pass cannot skip a file as up to date. It
    // reads the same project as the site's own passes and differs only in state and work folder.
    WebSiteSynchronizationStatus freshState;
    PublisherInformations fresh;
    fresh.project = &m_site->project;
    // The trailing slash is needed by siteFiles, which appends names to this path.
    fresh.workPath = m_site->dir.path() + QStringLiteral("/$scratch/");
    ProjectGeneration scratch(nullptr, &fresh, &freshState);
    scratch.startGeneration();
    if (!scratch.buildWebSite())
        return QStringLiteral("the pass from scratch failed");
    const QMap<QString, QByteArray> incremental = siteFiles(m_site->workPath());
    const QMap<QString, QByteArray> made = siteFiles(fresh.workPath);
    // Names are compared before contents: a leftover or missing file is reported with both full
    // lists. Past this point both maps have the same keys, so value() below finds every name.
    if (incremental.keys() != made.keys())
        return incremental.keys().join(QLatin1Char(' ')) + QStringLiteral(" against ")
               + made.keys().join(QLatin1Char(' '));
    for (auto it = made.cbegin(); it != made.cend(); ++it) {
        if (incremental.value(it.key()) != it.value())
            return it.key();
    }
    // Callers compare the result with an empty string by QCOMPARE, so a failure prints the name of
    // the file that differs.
    return QString();
}

QString tst_PhotoAlbumGeneration::definitionText(TlvxDataPhotoAlbum &album, const QString &language)
{
    // No page context is given: the definition's content needs only the language here. An empty
    // language is the one the single-language tests store their texts under.
    HTMLElementTemplateContext ctx;
    ctx.setLanguage(language);
    return PhotoAlbumDefinitionFile::content(&ctx, &album);
}

QString tst_PhotoAlbumGeneration::pageMarkup(TlvxDataPhotoAlbum &album)
{
    // Each context takes a pointer to the one before, so all three must stay alive until
    // componentHtml returns. Having a page context is what separates this markup from the
    // editor's, which the tests get from a context made without one.
    GlobalHTMLGenerationContext global(&m_site->project, nullptr);
    PageHTMLGenerationContext page(&global, QStringLiteral("index.wpml"));
    HTMLElementTemplateContext ctx(&page);
    return album.componentHtml(&ctx);
}

void tst_PhotoAlbumGeneration::markupTokens_data()
{
    QTest::addColumn<int>("type");
    QTest::addColumn<QString>("tokens");
    QTest::newRow("classic") << 0 << "type_gallery(0) auto_diapo(0) ";
    // Scrolling and slideshow both give type_gallery(1); only auto_diapo tells them apart.
    QTest::newRow("scrolling") << 1 << "type_gallery(1) auto_diapo(0) ";
    QTest::newRow("slideshow") << 2 << "type_gallery(1) auto_diapo(1) ";
    // A type outside the known values, such as 9 from a page file, is written as the classic
    // gallery.
    QTest::newRow("unknown") << 9 << "type_gallery(0) auto_diapo(0) ";
}

void tst_PhotoAlbumGeneration::markupTokens()
{
    QFETCH(int, type);
    QFETCH(QString, tokens);
    WebPageData page(&m_site->project, QStringLiteral("index.wpml"));
    TlvxDataPhotoAlbum *album = newAlbum(page);
    album->design().setGalleryType(type);
    // The id is read from the definition's reference, so the reference is brought up to date
    // first. The markup must then carry the same id in modif_id.
    album->updateDefinitionReference();
    const QString id = album->definitionFile().reference().syncModification();
    QVERIFY(!id.isEmpty());
    const QString html = pageMarkup(*album);
    // The expected text runs from the quote closing the style to the end of the tag. Nothing can
    // then slip in between the tokens, and their order is checked too.
    const QString expected
        = QStringLiteral("\" class=\"vq-comp vq-gallery param[config_key(vq_index_p/pa_")
          + album->unid() + QStringLiteral(") ") + tokens + QStringLiteral("source() modif_id(")
          + id + QStringLiteral(") ]\">");
    QVERIFY2(html.contains(expected), qPrintable(html));
    QVERIFY(html.startsWith(QStringLiteral("<div style=\"")));
    QVERIFY(html.contains(QStringLiteral("width:400px;height:320px;user-select:none;"
                                         "-webkit-user-select:none;\" class=")));
    QVERIFY(html.endsWith(QStringLiteral(
        "<div class=\"vq-gallery-main-container\" style=\"position:absolute;width:400px;"
        "height:320px;overflow:hidden;\" ><div class=\"vq-gallery-scroll-pane\" style=\""
        "user-select:none;-webkit-user-select:none;\" ></div></div>"
        "<div class=\"vq-gallery-navigation\"></div></div>")));
}

void tst_PhotoAlbumGeneration::outsideServiceMarkup()
{
    WebPageData page(&m_site->project, QStringLiteral("index.wpml"));
    TlvxDataPhotoAlbum *album = newAlbum(page);
    // An album shown from an outside service carries the user and album ids in place of modif_id.
    // An empty album id still writes its token, as album().
    album->setGallerySourceKey(TlvxDataPhotoAlbum::flickrSource);
    album->setGalleryThirdPartyUserId(QStringLiteral("12345@N01"));
    album->setGalleryThirdPartyAlbumId(QString());
    const QString html = pageMarkup(*album);
    QVERIFY2(html.contains(QStringLiteral("param[config_key(vq_index_p/pa_") + album->unid()
                           + QStringLiteral(") type_gallery(0) auto_diapo(0) source(flickr) "
                                            "user_id(12345@N01) album() ]\">")),
             qPrintable(html));
    QVERIFY(!html.contains(QStringLiteral("modif_id(")));

    // The ids are free text of the page file: only the characters of such ids are written.
    album->setGalleryThirdPartyUserId(QStringLiteral("a\") onmouseover=alert(1) x(\""));
    album->setGalleryThirdPartyAlbumId(QStringLiteral("7215-x_y.z <b>"));
    const QString hostile = pageMarkup(*album);
    QVERIFY2(hostile.contains(QStringLiteral("user_id(aonmouseoveralert1x) album(7215-x_y.zb) ]")),
             qPrintable(hostile));
    // Filtering happens only while the markup is written; the property keeps the text as it was
    // entered.
    QCOMPARE(album->galleryThirdPartyUserId(), QStringLiteral("a\") onmouseover=alert(1) x(\""));

    // Without a page context the album writes its preview: a script holding the gallery's
    // configuration comes before the markup, and config_key is left empty for this outside source.
    HTMLElementTemplateContext editor;
    const QString preview = album->componentHtml(&editor);
    QVERIFY(preview.startsWith(QStringLiteral("<script type='text/javascript'>\n"
                                              "var vqPreviewJsonGalleryDatas={")
                               + album->galleryConfigJson() + QStringLiteral("}\n</script>\n")));
    QVERIFY(preview.contains(QStringLiteral("param[config_key() type_gallery(0)")));
}

void tst_PhotoAlbumGeneration::editorAndPageMarkupDiffer()
{
    WebPageData page(&m_site->project, QStringLiteral("index.wpml"));
    TlvxDataPhotoAlbum *album = newAlbum(page);
    HTMLElementTemplateContext editor;
    QString inEditor = album->componentHtml(&editor);
    QString onPage = pageMarkup(*album);
    QVERIFY(inEditor.contains(QStringLiteral("config_key(vq_index_p/pa_")));
    // The editor's style has one more property, overflow:hidden. Once it is taken out, the two
    // strings must match to the last character, so any other difference between editor and page
    // fails here.
    inEditor.replace(QStringLiteral("-webkit-user-select:none;overflow:hidden;\" class"),
                     QStringLiteral("-webkit-user-select:none;\" class"));
    QCOMPARE(inEditor, onPage);
}

void tst_PhotoAlbumGeneration::displayedSize_data()
{
    QTest::addColumn<int>("limit");
    QTest::addColumn<int>("turn");
    QTest::addColumn<QSize>("size");
    // The limit applies to the longer side. For a photo of 1600 x 1200, a limit of 800 halves both
    // sides to 800 x 600; after a quarter turn the same limit gives 600 x 800.
    QTest::newRow("800") << 800 << 0 << QSize(800, 600);
    QTest::newRow("800, turned") << 800 << 90 << QSize(600, 800);
    // A limit of -1 means no limit. In the 2000 row the limit exceeds the photo, which keeps its
    // 1600 x 1200 and is not enlarged.
    QTest::newRow("own size") << -1 << 0 << QSize(1600, 1200);
    QTest::newRow("1600") << 1600 << 0 << QSize(1600, 1200);
    QTest::newRow("2000") << 2000 << 0 << QSize(1600, 1200);
    // Turned, the photo is 1200 x 1600. Limited to 1000 on the longer side, the width comes to
    // 1200 * 1000 / 1600 = 750.
    QTest::newRow("1000, truncated") << 1000 << 90 << QSize(750, 1000);
}

void tst_PhotoAlbumGeneration::displayedSize()
{
    QFETCH(int, limit);
    QFETCH(int, turn);
    QFETCH(QSize, size);
    QVERIFY(writeAlbumPicture(m_images + "large.png", {1600, 1200}));
    WebPageData page(&m_site->project, QStringLiteral("index.wpml"));
    TlvxDataPhotoAlbum *album = newAlbum(page);
    album->setImagesMaxResolution(limit);
    album->imageList().addImage(QStringLiteral("large.png"));
    // The direction of the turn does not matter to this test: a quarter turn either way swaps
    // width and height.
    album->imageList().at(0).rotate(-turn);
    QString error;
    const QJsonObject file = parsed(definitionText(*album), &error);
    QVERIFY2(error.isEmpty(), qPrintable(error));
    const QJsonObject entry = file.value("images").toArray().at(0).toObject();
    const QJsonObject shown = entry.value("size").toObject();
    QCOMPARE(QSize(shown.value("w").toInt(), shown.value("h").toInt()), size);
}

void tst_PhotoAlbumGeneration::textsAndEscapes()
{
    // The file name itself holds an apostrophe and double quotes, so the escaping of "fn" is
    // tested along with that of the texts. Windows does not allow double quotes in file names.
    QVERIFY(writeAlbumPicture(m_images + "o'neil \"x\".jpg", {40, 30}));
    WebPageData page(&m_site->project, QStringLiteral("index.wpml"));
    TlvxDataPhotoAlbum *album = newAlbum(page);
    album->imageList().addImage(QStringLiteral("o'neil \"x\".jpg"));
    album->imageList().at(0).link().setWebUrl(QStringLiteral("http://example.org/"));
    // One string gathers the awkward cases: a line feed, an apostrophe, an accent, a tab, a
    // carriage return, quotes, a character outside the 16-bit range and a closing script tag.
    album->languageData(QStringLiteral("fr"))
        ->addItem(imageTexts(QStringLiteral("a\nb'c\u00e9\td\re \"\U0001F600\" </script>"),
                             QStringLiteral("tip")));
    // Gives the image references their ids, which the "mod" and "mod_th" values checked further
    // down are taken from; it has to run before the definition is written.
    ResourceReferenceOperation generate(
        ResourceReferenceOperation::GENERATE_ID_IMAGE_IN_REFERENTIAL);
    album->applyResourceOperation(&generate);
    const QString text = definitionText(*album, QStringLiteral("fr"));
    QVERIFY2(text.contains(
                 QStringLiteral("\"comment\":\"a\\nb\\u0027c\\u00e9de \\u0022\\ud83d\\ude00\\u0022 "
                                "\\u003c/script>\",\n")),
             qPrintable(text));
    QVERIFY(text.contains(QStringLiteral("\"fn\":\"o\\u0027neil \\u0022x\\u0022.jpg\",\n")));
    // Plain ASCII reads the same whatever encoding the page or the server declares for the script.
    for (const QChar c : text)
        QVERIFY(c.unicode() < 128);
    QString error;
    const QJsonObject file = parsed(text, &error);
    QVERIFY2(error.isEmpty(), qPrintable(error));
    const QJsonObject entry = file.value("images").toArray().at(0).toObject();
    QCOMPARE(entry.value("fn").toString(), QStringLiteral("o'neil \"x\".jpg"));
    // Parsing gives back the original text apart from the tab and the carriage return, so the
    // escapes lose nothing else.
    QCOMPARE(entry.value("comment").toString(),
             QStringLiteral("a\nb'c\u00e9de \"\U0001F600\" </script>"));
    QCOMPARE(entry.value("tooltip").toString(), QStringLiteral("tip"));
    QCOMPARE(entry.value("lnk").toObject().value("url").toString(),
             QStringLiteral("http://example.org/"));
    QCOMPARE(entry.value("mod").toString(), album->imageList().at(0).bigImage().syncModification());
    QVERIFY(!entry.value("mod_th").toString().isEmpty());
    QVERIFY(file.contains("global_config"));
    // The publisher's thread reads the language items without adding any.
    const int languages = int(album->languageDataList().items().size());
    // Only French texts were set, so asking for English is the case where a lookup could create an
    // item.
    definitionText(*album, QStringLiteral("en"));
    QCOMPARE(int(album->languageDataList().items().size()), languages);
}

void tst_PhotoAlbumGeneration::unreadablePhotosAreLeftOut()
{
    QVERIFY(writeAlbumPicture(m_images + "one.jpg", {40, 30}));
    QVERIFY(writeAlbumPicture(m_images + "three.jpg", {30, 40}));
    WebPageData page(&m_site->project, QStringLiteral("index.wpml"));
    TlvxDataPhotoAlbum *album = newAlbum(page);
    // An album without photos still gives a complete file: the global configuration followed by an
    // empty array.
    const QString empty = definitionText(*album);
    QVERIFY(empty.startsWith(QStringLiteral("{\n\"global_config\":{\n")));
    QVERIFY(empty.endsWith(QStringLiteral("}\n,\"images\":[]}")));

    // Two of the four names must not be listed: missing.jpg has no file, and ../one.jpg points out
    // of the images folder although a one.jpg exists inside it.
    for (const char *name : {"one.jpg", "missing.jpg", "three.jpg", "../one.jpg"})
        album->imageList().addImage(QLatin1String(name));
    TlvxLanguageDataPhotoAlbum *french = album->languageData(QStringLiteral("fr"));
    for (const char *description : {"un", "deux", "trois", "quatre"})
        french->addItem(imageTexts(QLatin1String(description)));
    const QString text = definitionText(*album, QStringLiteral("fr"));
    // Two entries need exactly one separator. A comma written for a skipped photo would raise the
    // count or break the JSON.
    QCOMPARE(text.count(QStringLiteral("}\n,{\"fn\"")), 1);
    QString error;
    const QJsonArray entries = parsed(text, &error).value("images").toArray();
    QVERIFY2(error.isEmpty(), qPrintable(error));
    QCOMPARE(entries.size(), 2);
    QCOMPARE(entries.at(0).toObject().value("comment").toString(), QStringLiteral("un"));
    QCOMPARE(entries.at(1).toObject().value("fn").toString(), QStringLiteral("three.jpg"));
    // Texts follow the photo's place in the album, not its place in the output: three.jpg is the
    // second entry written but keeps the third text, "trois".
    QCOMPARE(entries.at(1).toObject().value("comment").toString(), QStringLiteral("trois"));
}

void tst_PhotoAlbumGeneration::tooltipFromDescription()
{
    QVERIFY(writeAlbumPicture(m_images + "one.jpg", {40, 30}));
    WebPageData page(&m_site->project, QStringLiteral("index.wpml"));
    TlvxDataPhotoAlbum *album = newAlbum(page);
    album->imageList().addImage(QStringLiteral("one.jpg"));
    album->languageData(QString())->addItem(imageTexts(QStringLiteral("the comment")));
    // Writes and parses the definition anew at every call, so the second check sees the design
    // option changed in between.
    const auto tooltip = [&] {
        return parsed(definitionText(*album), nullptr)
            .value("images")
            .toArray()
            .at(0)
            .toObject()
            .value("tooltip")
            .toString();
    };
    // An empty tooltip stays empty until the design asks for the description to stand in for it.
    QCOMPARE(tooltip(), QString());
    album->design().setTooltipDisplayCommentByDefault(true);
    QCOMPARE(tooltip(), QStringLiteral("the comment"));
}

void tst_PhotoAlbumGeneration::pageResavesIdentically()
{
    QVERIFY(writeAlbumPicture(m_images + "p.jpg", {200, 150}));
    m_site->project.removeCachedPage("0.wpml");
    WebPageData page(&m_site->project, "0.wpml");
    TlvxDataPhotoAlbum *album = newAlbum(page);
    album->imageList().addImage(QStringLiteral("p.jpg"));
    // The link and the description hold characters with a meaning in XML (&, quotes, <, >) and a
    // line break, which are the likeliest to change between a save and a load.
    album->imageList().at(0).link().setWebUrl(QStringLiteral("http://example.org/?a=1&b=2"));
    album->languageData(QStringLiteral("fr"))
        ->addItem(imageTexts(QStringLiteral("\u00e9 \"x\"\n<y>")));
    album->design().setCommentFontFamily(QStringLiteral("Liberation Sans"));
    QVERIFY(page.save());

    // A page read from its file and saved again writes the same bytes.
    const QString path = m_site->project.projectContext().webPagesPath() + "0.wpml";
    // Returns empty bytes when the page does not load, does not hold exactly one album, or cannot
    // be saved or read.
    const auto resaved = [&] {
        WebPageData read(&m_site->project, "0.wpml");
        if (!read.load() || read.components().size() != 1
            || !dynamic_cast<TlvxDataPhotoAlbum *>(read.components().at(0)) || !read.save())
            return QByteArray();
        QFile file(path);
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
    };
    // The reference is the first save of a loaded page, not the file written from the page built
    // above: the test asks that load and save be stable from there on.
    const QByteArray first = resaved();
    // Also rules out that both calls failed, since two empty results would compare equal.
    QVERIFY(first.contains("TlvxLanguageDataPhotoAlbum"));
    QCOMPARE(resaved(), first);
}

void tst_PhotoAlbumGeneration::publication()
{
    // The page is built in a WebPageData of its own. A 0.wpml cached by the project would not hold
    // this album, so it is dropped before the file is written.
    m_site->project.removeCachedPage("0.wpml");
    WebPageData page(&m_site->project, "0.wpml");
    TlvxDataPhotoAlbum *album = newAlbumInTwoLanguages(page);
    QVERIFY(album);
    const QString folder = album->albumFolder();
    // The folder is made of the page's name without its suffix and the album's id, and ends with a
    // slash, so file names can be appended to it.
    QCOMPARE(folder, QStringLiteral("vq_0_p/pa_") + album->unid() + QLatin1Char('/'));

    QVERIFY(m_site->run());
    QVERIFY2(m_site->pass->failedFiles().isEmpty(), qPrintable(m_site->console.join('\n')));
    // Both languages write the page, but every copy is queued once.
    QCOMPARE(queuedCopies(*m_site, folder), QStringList({"big_p0.jpg", "big_p1.jpg", "big_p2.jpg",
                                                         "th_p0.jpg", "th_p1.jpg", "th_p2.jpg"}));
    // Built, the queue is let go of: a large site's lay beside the scan of the work folder.
    QVERIFY(m_site->pass->imageJobs().isEmpty());
    const QString work = m_site->workPath() + folder;
    QCOMPARE(filesIn(work, "th_*"), QStringList({"th_p0.jpg", "th_p1.jpg", "th_p2.jpg"}));
    QCOMPARE(filesIn(work, "big_*").size(), 3);
    // With these settings a photo has two copies, th_ and big_, and no third one.
    QVERIFY(filesIn(work, "sl_*").isEmpty());
    // The crop is in whole percent: the square comes out within a pixel.
    const QSize thumbnail = QImage(work + "th_p1.jpg").size();
    QVERIFY2(qAbs(thumbnail.width() - 90) <= 1 && qAbs(thumbnail.height() - 90) <= 1,
             qPrintable(QStringLiteral("%1 x %2").arg(thumbnail.width()).arg(thumbnail.height())));
    for (const char *language : {"fr", "en"}) {
        // The French definition has no language in its name, the English one ends in _en. Each
        // must carry its own texts, "fr 2" and "en 2" for the third photo.
        const QString name = QLatin1String(language) == QLatin1String("fr")
                                 ? QStringLiteral("photo-album-definition.js")
                                 : QStringLiteral("photo-album-definition_en.js");
        QFile file(work + name);
        QVERIFY2(file.open(QIODevice::ReadOnly), qPrintable(name));
        QString error;
        const QJsonArray entries
            = parsed(QString::fromUtf8(file.readAll()), &error).value("images").toArray();
        QVERIFY2(error.isEmpty(), qPrintable(error));
        QCOMPARE(entries.at(2).toObject().value("comment").toString(),
                 QLatin1String(language) + QStringLiteral(" 2"));
    }
    // The page 0.wpml is published as index.html.
    QFile index(m_site->workPath() + "index.html");
    QVERIFY(index.open(QIODevice::ReadOnly));
    const QString html = QString::fromUtf8(index.readAll());
    QVERIFY(html.contains(QStringLiteral("config_key(vq_0_p/pa_") + album->unid() + ")"));

    // Unchanged: nothing is built again.
    const QDateTime before = QFileInfo(work + "th_p0.jpg").lastModified();
    m_site->newPass();
    QVERIFY(m_site->run());
    QVERIFY(queuedCopies(*m_site, folder).isEmpty());
    QCOMPARE(QFileInfo(work + "th_p0.jpg").lastModified(), before);

    // One crop changed: only that thumbnail.
    WebPageData *stored = m_site->project.page("0.wpml");
    QVERIFY(stored);
    auto *read = dynamic_cast<TlvxDataPhotoAlbum *>(stored->components().at(0));
    QVERIFY(read);
    // The crop concerns the thumbnail alone, so big_p1.jpg must not be queued again, nor any copy
    // of the other two photos.
    read->imageList().at(1).setThumbnailCrop(QRectF(0, 0, 50, 50));
    QVERIFY(stored->save());
    m_site->newPass();
    QVERIFY(m_site->run());
    QCOMPARE(queuedCopies(*m_site, folder), QStringList({"th_p1.jpg"}));
}

void tst_PhotoAlbumGeneration::unreadablePhotoSkippedOnce()
{
    QVERIFY(writeAlbumPicture(m_images + "p0.jpg", {200, 150}));
    // The file exists and has an image suffix but cannot be decoded, so a check for its existence
    // would not be enough to leave it out.
    QVERIFY(FileSystemUtil::writeFile(m_images + "p1.jpg", "no picture in here"));
    QVERIFY(writeAlbumPicture(m_images + "p2.jpg", {200, 150}));
    m_site->project.removeCachedPage("0.wpml");
    WebPageData page(&m_site->project, "0.wpml");
    MultilanguageSupport languages;
    // With two languages the photo is met once per language, which is what makes the single
    // message checked below worth asserting.
    languages.setEnabled(true);
    page.setMultilanguageSupport(languages);
    TlvxDataPhotoAlbum *album = newAlbum(page);
    for (int i = 0; i < 3; ++i)
        album->imageList().addImage(QStringLiteral("p%1.jpg").arg(i));
    QVERIFY(page.save());
    const QString folder = album->albumFolder();

    // The photo that cannot be read is left out with one message, not built and failed.
    QVERIFY(m_site->run());
    QVERIFY2(m_site->pass->failedFiles().isEmpty(), qPrintable(m_site->console.join('\n')));
    QCOMPARE(queuedCopies(*m_site, folder),
             QStringList({"big_p0.jpg", "big_p2.jpg", "th_p0.jpg", "th_p2.jpg"}));
    // filter keeps the console lines containing the name, so this counts the messages about the
    // photo.
    QCOMPARE(m_site->console.filter("p1.jpg").size(), 1);

    // Nothing is tried again while nothing changed.
    m_site->newPass();
    QVERIFY(m_site->run());
    QVERIFY2(m_site->pass->failedFiles().isEmpty(), qPrintable(m_site->console.join('\n')));
    QVERIFY(queuedCopies(*m_site, folder).isEmpty());
}

void tst_PhotoAlbumGeneration::outsideServicePublishesNoImage()
{
    QVERIFY(writeAlbumPicture(m_images + "p.jpg", {200, 150}));
    m_site->project.removeCachedPage("0.wpml");
    WebPageData page(&m_site->project, "0.wpml");
    TlvxDataPhotoAlbum *album = newAlbum(page);
    album->imageList().addImage(QStringLiteral("p.jpg"));
    album->setGallerySourceKey(TlvxDataPhotoAlbum::flickrSource);
    QVERIFY(page.save());
    QVERIFY(m_site->run());
    // The album has a local photo, yet its copies are not wanted while the source is an outside
    // service. The definition file is still written.
    QVERIFY(queuedCopies(*m_site, album->albumFolder()).isEmpty());
    QVERIFY(
        QFileInfo::exists(m_site->workPath() + album->albumFolder() + "photo-album-definition.js"));
}

// A picture removed from the library leaves every album that shows it, as the resources manager
// removes it: the photo, its texts in every language, its copies and its entry in the album's
// definition file go, and the next pass writes what a pass from scratch writes.
void tst_PhotoAlbumGeneration::removedPictureLeavesTheAlbum()
{
    m_site->project.removeCachedPage("0.wpml");
    {
        // The block ends the life of this page before the project loads its own from the saved
        // file.
        WebPageData page(&m_site->project, "0.wpml");
        QVERIFY(newAlbumInTwoLanguages(page));
    }
    QVERIFY(m_site->run());
    // Loaded through the project, so that the operation applied to the whole site below works on
    // this same cached object.
    WebPageData *stored = m_site->project.page("0.wpml");
    QVERIFY(stored);
    auto *album = dynamic_cast<TlvxDataPhotoAlbum *>(stored->components().at(0));
    QVERIFY(album);
    const QString folder = album->albumFolder();
    const QString work = m_site->workPath() + folder;
    QCOMPARE(listedPhotos(work + "photo-album-definition.js"),
             QStringList({"p0.jpg", "p1.jpg", "p2.jpg"}));

    // As the library's removal does it: the file goes, then both kinds of image reference are
    // removed over the site.
    QVERIFY(QFile::remove(m_images + "p1.jpg"));
    ImageResourceReference first(QStringLiteral("p1.jpg"));
    ImageResourceReferenceV2 second(QStringLiteral("p1.jpg"));
    bool modified = false;
    // Each reference gets an operation of its own, so the result of one does not mix with the
    // other's. The list's type is spelled out because the two pointers have different types and
    // only share a base class.
    for (ResourceReference *reference :
         std::initializer_list<ResourceReference *>{&first, &second}) {
        ResourceReferenceOperation op;
        op.initRemoveResourceReference(reference);
        m_site->project.applyResourceOperation(&op);
        bool changed = false;
        // The value of changed counts only when the operation has a result for this page; one of
        // the two references altering the page is enough.
        if (op.cachedPageResult("0.wpml", &changed))
            modified = modified || changed;
    }
    QVERIFY(modified);
    // The album is checked through the pointer taken before the removal: the operation edits the
    // cached page in place, and the file changes only with the save that follows.
    QCOMPARE(album->imageList().imageNames(), QStringList({"p0.jpg", "p2.jpg"}));
    QCOMPARE(album->languageData("fr")->itemCount(), 2);
    // The text at index 1 went with the photo at index 1, so "en 2" has moved up from index 2 and
    // still matches p2.jpg.
    QCOMPARE(album->languageData("en")->item(1).description(), QStringLiteral("en 2"));
    QVERIFY(stored->save());
    const QByteArray saved
        = TestFiles::readFile(m_site->project.projectContext().webPagesPath() + "0.wpml");
    // An unread file would pass both checks that follow, since empty bytes contain neither text.
    QVERIFY(!saved.isEmpty());
    QVERIFY(!saved.contains("p1.jpg"));
    QVERIFY(!saved.contains("fr 1"));

    m_site->newPass();
    QVERIFY(m_site->run());
    QVERIFY2(m_site->pass->failedFiles().isEmpty(), qPrintable(m_site->console.join('\n')));
    QCOMPARE(listedPhotos(work + "photo-album-definition.js"), QStringList({"p0.jpg", "p2.jpg"}));
    // The pattern covers the th_ and the big_ copy; the pass has to delete them from the work
    // folder, not merely stop listing them.
    QCOMPARE(filesIn(work, "*_p1.jpg"), QStringList());
    QFile english(work + "photo-album-definition_en.js");
    QVERIFY(english.open(QIODevice::ReadOnly));
    const QJsonArray entries
        = parsed(QString::fromUtf8(english.readAll()), nullptr).value("images").toArray();
    QCOMPARE(entries.at(1).toObject().value("comment").toString(), QStringLiteral("en 2"));

    // Catches what the named checks do not look at, such as another leftover file or a page that
    // was not rewritten.
    QCOMPARE(differenceFromScratch(), QString());
}

// The usage search finds an album that shows the picture once, as the album, whatever copies
// of the photo it publishes.
void tst_PhotoAlbumGeneration::albumUseIsFoundOnce()
{
    QVERIFY(writeAlbumPicture(m_images + "p.jpg", {200, 150}));
    m_site->project.removeCachedPage("0.wpml");
    WebPageData page(&m_site->project, "0.wpml");
    TlvxDataPhotoAlbum *album = newAlbum(page);
    // A scrolling gallery with fullscreen thumbnails also publishes a slideshow copy, so one photo
    // is referenced several times within the album. The check after the save makes sure of that,
    // or a single usage would prove little.
    album->design().setGalleryType(PhotoAlbumDesign::ScrollingSingleImage);
    album->setHasFullscreenThumbnailMode(true);
    album->imageList().addImage(QStringLiteral("p.jpg"));
    album->imageList().addImage(QStringLiteral("q.jpg"));
    QVERIFY(page.save());
    QVERIFY(!album->imageList().at(0).slideshowImage().ref().isEmpty());

    ImageResourceReference searched(QStringLiteral("p.jpg"));
    ResourceReferenceOperation op(ResourceReferenceOperation::RETRIEVE_PAGES_REFERENCING_RESOURCE);
    op.setUsageDetailsWanted(true);
    op.setTargetReference(&searched);
    // The operation is applied straight to the page rather than through the project, so the
    // current page has to be set by hand.
    op.setCurrentPage(&page);
    page.applyResourceOperation(&op);
    QCOMPARE(op.collectedNames(), QStringList({"0.wpml"}));
    QCOMPARE(op.usages().size(), 1);
    QCOMPARE(op.usages().at(0).className, QStringLiteral("TlvxDataPhotoAlbum"));
    // This is the width of the album, 400, not that of the photo, 200.
    QCOMPARE(op.usages().at(0).width, 400);
}

void tst_PhotoAlbumGeneration::photosNamedAlikePublishApart_data()
{
    QTest::addColumn<QStringList>("photos");
    QTest::addColumn<QStringList>("published");
    // The published base is the name up to its first dot, here "photo" four times. The real
    // photo.jpg keeps it; the others add their remaining suffixes with underscores, so
    // photo.2019.png becomes photo_2019_png.jpg.
    QTest::newRow("one name, four suffixes")
        << QStringList({"photo.png", "photo.jpg", "photo.gif", "photo.2019.png"})
        << QStringList({"photo_png.jpg", "photo.jpg", "photo_gif.jpg", "photo_2019_png.jpg"});
    // With no photo.jpg to claim the plain name, the first in name order gets it: photo.gif comes
    // before photo.png, although the album lists it second.
    QTest::newRow("without the jpg, in name order")
        << QStringList({"photo.png", "photo.gif"}) << QStringList({"photo_png.jpg", "photo.jpg"});
    // The fallback name can be taken as well: photo_png.jpg is a photo of the album, so photo.png
    // moves on to photo_png_2.jpg.
    QTest::newRow("the other name taken by a photo")
        << QStringList({"photo.png", "photo_png.jpg", "photo.jpg"})
        << QStringList({"photo_png_2.jpg", "photo_png.jpg", "photo.jpg"});
    // Without a clash the suffixes are simply dropped: sky.v2.gif publishes as sky.jpg.
    QTest::newRow("no collision keeps the option's names")
        << QStringList({"sea.png", "sky.v2.gif", "sand.jpg"})
        << QStringList({"sea.jpg", "sky.jpg", "sand.jpg"});
}

// With the JPEG option, photos whose names differ only by their suffix publish apart: each keeps
// a name of its own, every copy is written, and the definition file names each one's copies.
void tst_PhotoAlbumGeneration::photosNamedAlikePublishApart()
{
    QFETCH(QStringList, photos);
    QFETCH(QStringList, published);
    for (int i = 0; i < photos.size(); ++i) {
        // Every photo has its own width, 200, 210, 220 and so on, by which the last check
        // recognises the source of each large copy.
        QImage image(QSize(200 + 10 * i, 150), QImage::Format_RGB32);
        image.fill(QColor::fromHsv(60 * i, 200, 200));
        // No GIF writer: a picture's reader goes by its content.
        const bool jpeg = photos.at(i).endsWith(QLatin1String(".jpg"));
        QVERIFY(image.save(m_images + photos.at(i), jpeg ? "JPG" : "PNG"));
    }
    m_site->project.removeCachedPage("0.wpml");
    WebPageData page(&m_site->project, "0.wpml");
    TlvxDataPhotoAlbum *album = newAlbum(page);
    album->setOptimImagesWithJpeg(true);
    for (const QString &photo : photos)
        album->imageList().addImage(photo);
    QVERIFY(page.save());
    for (int i = 0; i < photos.size(); ++i) {
        // The names are settled once the page is saved, before any pass has run, so the pass and
        // the definition file can both rely on them.
        QCOMPARE(album->imageList().at(i).thumbnail().publishedImage(),
                 album->albumFolder() + "th_" + published.at(i));
    }

    QVERIFY(m_site->run());
    QVERIFY2(m_site->pass->failedFiles().isEmpty(), qPrintable(m_site->console.join('\n')));
    const QString work = m_site->workPath() + album->albumFolder();
    QStringList thumbnails;
    for (const QString &name : published)
        thumbnails.append("th_" + name);
    // filesIn lists by name while the expected names are in album order, so they are sorted before
    // the comparison.
    thumbnails.sort();
    QCOMPARE(filesIn(work, "th_*"), thumbnails);
    QCOMPARE(filesIn(work, "big_*").size(), photos.size());
    QCOMPARE(listedPhotos(work + "photo-album-definition.js"), published);
    // Each copy is made from its own photo.
    for (int i = 0; i < photos.size(); ++i)
        QCOMPARE(QImage(work + "big_" + published.at(i)).width(), 200 + 10 * i);
}

// A photo added under the name another photo published as takes it back: the other's copies and
// the definition file follow at once, as a pass from scratch writes them.
void tst_PhotoAlbumGeneration::photoTakingANameRenamesTheOther()
{
    // The widths, 200 and 300, tell later which photo a published copy was made from.
    QVERIFY(writeAlbumPicture(m_images + "photo.png", {200, 150}));
    QVERIFY(writeAlbumPicture(m_images + "photo.jpg", {300, 150}));
    m_site->project.removeCachedPage("0.wpml");
    {
        WebPageData page(&m_site->project, "0.wpml");
        TlvxDataPhotoAlbum *album = newAlbum(page);
        album->setOptimImagesWithJpeg(true);
        album->imageList().addImage(QStringLiteral("photo.png"));
        QVERIFY(page.save());
    }
    QVERIFY(m_site->run());
    WebPageData *stored = m_site->project.page("0.wpml");
    QVERIFY(stored);
    auto *album = dynamic_cast<TlvxDataPhotoAlbum *>(stored->components().at(0));
    QVERIFY(album);
    const QString work = m_site->workPath() + album->albumFolder();
    // Alone in the album, photo.png publishes under the plain name photo.jpg.
    QCOMPARE(listedPhotos(work + "photo-album-definition.js"), QStringList({"photo.jpg"}));

    // As the album's sheet adds a photo.
    PhotoAlbumImage added;
    added.setImgName(QStringLiteral("photo.jpg"));
    album->imageList().append(added);
    // Appending an image does not go through addImage, so the references are brought up to date
    // explicitly. This also renames the copies of photo.png, whose published name the new photo
    // takes.
    album->updateImageReferences(&m_site->project);
    QVERIFY(stored->save());
    m_site->newPass();
    QVERIFY(m_site->run());
    QVERIFY2(m_site->pass->failedFiles().isEmpty(), qPrintable(m_site->console.join('\n')));
    // The definition follows the order of the album, so photo_png.jpg comes first, whereas the
    // folder listing below is in name order.
    QCOMPARE(listedPhotos(work + "photo-album-definition.js"),
             QStringList({"photo_png.jpg", "photo.jpg"}));
    QCOMPARE(filesIn(work, "th_*"), QStringList({"th_photo.jpg", "th_photo_png.jpg"}));
    // big_photo.jpg already existed, 200 wide, from the first pass. A width of 300 shows it was
    // made again from the new photo and not kept because its name was unchanged.
    QCOMPARE(QImage(work + "big_photo.jpg").width(), 300);
    QCOMPARE(QImage(work + "big_photo_png.jpg").width(), 200);
    QCOMPARE(differenceFromScratch(), QString());
}

// The definition lists each photo's size: a photo replaced outside the program by one of another
// size is listed anew, as a pass from scratch lists it.
void tst_PhotoAlbumGeneration::photoReplacedOnDiskRenewsTheDefinition()
{
    QVERIFY(writeAlbumPicture(m_images + "photo.png", {200, 150}));
    m_site->project.removeCachedPage("0.wpml");
    {
        WebPageData page(&m_site->project, "0.wpml");
        newAlbum(page)->imageList().addImage(QStringLiteral("photo.png"));
        QVERIFY(page.save());
    }
    QVERIFY(m_site->run());
    // Both passes must agree before the photo is replaced, so that a difference found later can
    // only come from the replacement.
    QCOMPARE(differenceFromScratch(), QString());

    // Same name, other size, and the page is neither edited nor saved: the file on disk is the
    // only sign of a change the next pass can go by.
    QVERIFY(writeAlbumPicture(m_images + "photo.png", {80, 60}));
    m_site->newPass();
    QVERIFY(m_site->run());
    QCOMPARE(differenceFromScratch(), QString());
}

// The moc output is included after this line because a class with Q_OBJECT declared in a .cpp file
// needs its generated code in the same translation unit.
VELLORIA_TEST_MAIN(tst_PhotoAlbumGeneration)
#include "tst_PhotoAlbumGeneration.moc"
