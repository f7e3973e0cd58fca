/*
 * Builds a page with one button on a site whose main language is French, saves it, and compares
 * two views of that button: the words the page's search index lists for each language, and the
 * English HTML a generation pass writes. The data rows decide whether the button has an English
 * label of its own. The index is checked first, on the page fetched again after saving; the site
 * is then settled and generated, so a row passes only if index and output agree.
 */
#include "../generation/GenerationTestSite.h"
#include "TestMain.h"
#include "components/button/TlvxDataButton.h"
#include "components/button/TlvxLanguageDataButton.h"
#include "project/PageSearchIndex.h"
#include "registration/ClassRegistration.h"

#include <QDir>
#include <QTest>

// The site search finds a page in a language by the words the page shows in it: a component
// that holds no texts of that language shows those of the main language, and is found by them.
class tst_SearchWordsOfLanguages : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase() { registerSiteClassesAndServices(); }
    void wordsAreThoseShown_data();
    void wordsAreThoseShown();
};

void tst_SearchWordsOfLanguages::wordsAreThoseShown_data()
{
    // An empty label leaves the button without English texts; an empty notEnglish skips the check
    // for absent words.
    QTest::addColumn<QString>("englishLabel");
    // The filter used on the words is case-sensitive, so the label "Subscribe" has to be indexed
    // as "subscribe".
    QTest::addColumn<QString>("englishWord");
    QTest::addColumn<QString>("notEnglish");

    // French is the site's main language.
    QTest::newRow("no English texts") << QString() << "newsletter" << QString();
    QTest::newRow("English texts of its own") << "Subscribe"
                                              << "subscribe"
                                              << "newsletter";
}

void tst_SearchWordsOfLanguages::wordsAreThoseShown()
{
    QFETCH(QString, englishLabel);
    QFETCH(QString, englishWord);
    QFETCH(QString, notEnglish);
    GenerationTestSite site;
    QVERIFY(site.opened);
    WebProject &project = site.project;
    QCOMPARE(project.defaultLanguage(), QStringLiteral("fr"));
    {
        WebPageData page(&project, QStringLiteral("w.wpml"));
        MultilanguageSupport languages;
        languages.setEnabled(true);
        page.setMultilanguageSupport(languages);
        auto *button = new TlvxDataButton;
        button->setOwnerPage(&page);
        button->languageData(QStringLiteral("fr"))->setLabel(QStringLiteral("Newsletter"));
        if (!englishLabel.isEmpty())
            button->languageData(QStringLiteral("en"))->setLabel(englishLabel);
        page.components().append(button);
        page.markModified();
        QVERIFY(page.save());
    }
    QVERIFY(project.save());
    // Without this, page() could hand back a page already in memory instead of one read from the
    // saved file.
    project.clearPageCache();
    WebPageData *page = project.page(QStringLiteral("w.wpml"));
    QVERIFY(page);

    const QStringList french = page->searchIndex().words(QStringLiteral("fr"));
    // The colon ends the word, so "newsletters:" would not match. A size of exactly one also fails
    // on a duplicate entry.
    QVERIFY2(french.filter(QStringLiteral("newsletter:")).size() == 1,
             qPrintable(french.join(' ')));
    const QStringList english = page->searchIndex().words(QStringLiteral("en"));
    QVERIFY2(english.filter(englishWord + QLatin1Char(':')).size() == 1,
             qPrintable(english.join(' ')));
    // With an empty word the filter would be a bare colon, which the entries just looked for
    // contain.
    if (!notEnglish.isEmpty())
        QVERIFY2(english.filter(notEnglish + QLatin1Char(':')).isEmpty(),
                 qPrintable(english.join(' ')));

    // The English page shows the words it is found by.
    QVERIFY(site.settle());
    QVERIFY(site.nextPass().contains(QStringLiteral("w.wpml")));
    const QStringList written = QDir(site.workPath()).entryList({QStringLiteral("*w_en.html")});
    // Also guards the calls to first() below.
    QCOMPARE(written.size(), 1);
    const QString shown = QString::fromUtf8(TestFiles::readFile(site.workPath() + written.first()));
    const QString label = englishLabel.isEmpty() ? QStringLiteral("Newsletter") : englishLabel;
    // The label has to be the whole text between two tags, not a part of a longer text.
    QVERIFY2(shown.contains(QStringLiteral(">%1<").arg(label)), qPrintable(written.first()));
}

VELLORIA_TEST_GUILESS_MAIN(tst_SearchWordsOfLanguages)
#include "tst_SearchWordsOfLanguages.moc"
