#include "LegacySite.h"
#include "LegacyTestClasses.h"

#include "components/button/TlvxDataButton.h"
#include "components/button/TlvxLanguageDataButton.h"
#include "components/image/TlvxDataImage.h"
#include "components/image/TlvxLanguageDataImage.h"
#include "components/legacy/WebCompAdvButtonData.h"
#include "components/legacy/WebCompVideoDataV3.h"
#include "components/media/TlvxDataHtml.h"
#include "core/xml/XmlMappingRegistration.h"
#include "project/WebPageData.h"

#include <QTest>

class tst_OlderPages : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void pageOfEveryOlderClass();
    void resultsOfOlderClassesConvertAgain();
    void pluginVideoBecomesHtmlCode();
};

namespace {

const QStringList currentClasses{"TlvxDataImage",       "TlvxDataImage",      "TlvxDataAnchor",
                                 "TlvxDataContactForm", "TlvxDataDynMenu",    "TlvxDataColorZone",
                                 "TlvxDataFrame",       "TlvxDataHtml",       "TlvxDataRichText",
                                 "TlvxDataButton",      "TlvxDataPhotoAlbum", "TlvxDataSound",
                                 "TlvxDataVideo"};

} // namespace

void tst_OlderPages::initTestCase()
{
    registerLegacyTestClasses();
}

void tst_OlderPages::pageOfEveryOlderClass()
{
    LegacySite site;
    WebProject project;
    QVERIFY(project.open(site.path(), true));
    QString error;
    WebPageData *page = project.page(QStringLiteral("0.wpml"), true, &error);
    QVERIFY2(page, qPrintable(error));
    // The counter alone is gone; the others keep their order.
    QCOMPARE(componentClasses(page->components()), currentClasses);
    const QStringList dropped = debugViewText().split('\n').filter("WebCompCounterData");
    QCOMPARE(dropped.size(), 1);
    QVERIFY(dropped.first().contains("0.wpml") && dropped.first().contains("counter1"));

    // The picture's real size is read from the site's image folder, never from a path.
    auto *image = dynamic_cast<TlvxDataImage *>(page->components().at(0));
    QCOMPARE(image->geometry().keptRatioSize(), QSize(800, 600));
    QCOMPARE(image->languageData("fr")->tooltip(), QStringLiteral("Une image"));
    const auto *outside = dynamic_cast<TlvxDataImage *>(page->components().at(1));
    QCOMPARE(outside->geometry().keptRatioSize(), QSize(196, 146));

    // Only a file of the files folder named by a bare name stays a usable marker.
    auto *html = dynamic_cast<TlvxDataHtml *>(page->components().at(7));
    QVERIFY(html);
    html->htmlData().checkInternalUrls(true, project.projectContext().filesPath());
    QCOMPARE(html->htmlData().code(),
             QStringLiteral("VQ_INTERN_URL[*invalid*] VQ_INTERN_URL[map.pdf]"));

    QVERIFY2(page->save(&error), qPrintable(error));
    const QByteArray saved = TestFiles::readFile(site.pagePath("0.wpml"));
    QVERIFY(!saved.contains("WebComp"));
    QVERIFY(!saved.contains("LanguageDependantData"));
    WebPageData reread(&project, QStringLiteral("0.wpml"));
    QVERIFY(reread.load(QString(), &error));
    QCOMPARE(componentClasses(reread.components()), currentClasses);
}

void tst_OlderPages::resultsOfOlderClassesConvertAgain()
{
    LegacySite site;
    QVERIFY(TestFiles::writeFile(
        site.pagePath("1.wpml"),
        "<?xml version=\"1.0\" encoding=\"UTF-8\" ?>\n<web_page>\n  <components>\n"
        "    <OBJECT type=\"WebCompButtonData\">\n      <rect x=\"5\" y=\"6\" width=\"100\" "
        "height=\"40\"/>\n    </OBJECT>\n  </components>\n</web_page>\n"));
    WebProject project;
    QVERIFY(project.open(site.path(), true));
    WebPageData *page = project.page(QStringLiteral("1.wpml"));
    QVERIFY(page);
    QCOMPARE(componentClasses(page->components()), QStringList{"TlvxDataButton"});
    const auto *button = dynamic_cast<TlvxDataButton *>(page->components().first());
    QCOMPARE(button->geometry().pos(), QPoint(5, 6));
    // The oldest button became an older advanced button, whose own conversion made this one:
    // the over look it never enabled stays off, unlike an advanced button's default.
    QVERIFY(WebCompAdvButtonData().graphicProps().isEnabledOver());
    QVERIFY(!button->graphicProps().isEnabledOver());
}

void tst_OlderPages::pluginVideoBecomesHtmlCode()
{
    LegacySite site;
    const QByteArray options = "<html_data><auto_start val=\"true\"/><link><url val=\"clip.mpg\"/>"
                               "<type val=\"4\"/></link></html_data>";
    QVERIFY(TestFiles::writeFile(site.pagePath("2.wpml"),
                                 "<?xml version=\"1.0\" encoding=\"UTF-8\" ?>\n<web_page>\n"
                                 "  <components>\n    <OBJECT type=\"WebCompVideoDataV3\">\n"
                                 "      <rect x=\"5\" y=\"6\" width=\"200\" height=\"150\"/>"
                                     + options
                                     + "\n    </OBJECT>\n  </components>\n</web_page>\n"));
    WebCompVideoDataV3 video;
    QVERIFY(video.fromXmlString(QString::fromUtf8("<dump>" + options + "</dump>"),
                                QStringLiteral("dump")));
    WebProject project;
    QVERIFY(project.open(site.path(), true));
    WebPageData *page = project.page(QStringLiteral("2.wpml"));
    QVERIFY(page);
    QCOMPARE(componentClasses(page->components()), QStringList{"TlvxDataHtml"});
    const auto *html = dynamic_cast<TlvxDataHtml *>(page->components().first());
    QCOMPARE(html->geometry().pos(), QPoint(5, 6));
    QVERIFY(html->htmlData().isActive());
    QCOMPARE(html->htmlData().code(), video.options().playerHtml());
    QVERIFY(html->htmlData().code().contains(QStringLiteral("vq_files/clip.mpg")));
}

QTEST_MAIN(tst_OlderPages)
#include "tst_OlderPages.moc"
