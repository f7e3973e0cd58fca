/*
 * Loads one page in an old storage format, checks what its components were converted to, then
 * saves it and loads the result again to see that nothing of the old format stays and the
 * components survive. The helpers in the unnamed namespace find a component by its position on the
 * page, so the list of classes is compared before they are used.
 */
#include "LegacySite.h"
#include "LegacyTestClasses.h"
#include "TestMain.h"

#include "components/button/TlvxDataButton.h"
#include "components/button/TlvxLanguageDataButton.h"
#include "components/media/TlvxDataHtml.h"
#include "components/photoalbum/TlvxDataPhotoAlbum.h"
#include "components/photoalbum/TlvxLanguageDataPhotoAlbum.h"
#include "components/text/TlvxDataRichText.h"
#include "components/text/TlvxLanguageDataRichText.h"
#include "project/WebPageData.h"

#include <QTest>

class tst_OldestPages : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void pageOfEveryOldestClass();
};

namespace {

// The components of tests/fixtures/oldest/site/web_pages/0.wpml once converted: rich text,
// blog, slideshow, gallery, two videos, two sounds, four buttons, anchor, Flash.
const QStringList oldestPageClasses{"TlvxDataRichText",   "TlvxDataRichText", "TlvxDataPhotoAlbum",
                                    "TlvxDataPhotoAlbum", "TlvxDataHtml",     "TlvxDataHtml",
                                    "TlvxDataHtml",       "TlvxDataHtml",     "TlvxDataButton",
                                    "TlvxDataButton",     "TlvxDataButton",   "TlvxDataButton",
                                    "TlvxDataAnchor",     "TlvxDataFlash"};

// Gives null both for an index past the end, where value() returns a default, and for a component
// of another class, so callers can fail a check instead of crashing.
template<class T> T *component(WebPageData *page, int index)
{
    return dynamic_cast<T *>(page->components().value(index));
}

QString htmlCode(WebPageData *page, int index)
{
    auto *html = component<TlvxDataHtml>(page, index);
    return html ? html->htmlData().code() : QString();
}

// Positions 8 to 11 are the four buttons of oldestPageClasses. A component that is not a button
// adds a null string, which keeps the later labels at their places in the comparison.
QStringList buttonLabels(WebPageData *page)
{
    QStringList labels;
    for (int i = 8; i < 12; ++i) {
        auto *button = component<TlvxDataButton>(page, i);
        labels.append(button ? button->languageData(QString())->label() : QString());
    }
    return labels;
}

} // namespace

void tst_OldestPages::initTestCase()
{
    registerLegacyTestClasses();
}

void tst_OldestPages::pageOfEveryOldestClass()
{
    LegacySite site(QStringLiteral("oldest/site"));
    WebProject project;
    QVERIFY(project.open(site.path(), true));
    QString error;
    WebPageData *page = project.page(QStringLiteral("0.wpml"), true, &error);
    QVERIFY2(page, qPrintable(error));
    QCOMPARE(componentClasses(page->components()), oldestPageClasses);
    QVERIFY2(!debugViewText().contains(QLatin1String("0.wpml")), qPrintable(debugViewText()));

    // 16, 12.5 and 200 pixels come through as 12, 9.4 and 150 points and back as pixels; each link
    // keeps its own address, link 10 too.
    auto *text = component<TlvxDataRichText>(page, 0);
    QVERIFY(text);
    const TlvxLanguageDataRichText *item = text->languageData(QStringLiteral("en"), false);
    if (!item)
        item = text->languageData(QString(), false);
    QVERIFY(item);
    // 12.5 pixels are 9.375 points, rounded to 9.4, and 9.4 / 0.75 gives 12.53; 16 and 200 return
    // unchanged. The bar that ends each address keeps link 1 from matching inside links 10 and 11.
    for (const char *part : {" s=16.00 ", " s=12.53 ", " s=200.00 ", "lnk=http://example.org/1|",
                             "lnk=http://example.org/10|", "lnk=http://example.org/11|"})
        QVERIFY2(item->text().contains(QLatin1String(part)), qPrintable(part + item->text()));

    // The second item shared the first one's picture: the third comment stays with its photo.
    auto *gallery = component<TlvxDataPhotoAlbum>(page, 3);
    QVERIFY(gallery);
    // Three items leave two pictures, so captions are matched by the new positions: index 1 is
    // b.jpg and must carry "Third", not the comment of the dropped item.
    QCOMPARE(gallery->imageList().imageNames(), QStringList({"a.jpg", "b.jpg"}));
    const TlvxLanguageDataPhotoAlbum *captions = gallery->findLanguageData(QString());
    QVERIFY(captions);
    QCOMPARE(captions->items().size(), 2);
    QCOMPARE(captions->items().at(1).description(), QStringLiteral("Third"));

    QVERIFY(htmlCode(page, 4).endsWith(
        QLatin1String("<embed src=\"\" width='100%' height='100%' loop=false autoplay='false' "
                      "autostart='0' SHOWCONTROLS='true' controller='true' ></embed></object>")));
    // The quote inside the address has to stay escaped, or it would end the src attribute early.
    QVERIFY(htmlCode(page, 5).contains(QLatin1String("src=\"http://example.org/a&quot;b.mpg\"")));
    QVERIFY(htmlCode(page, 6).startsWith(QLatin1String("<embed src='vq_files/intro.WAV'")));
    QVERIFY(htmlCode(page, 7).contains(QLatin1String("hidden='true' ")));

    // "&#;" and "&#0;" are not character references that XML accepts, so they are expected as
    // plain text. The same list is compared after the reload, which shows that the ampersands
    // survive writing and reading.
    const QStringList labels{"&#;", "&#0;", "R&nd more", "one two"};
    QCOMPARE(buttonLabels(page), labels);
    QVERIFY2(page->save(&error), qPrintable(error));
    const QByteArray saved = TestFiles::readFile(site.pagePath("0.wpml"));
    QVERIFY(!saved.contains("WebComp"));
    QVERIFY(!saved.contains("LanguageDependantData"));
    // A separate page object is loaded, so the last comparisons do not look at the components
    // still held by page.
    WebPageData reread(&project, QStringLiteral("0.wpml"));
    QVERIFY2(reread.load(QString(), &error), qPrintable(error));
    QCOMPARE(componentClasses(reread.components()), oldestPageClasses);
    QCOMPARE(buttonLabels(&reread), labels);
}

VELLORIA_TEST_MAIN(tst_OldestPages)
#include "tst_OldestPages.moc"
