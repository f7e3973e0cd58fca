/*
 * Checks rich text that is shown as a picture, from drawing it in memory to the PNG file and the
 * page that a site generation writes. The texts come from one helper that fixes the id, the size
 * and the language, which is why picture sizes and file names can be stated exactly. Each test
 * gets a fresh generation site from init(). The generation tests first save the component on a
 * page with addPage(), then run a pass, and call newPass() before running again.
 */
#include "../../generation/GenerationTestSite.h"
#include "TestMain.h"
#include "TestWaits.h"
#include "components/text/TextXmlClasses.h"
#include "components/text/TlvxDataRichText.h"
#include "components/text/TlvxLanguageDataRichText.h"
#include "project/MultilanguageSupport.h"
#include "project/SearchIndexBuilder.h"

#include <QFileInfo>
#include <QImage>
#include <QTest>

namespace {

// The letters all reach below the baseline, so they cross the underline, where a gap would show.
const QString underlined
    = QStringLiteral("<vq_text_04><f=DejaVu%20Sans s=40.00 u=1 c=#000000 >gjpq");

std::unique_ptr<TlvxDataRichText> newPictureText(const QString &text, const QString &code = "en")
{
    auto data = std::make_unique<TlvxDataRichText>();
    // The id read here becomes part of the picture's file name, as in vq_k3f9a_en_text.png.
    data->fromXmlString("<dump><unid val=\"k3f9a\"/></dump>", "dump");
    data->setSize(QSize(200, 100));
    data->languageData(code, true)->setText(text);
    return data;
}

// The rows of the underline (drawn pixels from the first to the last column that the text
// draws in) that have a fully transparent pixel there; -1 when no row is an underline.
int underlineHoles(const QImage &image)
{
    // The range starts out reversed. An image with no drawn pixel leaves it so, no row passes the
    // test on right > left, and the function returns -1.
    int left = image.width();
    int right = -1;
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x) {
            if (qAlpha(image.pixel(x, y)) > 0) {
                left = qMin(left, x);
                right = qMax(right, x);
            }
        }
    }
    int underlineRows = 0;
    int holes = 0;
    for (int y = 0; y < image.height(); ++y) {
        int drawn = 0;
        for (int x = left; x <= right; ++x)
            drawn += qAlpha(image.pixel(x, y)) > 0 ? 1 : 0;
        // A row drawn over most of the text's width belongs to the underline.
        if (right > left && drawn * 10 > (right - left) * 8) {
            ++underlineRows;
            int first = left;
            // No bounds check is needed in this loop or the next: the row has drawn pixels between
            // left and right, so both stop at one.
            while (qAlpha(image.pixel(first, y)) == 0)
                ++first;
            int last = right;
            while (qAlpha(image.pixel(last, y)) == 0)
                --last;
            for (int x = first; x <= last; ++x) {
                if (qAlpha(image.pixel(x, y)) == 0) {
                    // Rows are counted, not gaps: one transparent pixel is enough and the rest of
                    // the row is skipped.
                    ++holes;
                    break;
                }
            }
        }
    }
    // Without -1, a picture with no underline at all would look like one without holes.
    return underlineRows > 0 ? holes : -1;
}

} // namespace

class tst_TextPicture : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();
    void drawnPicture();
    void renderedFile();
    void resourceOperations();
    void generatedPicture();
    void failedPictureDrawnAgain();

private:
    void addPage(TlvxDataRichText *data);
    std::unique_ptr<GenerationTestSite> m_site;
};

void tst_TextPicture::initTestCase()
{
    registerTextXmlClasses();
}

// Runs before each test function, so files and page changes of one test never reach the next.
void tst_TextPicture::init()
{
    m_site = std::make_unique<GenerationTestSite>();
    QVERIFY(m_site->opened);
}

void tst_TextPicture::cleanup()
{
    m_site.reset();
}

// The component is handed over to the page, so callers release their pointer and do not use it
// afterwards.
void tst_TextPicture::addPage(TlvxDataRichText *data)
{
    m_site->project.removeCachedPage("0.wpml");
    WebPageData page(&m_site->project, "0.wpml");
    MultilanguageSupport languages;
    languages.setEnabled(true);
    page.setMultilanguageSupport(languages);
    // As the editor leaves a component shown as a picture: its picture named, with an id.
    ResourceReferenceOperation reset(ResourceReferenceOperation::RESET_ALL_ID_MODIFICATION);
    // The operation runs before the component is added and saved, so the saved page already has
    // the picture's reference.
    data->applyResourceOperation(&reset);
    page.components().append(data);
    QVERIFY(page.save());
}

void tst_TextPicture::drawnPicture()
{
    const std::unique_ptr<TlvxDataRichText> data = newPictureText(underlined);
    data->background().setBorderSize(2);
    data->settings().setTextMargin(3);
    const TlvxLanguageDataRichText *item = data->languageData("en", false);
    QImage image;
    QVERIFY(item->drawTextImage(data.get(), &image));
    // The border and the margin are taken off on both sides: 200 - 2 * (2 + 3) = 190 and 100 - 2 *
    // (2 + 3) = 90. The corner pixel checked next shows that the background stays transparent.
    QCOMPARE(image.size(), QSize(190, 90));
    QCOMPARE(qAlpha(image.pixel(0, 0)), 0);
    // The underline crosses the descenders without a gap.
    QCOMPARE(underlineHoles(image), 0);

    // Insets that consume the size: nothing to draw.
    data->settings().setTextMargin(60);
    QVERIFY(!item->drawTextImage(data.get(), &image));
}

void tst_TextPicture::renderedFile()
{
    const std::unique_ptr<TlvxDataRichText> data = newPictureText(underlined);
    const TlvxLanguageDataRichText *item = data->languageData("en", false);
    const QString path = m_site->dir.path() + "/picture.png";
    QVERIFY(item->renderTextImage(data.get(), path));
    QCOMPARE(QImage(path).size(), QSize(200, 100));
    // A folder that does not exist is not created: the call reports failure.
    QVERIFY(!item->renderTextImage(data.get(), m_site->dir.path() + "/missing/picture.png"));
    data->settings().setTextMargin(60);
    QVERIFY(!item->renderTextImage(data.get(), path));
    // The failed call must not have overwritten or removed the picture drawn before.
    QCOMPARE(QImage(path).size(), QSize(200, 100));
}

void tst_TextPicture::resourceOperations()
{
    const std::unique_ptr<TlvxDataRichText> data = newPictureText(
        "<vq_text_04><f=DejaVu%20Sans s=12.00 >Lighthouse keepers <lnk=http://example.org/ >sing");
    TlvxLanguageDataRichText *item = data->languageData("en", false);
    // An arbitrary mark: if it is still there after the operation, the reference was not touched.
    item->imageReference().setSyncModification("kept");
    const QString text = item->text();

    // Shown as text: the picture reference is left alone.
    ResourceReferenceOperation links(ResourceReferenceOperation::REMOVE_ALL_INTERNAL_LINKS);
    data->applyResourceOperation(&links);
    QCOMPARE(item->imageReference().key(), QString());
    QCOMPARE(item->imageReference().syncModification(), QStringLiteral("kept"));
    QCOMPARE(item->text(), text);

    // From here on the same operations do reach the picture reference, which gets its name from
    // the id and the language.
    data->setDisplayTextAsImage(true);
    ResourceReferenceOperation retrieve(ResourceReferenceOperation::RETRIEVE_ALL_IMAGE_REF);
    data->applyResourceOperation(&retrieve);
    QCOMPARE(item->imageReference().key(), QStringLiteral("vq_k3f9a_en_text.png"));
    // The reference has been given its name, but the operation still lists no image key for it.
    QVERIFY(retrieve.imageKeys().isEmpty());

    ResourceReferenceOperation search;
    search.initIndexationSearchEngine();
    data->applyResourceOperation(&search);
    QCOMPARE(search.searchIndexBuilder()->keys(), QStringList{"en"});
    const QStringList words = search.searchIndexBuilder()->records("en");
    // Words are indexed in lower case with a count, per language, and the word inside the link
    // counts like the others. Showing the text as a picture does not take it out of the search.
    QVERIFY2(words.contains("lighthouse:1") && words.contains("sing:1"),
             qPrintable(words.join(' ')));
    QCOMPARE(item->text(), text);

    // Words of one or two letters are not indexed, so this text leaves no record at all.
    item->setText("<vq_text_04><f=DejaVu%20Sans s=12.00 >a to be");
    ResourceReferenceOperation shortWords;
    shortWords.initIndexationSearchEngine();
    data->applyResourceOperation(&shortWords);
    QVERIFY(shortWords.searchIndexBuilder()->records("en").isEmpty());
}

void tst_TextPicture::generatedPicture()
{
    std::unique_ptr<TlvxDataRichText> data = newPictureText(underlined);
    data->background().setBorderSize(2);
    data->settings().setTextMargin(3);
    data->setDisplayTextAsImage(true);
    addPage(data.release());

    QVERIFY(m_site->run());
    QVERIFY(m_site->pass->failedFiles().isEmpty());
    const QString name = QStringLiteral("vq_k3f9a_en_text.png");
    const QString path = m_site->workPath() + name;
    const QImage picture(path);
    QCOMPARE(picture.size(), QSize(190, 90));
    QCOMPARE(qAlpha(picture.pixel(0, 0)), 0);
    QVERIFY(m_site->pass->generatedFiles().contains(name));
    // With languages enabled the name carries the language code, so no picture without it may
    // appear.
    QVERIFY(!QFileInfo::exists(m_site->workPath() + "vq_k3f9a_text.png"));
    QFile page(m_site->workPath() + "index_en.html");
    QVERIFY(page.open(QIODevice::ReadOnly));
    // The page refers to the picture with a version after the name, whose value is left open here.
    QVERIFY(page.readAll().contains("<img src='" + name.toUtf8() + "?v="));

    // Unchanged: listed, not drawn again.
    const QDateTime written = QFileInfo(path).lastModified();
    // A picture drawn again would now be stamped later.
    QVERIFY(TestWaits::laterFileTime(path));
    m_site->newPass();
    QVERIFY(m_site->run());
    // The equal time proves that the file was not written again, while the next line checks that
    // the pass still lists it as generated.
    QCOMPARE(QFileInfo(path).lastModified(), written);
    QVERIFY(m_site->pass->generatedFiles().contains(name));
}

void tst_TextPicture::failedPictureDrawnAgain()
{
    std::unique_ptr<TlvxDataRichText> data = newPictureText(underlined);
    data->setDisplayTextAsImage(true);
    addPage(data.release());
    const QString name = QStringLiteral("vq_k3f9a_en_text.png");
    // A folder stands where the picture goes: it cannot be written.
    QVERIFY(QDir().mkpath(m_site->workPath() + name));
    // The outcome of the run itself is not checked, only that the picture is among the failed
    // files.
    m_site->run();
    QVERIFY(m_site->pass->failedFiles().contains(name));

    QVERIFY(QDir(m_site->workPath() + name).removeRecursively());
    m_site->newPass();
    // Nothing in the project changed between the two passes, so the picture is drawn now only if
    // the failed one was not taken for finished.
    QVERIFY(m_site->run());
    QCOMPARE(QImage(m_site->workPath() + name).size(), QSize(200, 100));
}

// Drawing text needs fonts, and in Qt these need a GUI application, so the main function here is
// not the one without a GUI.
VELLORIA_TEST_MAIN(tst_TextPicture)
#include "tst_TextPicture.moc"
