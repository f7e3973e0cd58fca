/*
 * Loads a page fixture in an older format and checks it at three stages: the component objects it
 * becomes, the HTML the button gives, and the file written when the page is saved again. The
 * stages depend on each other, since the same page object is read, rendered and saved.
 */
#include "TestEnvironment.h"
#include "TestMain.h"
#include "components/button/ButtonXmlClasses.h"
#include "components/button/TlvxDataButton.h"
#include "components/button/TlvxLanguageDataButton.h"
#include "components/text/TextXmlClasses.h"
#include "components/text/TlvxDataRichText.h"
#include "components/text/TlvxLanguageDataRichText.h"
#include "project/GlobalHTMLGenerationContext.h"
#include "project/HTMLElementTemplateContext.h"
#include "project/PageHTMLGenerationContext.h"
#include "project/ProjectXmlClasses.h"
#include "project/WebPageData.h"
#include "project/WebProject.h"

#include <QTemporaryDir>
#include <QTest>

// Pages of earlier versions, read with the component classes the program registers.
class tst_OlderPageFormats : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void olderTextWithBlogButton();
};

void tst_OlderPageFormats::initTestCase()
{
    // Registered before the page is loaded, so that the type names in the file can become the
    // component objects the test casts to.
    registerProjectXmlClasses();
    registerTextXmlClasses();
    registerButtonXmlClasses();
}

void tst_OlderPageFormats::olderTextWithBlogButton()
{
    QTemporaryDir dir;
    WebProject project;
    project.projectContext().setProjectPath(dir.path() + QLatin1Char('/'));
    WebPageData page(&project, QStringLiteral("older.wpml"));
    QString error;
    QVERIFY2(page.load(TestEnvironment::fixture("components/text/older_text_page.wpml"), &error),
             qPrintable(error));
    QCOMPARE(page.components().size(), 2);
    // The size check above ends the test on a mismatch, so indexes 0 and 1 exist here. A component
    // of another class gives null, which the next check stops before it is used.
    auto *text = dynamic_cast<TlvxDataRichText *>(page.components().at(0));
    auto *button = dynamic_cast<TlvxDataButton *>(page.components().at(1));
    QVERIFY(text && button);
    // The cast would accept a subclass too; the name settles which class was built.
    QCOMPARE(button->className(), QStringLiteral("TlvxDataButton"));
    QCOMPARE(button->geometryRect(), QRect(220, 120, 100, 25));
    QCOMPARE(button->languageData(QStringLiteral("fr"))->label(), QStringLiteral("% comments"));

    // The comments button is written as a blog button of the article, on the page's "en"
    // edition (the page has no languages of its own: its texts are read under its code).
    GlobalHTMLGenerationContext global(&project, nullptr);
    PageHTMLGenerationContext pageContext(&global, QStringLiteral("older.wpml"));
    pageContext.setLanguages(page.componentLanguage(QStringLiteral("en")), QStringLiteral("en"));
    HTMLElementTemplateContext element(&pageContext);
    const QString html = button->componentHtml(&element);
    QVERIFY2(
        html.contains(QLatin1String("vq-blog vq-js-action vq-comp param[blog_id(article-7) ]")),
        qPrintable(html));
    // The space of the label "% comments" is written as a non-breaking one.
    QVERIFY(html.contains(QLatin1String(">%&nbsp;comments</span>")));

    // Saved into the temporary folder, so the fixture itself stays as it is.
    const QString written = dir.filePath(QStringLiteral("older.wpml"));
    QVERIFY2(page.saveToFile(written, QString(), &error), qPrintable(error));
    QFile file(written);
    QVERIFY(file.open(QIODevice::ReadOnly));
    const QByteArray saved = file.readAll();
    QCOMPARE(saved.count("TlvxDataText"), 0);
    QCOMPARE(saved.count("<OBJECT type=\"TlvxDataButton\""), 1);
    // The value holds angle brackets, so it is searched in its escaped XML form.
    QCOMPARE(saved.count("<text val=\"&lt;vq_text_04&gt;"), 2);
}

VELLORIA_TEST_MAIN(tst_OlderPageFormats)
#include "tst_OlderPageFormats.moc"
