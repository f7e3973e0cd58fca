/*
 * Loads pages stored with older component classes and checks that they arrive as current
 * components, keep their content and are written back under current class names. A test puts its
 * page on disk, lets a project hand the page out, which converts the components, and then inspects
 * the result in memory and, in some tests, the saved or generated files. The ids given during
 * conversion matter throughout: they must not change between readings, and the file names and
 * markup of a published form are built from them.
 */
#include "../../generation/GenerationTestSite.h"
#include "LegacySite.h"
#include "LegacyTestClasses.h"
#include "PhpTool.h"
#include "TestMain.h"

#include "components/button/TlvxDataButton.h"
#include "components/button/TlvxLanguageDataButton.h"
#include "components/forms/TlvxDataForm.h"
#include "components/forms/TlvxLanguageDataForm.h"
#include "components/image/TlvxDataImage.h"
#include "components/image/TlvxLanguageDataImage.h"
#include "components/legacy/WebCompAdvButtonData.h"
#include "components/legacy/WebCompVideoDataV3.h"
#include "components/media/TlvxDataHtml.h"
#include "core/xml/XmlMappingRegistration.h"
#include "project/TlvxDataGeneric.h"
#include "project/WebPageData.h"

#include <QRegularExpression>
#include <QSet>
#include <QTest>

class tst_OlderPages : public QObject
{
    Q_OBJECT

private slots:
    // Qt Test runs this slot once before the others, which follow in declaration order. A slot
    // ending in _data fills the table for its namesake and is not run as a test of its own.
    void initTestCase();
    void pageOfEveryOlderClass();
    void resultsOfOlderClassesConvertAgain();
    void convertedIdsAtEveryReading_data();
    void convertedIdsAtEveryReading();
    void pluginVideoBecomesHtmlCode();
    void olderMailFormIsPublished();
};

namespace {

// Classes expected from the fixture page, in page order. The test below picks components by index
// from this list: 0 and 1 are the images, 4 the converted mail form, 8 the HTML code.
const QStringList currentClasses{"TlvxDataImage",       "TlvxDataImage",  "TlvxDataAnchor",
                                 "TlvxDataContactForm", "TlvxDataForm",   "TlvxDataDynMenu",
                                 "TlvxDataColorZone",   "TlvxDataFrame",  "TlvxDataHtml",
                                 "TlvxDataRichText",    "TlvxDataButton", "TlvxDataPhotoAlbum",
                                 "TlvxDataSound",       "TlvxDataVideo"};

} // namespace

void tst_OlderPages::initTestCase()
{
    // Must come before a page is loaded, since components are created from the class names stored
    // in it. The call without an argument keeps the image family in, which the first two
    // components need.
    registerLegacyTestClasses();
}

void tst_OlderPages::pageOfEveryOlderClass()
{
    // Declared before the project and therefore destroyed after it, so the project never outlives
    // its site.
    LegacySite site;
    WebProject project;
    QVERIFY(project.open(site.path(), true));
    QString error;
    WebPageData *page = project.page(QStringLiteral("0.wpml"), true, &error);
    QVERIFY2(page, qPrintable(error));
    // The counter alone is gone; the others keep their order.
    QCOMPARE(componentClasses(page->components()), currentClasses);
    // One line of the debug panel must mention the dropped class, and that line must name both the
    // page and the component's id. A second note for the same counter would fail the size check.
    const QStringList dropped = debugViewText().split('\n').filter("WebCompCounterData");
    QCOMPARE(dropped.size(), 1);
    QVERIFY(dropped.first().contains("0.wpml") && dropped.first().contains("counter1"));

    // The picture's real size is read from the site's image folder, never from a path.
    auto *image = dynamic_cast<TlvxDataImage *>(page->components().at(0));
    // The class list compared above has already settled what stands at this index, so the cast
    // result is used directly.
    QCOMPARE(image->geometry().keptRatioSize(), QSize(800, 600));
    QCOMPARE(image->languageData("fr")->tooltip(), QStringLiteral("Une image"));
    const auto *outside = dynamic_cast<TlvxDataImage *>(page->components().at(1));
    QCOMPARE(outside->geometry().keptRatioSize(), QSize(196, 146));

    // The older mail form keeps its labels (those of the site's default language are the
    // single-language page's, under the empty code) and gets a script of its own.
    auto *mailForm = dynamic_cast<TlvxDataForm *>(page->components().at(4));
    // An id of its own is required because the script's file name contains it. Before saving, the
    // test asks just for that id in the name; the full name is compared after save().
    QVERIFY(mailForm);
    QVERIFY(mailForm->storedLanguageData(QString()));
    QCOMPARE(mailForm->storedLanguageData(QString())->labels(),
             QStringList({"Name", "E-mail", "Message"}));
    QVERIFY(mailForm->unid() != QLatin1String("formv3"));
    QVERIFY(mailForm->postFile().definitionFileName().contains(mailForm->unid()));

    // Only a file of the files folder named by a bare name stays a usable marker.
    auto *html = dynamic_cast<TlvxDataHtml *>(page->components().at(8));
    QVERIFY(html);
    // Runs before code() is read, so that the compared text is the one left after the check
    // against the files folder: the first marker reads *invalid*, while map.pdf keeps its name.
    html->htmlData().checkInternalUrls(true, project.projectContext().filesPath());
    QCOMPARE(html->htmlData().code(),
             QStringLiteral("VQ_INTERN_URL[*invalid*] VQ_INTERN_URL[map.pdf]"));

    QVERIFY2(page->save(&error), qPrintable(error));
    // The page's name is part of the script's name, with its dot turned into an underscore: 0.wpml
    // gives vq_form_post_0_wpml_ followed by the id.
    QCOMPARE(mailForm->postFile().definitionFileName(),
             "vq_form_post_0_wpml_" + mailForm->unid() + ".php");
    const QByteArray saved = TestFiles::readFile(site.pagePath("0.wpml"));
    // Two substrings cover the older names: component classes begin with WebComp, and their
    // language parts contain LanguageDependantData.
    QVERIFY(!saved.contains("WebComp"));
    QVERIFY(!saved.contains("LanguageDependantData"));
    // A separate object is loaded instead of asking the project for its page again, so the classes
    // compared come from the file just saved.
    WebPageData reread(&project, QStringLiteral("0.wpml"));
    QVERIFY(reread.load(QString(), &error));
    QCOMPARE(componentClasses(reread.components()), currentClasses);
}

void tst_OlderPages::resultsOfOlderClassesConvertAgain()
{
    LegacySite site;
    // The page is written before the project opens the site and holds a single button with nothing
    // but a rectangle, so the other properties come from the conversions.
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

void tst_OlderPages::convertedIdsAtEveryReading_data()
{
    QTest::addColumn<QString>("fixture");
    QTest::newRow("older classes") << QStringLiteral("legacy/site");
    // Conversions that pass through an older class of the first list.
    QTest::newRow("oldest classes") << QStringLiteral("oldest/site");
}

// Each reading of an unsaved older page (the window's, the site generator's, the next pass's)
// converts its components under the same ids: new ones, each of its own, that the page
// publishes as HTML ids and file names.
void tst_OlderPages::convertedIdsAtEveryReading()
{
    QFETCH(QString, fixture);
    LegacySite site(fixture);
    WebProject project;
    QVERIFY(project.open(site.path(), true));
    QList<QStringList> readings;
    // Both rounds build a new page object and save nothing, so the second one converts the same
    // stored components from scratch.
    for (int reading = 0; reading < 2; ++reading) {
        WebPageData page(&project, QStringLiteral("0.wpml"));
        QString error;
        QVERIFY2(page.load(QString(), &error), qPrintable(error));
        QStringList ids;
        for (XmlMapping *component : page.components()) {
            const auto *data = dynamic_cast<TlvxDataGeneric *>(component);
            QVERIFY(data);
            QVERIFY2(TlvxDataGeneric::isValidUnid(data->unid()), qPrintable(data->unid()));
            ids.append(data->unid());
        }
        readings.append(ids);
    }
    // Equal lists mean the ids do not depend on chance or on the earlier reading. The set
    // comparison then rules out duplicates, since a set drops repeated values and would be smaller
    // than the list.
    QCOMPARE(readings.at(1), readings.at(0));
    const QStringList &ids = readings.at(0);
    QCOMPARE(QSet<QString>(ids.cbegin(), ids.cend()).size(), ids.size());
    static const QRegularExpression storedId(QStringLiteral("<unid val=\"([^\"]*)\"/>"));
    const QString stored = QString::fromUtf8(TestFiles::readFile(site.pagePath("0.wpml")));
    // The loop header has no step because next() in the body advances the iterator. The ids
    // searched are those of the untouched file, and none of them may reappear on a converted
    // component.
    for (auto match = storedId.globalMatch(stored); match.hasNext();) {
        const QString olderId = match.next().captured(1);
        QVERIFY2(!ids.contains(olderId), qPrintable(olderId));
    }
}

void tst_OlderPages::pluginVideoBecomesHtmlCode()
{
    LegacySite site;
    // The same markup goes into the page and into a video object read directly, so the expected
    // code comes from the older class itself instead of a copied string.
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
    // Keeps the comparison above from passing on two equally useless texts: the file link of type
    // 4 must have become a path in the files folder.
    QVERIFY(html->htmlData().code().contains(QStringLiteral("vq_files/clip.mpg")));
}

void tst_OlderPages::olderMailFormIsPublished()
{
    GenerationTestSite site;
    QVERIFY(site.opened);
    const QByteArray olderPage = R"(<?xml version="1.0" encoding="UTF-8" ?>
<web_page><virtual_name val="Older"/><version val="2.5"/><components>
<OBJECT type="WebCompFormDataV3"><rect x="10" y="20" width="300" height="200"/>
<unid val="formv3"/><data_depend_lang><OBJECT type="LanguageDependantDataFormV3">
<lang val=""/><labels val="Name;Message"/></OBJECT></data_depend_lang>
<nb_form_fields val="2"/><form_items><OBJECT><type val="1"/></OBJECT>
<OBJECT><type val="3"/></OBJECT></form_items><form_email val="owner@example.org"/>
</OBJECT></components></web_page>
)";
    QVERIFY(FileSystemUtil::writeFile(site.sitePath() + "web_pages/0.wpml", olderPage));
    // The project was already open when the page file was replaced, so a cached page would still
    // show the former content.
    site.project.removeCachedPage("0.wpml");
    QString error;
    WebPageData *page = site.project.page("0.wpml", true, &error);
    QVERIFY2(page, qPrintable(error));
    // value(0) yields null for an empty list where at(0) would be out of range, so a page without
    // components fails at the check below.
    auto *form = dynamic_cast<TlvxDataForm *>(page->components().value(0));
    QVERIFY(form);
    // Saved before the pass runs, so the stored page already holds the converted form and its new
    // id.
    QVERIFY2(page->save(&error), qPrintable(error));

    QVERIFY(site.run());
    QVERIFY2(site.pass->failedFiles().isEmpty(), qPrintable(site.console.join('\n')));
    // The script bears the converted form's own id, and the markup posts to it.
    const QStringList scripts
        = site.pass->generatedFiles().filter(QRegularExpression("^vq_form_post_.*\\.php$"));
    const QString script = "vq_form_post_0_wpml_" + form->unid() + ".php";
    // Comparing the whole list also fails if a second script appears, for instance one named after
    // the older id formv3.
    QCOMPARE(scripts, QStringList{script});
    const QByteArray text = TestFiles::readFile(site.workPath() + script);
    // The first of the two labels, Name, must be paired with the first form field, vq_form0.
    QVERIFY(text.contains("$text.= 'Name'.\"\\n\".vqFormMailText($vq_form0)"));
    QString message;
    // The syntax check depends on a PHP program being found; without one the test goes on with the
    // text checks.
    if (!PhpTool::program().isEmpty())
        QVERIFY2(PhpTool::lint(site.workPath() + script, &message), qPrintable(message));
    const QString html = QString::fromUtf8(TestFiles::readFile(site.workPath() + "index.html"));
    QVERIFY2(html.contains("param[url(" + script + ") email_valid(1)]"), qPrintable(html));
}

// The .moc file is included below because the class with Q_OBJECT is declared in a source file,
// not in a header.
VELLORIA_TEST_MAIN(tst_OlderPages)
#include "tst_OlderPages.moc"
