/*
 * Tests the integer combo's run of numbers and the language combo's visibility, selection and
 * hand-over of texts. The language tests first call openSite(), which makes a project with the
 * wanted languages the current one, and only then create the combo. TransferReceiver logs every
 * hand-over together with the combo's language at that moment, which lets a test check the order
 * of events as well as their number.
 */
#include "TestMain.h"
#include "editor/ComboBoxInteger.h"
#include "editor/ComboBoxLanguages.h"
#include "project/LanguageDependantDataList.h"
#include "project/ProjectXmlClasses.h"
#include "project/WebProject.h"

#include <QSignalSpy>
#include <QTest>

#include <memory>

// Records each hand-over with the combo's current code at that moment.
class TransferReceiver : public QObject
{
    Q_OBJECT

public:
    explicit TransferReceiver(ComboBoxLanguages *combo)
        : m_combo(combo)
    {}
    QStringList log;

public slots:
    // The signature has to match the SLOT() string given to setAssociatedLangData(), since that
    // connection is looked up by name at run time.
    void onTransfer(LanguageDependantData *data, bool flowGet)
    {
        // Saving English while it is still current gives "en put while en"; flowGet true gives
        // "get" instead.
        log << QStringLiteral("%1 %2 while %3")
                   .arg(data->lang(), flowGet ? QStringLiteral("get") : QStringLiteral("put"),
                        m_combo->currentLanguage());
    }

private:
    // Not owned; the combo has to outlive every transfer, as its current language is read each
    // time.
    ComboBoxLanguages *m_combo;
};

class tst_ComboBoxLanguages : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanup();

    void integerRun_data();
    void integerRun();
    void singleLanguageSiteHidesAndRemembers();
    void unlistedCodeSelectsDefault_data();
    void unlistedCodeSelectsDefault();
    void emptyCodeShowsOnlyWithDefault_data();
    void emptyCodeShowsOnlyWithDefault();
    void switchHandsOverBeforeCodeChanges();

private:
    void openSite(const QStringList &codes, bool multi);
    std::unique_ptr<WebProject> m_project;
};

void tst_ComboBoxLanguages::initTestCase()
{
    registerProjectXmlClasses();
}

void tst_ComboBoxLanguages::cleanup()
{
    // Runs after every test. The current project is cleared before its owner deletes it, so the
    // global pointer is not left on a destroyed object.
    WebProject::setCurrentProject(nullptr);
    m_project.reset();
}

void tst_ComboBoxLanguages::openSite(const QStringList &codes, bool multi)
{
    m_project = std::make_unique<WebProject>();
    // The languages are set before the project becomes current, so it is complete when others can
    // reach it.
    m_project->multilanguageSettings().setLanguages(codes);
    m_project->multilanguageSettings().setMultilanguage(multi);
    WebProject::setCurrentProject(m_project.get());
}

void tst_ComboBoxLanguages::integerRun_data()
{
    QTest::addColumn<int>("from");
    QTest::addColumn<int>("to");
    QTest::addColumn<int>("step");
    QTest::addColumn<QStringList>("items");
    // The upper bound is left out: 10, 20, 30 and 40 are listed, 50 is not.
    QTest::newRow("10 to 50 by 10") << 10 << 50 << 10 << QStringList{"10", "20", "30", "40"};
    QTest::newRow("empty run") << 5 << 5 << 1 << QStringList();
    // A step of 0 would never get from 1 to 5, so the run has to be empty instead of endless.
    QTest::newRow("no step") << 1 << 5 << 0 << QStringList();
}

void tst_ComboBoxLanguages::integerRun()
{
    QFETCH(int, from);
    QFETCH(int, to);
    QFETCH(int, step);
    QFETCH(QStringList, items);
    ComboBoxInteger combo(nullptr, QStringLiteral("cb"), 30, from, to, step);
    QStringList listed;
    for (int i = 0; i < combo.count(); ++i)
        listed << combo.itemText(i);
    QCOMPARE(listed, items);
    QCOMPARE(combo.objectName(), QStringLiteral("cb"));
}

void tst_ComboBoxLanguages::singleLanguageSiteHidesAndRemembers()
{
    openSite({QStringLiteral("en")}, false);
    QWidget host;
    auto *combo = new ComboBoxLanguages(&host);
    host.show();
    // Showing a parent normally shows its children too, so the combo must have been hidden
    // explicitly.
    QVERIFY(!combo->isVisible());
    QSignalSpy changed(combo, &ComboBoxLanguages::langChanged);
    // "de" is not among the site's languages, yet the hidden combo has to return it unchanged.
    combo->setCurrentLanguage(QStringLiteral("de"));
    QCOMPARE(combo->currentLanguage(), QStringLiteral("de"));
    emit combo->activated(0);
    QCOMPARE(changed.count(), 0);
}

void tst_ComboBoxLanguages::unlistedCodeSelectsDefault_data()
{
    QTest::addColumn<bool>("withDefault");
    QTest::addColumn<int>("count");
    // Both rows end with three entries, the two languages and an empty one. Here fill() adds the
    // empty one; in the next row it appears when an unlisted code is set.
    QTest::newRow("default entry listed") << true << 3;
    QTest::newRow("empty entry inserted") << false << 3;
}

void tst_ComboBoxLanguages::unlistedCodeSelectsDefault()
{
    QFETCH(bool, withDefault);
    QFETCH(int, count);
    openSite({QStringLiteral("en"), QStringLiteral("fr")}, true);
    ComboBoxLanguages combo;
    combo.fill(withDefault);
    combo.setCurrentLanguage(QStringLiteral("fr"));
    QCOMPARE(combo.currentData().toString(), QStringLiteral("fr"));
    // Codes are matched by case, so "FR" is not found: the entry with empty data at index 0 is
    // selected, while currentLanguage() still answers "fr".
    combo.setCurrentLanguage(QStringLiteral("FR"));
    QCOMPARE(combo.count(), count);
    QCOMPARE(combo.currentIndex(), 0);
    QCOMPARE(combo.currentData().toString(), QString());
    QCOMPARE(combo.currentLanguage(), QStringLiteral("fr"));
    QVERIFY(!combo.isHidden());
}

void tst_ComboBoxLanguages::emptyCodeShowsOnlyWithDefault_data()
{
    QTest::addColumn<bool>("withDefault");
    QTest::newRow("with default") << true;
    QTest::newRow("without default") << false;
}

void tst_ComboBoxLanguages::emptyCodeShowsOnlyWithDefault()
{
    QFETCH(bool, withDefault);
    openSite({QStringLiteral("en"), QStringLiteral("fr")}, true);
    ComboBoxLanguages combo;
    combo.fill(withDefault);
    combo.updateVisibility();
    combo.setCurrentLanguage(QString());
    // The empty code has an entry to show only when the default is listed; otherwise the combo has
    // to be hidden.
    QCOMPARE(combo.isHidden(), !withDefault);
    QCOMPARE(combo.currentLanguage(), QString());
}

void tst_ComboBoxLanguages::switchHandsOverBeforeCodeChanges()
{
    openSite({QStringLiteral("en"), QStringLiteral("fr")}, true);
    LanguageDependantDataList texts;
    for (const char *code : {"en", "fr"})
        QVERIFY(texts.data(QLatin1String(code), true, "LanguageDependantDataPage"));
    // The site's two languages are listed without a default entry, so one Down key leads from "en"
    // to "fr".
    QWidget host;
    auto *combo = new ComboBoxLanguages(&host);
    host.show();
    QVERIFY(QTest::qWaitForWindowExposed(&host));
    QCOMPARE(combo->count(), 2);
    combo->setCurrentLanguage(QStringLiteral("en"));
    TransferReceiver receiver(combo);
    combo->setAssociatedLangData(&texts, &receiver,
                                 SLOT(onTransfer(LanguageDependantData *, bool)));
    // Associating the data fetches the current language at once, before any switch.
    QCOMPARE(receiver.log, QStringList{QStringLiteral("en get while en")});
    QSignalSpy changed(combo, &ComboBoxLanguages::langChanged);

    combo->setFocus();
    QTest::keyClick(combo, Qt::Key_Down);
    QCOMPARE(changed.count(), 1);
    QCOMPARE(changed.at(0).at(0).toString(), QStringLiteral("fr"));
    // On a switch the old language is stored first and the new one fetched next, both while the
    // combo still reports "en". A receiver must therefore take the language from the data it is
    // given, not from the combo.
    QCOMPARE(receiver.log,
             (QStringList{QStringLiteral("en get while en"), QStringLiteral("en put while en"),
                          QStringLiteral("fr get while en")}));
    QCOMPARE(combo->currentLanguage(), QStringLiteral("fr"));
}

VELLORIA_TEST_MAIN(tst_ComboBoxLanguages)
#include "tst_ComboBoxLanguages.moc"
