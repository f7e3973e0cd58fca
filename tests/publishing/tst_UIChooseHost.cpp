/*
 * Drives the host chooser dialog the way a user would: each test builds its own dialog, finds the
 * widgets by object name, changes them and checks the lists, the Ok button and the reported host
 * code. The small static helpers pair each change of a widget with the signal that only a user's
 * action would send. The catalogue comes from a path relative to the working folder, so
 * initTestCase has to switch folders before the first dialog is built, and cleanupTestCase
 * switches back.
 */
#include "TestEnvironment.h"
#include "TestMain.h"
#include "UrlCatcher.h"
#include "project/ApplicationSettings.h"
#include "publishing/settings/UIChooseHost.h"
#include "widgets/QvAdvancedTextBrowser.h"

#include <QComboBox>
#include <QDialogButtonBox>
#include <QDir>
#include <QGroupBox>
#include <QPushButton>
#include <QTest>
#include <QTimer>

// The host chooser over a catalogue of the test's own: countries, providers by country, the
// codes it reports and its Ok button.
class tst_UIChooseHost : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanupTestCase();
    void countries();
    void providers_data();
    void providers();
    void defaultCountry_data();
    void defaultCountry();
    void reportedCodes();
    void help();

private:
    // Gives null when the dialog has no combo box of that object name; the callers use the result
    // unchecked.
    static QComboBox *combo(UIChooseHost &dialog, const char *name)
    {
        return dialog.findChild<QComboBox *>(name);
    }
    static QPushButton *okButton(UIChooseHost &dialog)
    {
        return dialog.findChild<QDialogButtonBox *>("dbbButtons")->button(QDialogButtonBox::Ok);
    }
    static QStringList texts(QComboBox *box)
    {
        QStringList result;
        for (int i = 0; i < box->count(); ++i)
            result << box->itemText(i);
        return result;
    }
    // As the user activates an entry of a list.
    static void activate(QComboBox *box, int index)
    {
        // QComboBox sends activated only for a user's choice, not for setCurrentIndex, so the
        // signal is emitted by hand. It also goes out when the index does not change, as when a
        // user picks the same entry again.
        box->setCurrentIndex(index);
        emit box->activated(index);
    }
    // As the user ticks or unticks a group box.
    static void click(UIChooseHost &dialog, const char *name, bool checked)
    {
        // QGroupBox likewise sends toggled from setChecked but clicked only for a user, hence the
        // second step.
        auto *box = dialog.findChild<QGroupBox *>(name);
        box->setChecked(checked);
        emit box->clicked(checked);
    }

    QString m_earlierFolder;
};

void tst_UIChooseHost::initTestCase()
{
    // The catalogue is read from the working folder's "datas/products/", once.
    m_earlierFolder = QDir::currentPath();
    QVERIFY(QDir::setCurrent(TestEnvironment::fixture("publishing")));
}

void tst_UIChooseHost::cleanupTestCase()
{
    QDir::setCurrent(m_earlierFolder);
}

void tst_UIChooseHost::countries()
{
    UIChooseHost dialog(nullptr, QString());
    QComboBox *countries = combo(dialog, "cbCountries");
    QStringList codes;
    for (int i = 0; i < countries->count(); ++i)
        codes << countries->itemData(i).toString();
    // In order of first appearance, each once; a disabled provider's country is not there, and
    // a provider without country adds one empty entry.
    QCOMPARE(codes, (QStringList{"all", "fr", "be", "ca", ""}));
    // The first entry carries the code "all" and is the one whose text is checked.
    QCOMPARE(countries->itemText(0), QString("Display all hosts"));
}

void tst_UIChooseHost::providers_data()
{
    QTest::addColumn<QString>("country");
    QTest::addColumn<QStringList>("providers");
    // This entry heads the list for each country, so real providers start at index 1.
    const QString placeholder = "combo_box_select your Internet host";
    // Sorted case-sensitively: "C" before "a".
    QTest::newRow("fr") << "fr" << QStringList{placeholder, "C", "Everywhere", "b"};
    QTest::newRow("be") << "be" << QStringList{placeholder, "C", "Everywhere", "a"};
    // The union of the countries, each provider once: "C" and "Everywhere" are in both the "fr"
    // and "be" lists yet appear here a single time.
    QTest::newRow("all") << "all"
                         << QStringList{placeholder,  "C", "Display name hosting.quorvel.com",
                                        "Everywhere", "a", "b"};
    // The empty code is selectable like a country and lists what was declared without one.
    // "Everywhere" is there as well as under "fr" and "be".
    QTest::newRow("no country") << "" << QStringList{placeholder, "Everywhere"};
}

void tst_UIChooseHost::providers()
{
    QFETCH(QString, country);
    QFETCH(QStringList, providers);
    UIChooseHost dialog(nullptr, QString());
    // An unticked checkable group box disables its children, so a user has to tick it before
    // reaching the lists.
    click(dialog, "gbAutomatic", true);
    QComboBox *countries = combo(dialog, "cbCountries");
    // The index is looked up from the code, which keeps the rows independent of the order of the
    // countries.
    activate(countries, countries->findData(country));
    QCOMPARE(texts(combo(dialog, "cbProviders")), providers);
    // Filling the list leaves the placeholder current, and that does not count as a choice.
    QVERIFY(!okButton(dialog)->isEnabled());
}

void tst_UIChooseHost::defaultCountry_data()
{
    QTest::addColumn<QString>("language");
    QTest::addColumn<QString>("country");
    // The count includes the placeholder: 4 for "fr" is the placeholder, "C", "Everywhere" and
    // "b".
    QTest::addColumn<int>("providers");
    QTest::newRow("fr") << "fr"
                        << "fr" << 4;
    QTest::newRow("en") << "en"
                        << "ca" << 3;
}

void tst_UIChooseHost::defaultCountry()
{
    QFETCH(QString, language);
    QFETCH(QString, country);
    QFETCH(int, providers);
    // Set before the dialog is built, because the initial country is checked straight after
    // construction.
    ApplicationSettings::instance()->setApplicationLanguage(language);
    // "pages" is the code of provider "b", which the "fr" list does contain; even there the
    // current index stays 0.
    UIChooseHost dialog(nullptr, QStringLiteral("pages"));
    QCOMPARE(combo(dialog, "cbCountries")->currentData().toString(), country);
    QCOMPARE(combo(dialog, "cbProviders")->count(), providers);
    QCOMPARE(combo(dialog, "cbProviders")->currentIndex(), 0);
    // Whatever the site's host, the dialog opens undecided.
    QVERIFY(!okButton(dialog)->isEnabled());
    QVERIFY(!dialog.findChild<QGroupBox *>("gbAutomatic")->isChecked());
    QVERIFY(!dialog.findChild<QGroupBox *>("gbManual")->isChecked());
    // The settings are one shared instance, so the language is cleared for the tests that follow.
    ApplicationSettings::instance()->setApplicationLanguage(QString());
}

void tst_UIChooseHost::reportedCodes()
{
    {
        UIChooseHost dialog(nullptr, QString());
        click(dialog, "gbAutomatic", true);
        QComboBox *countries = combo(dialog, "cbCountries");
        QComboBox *providers = combo(dialog, "cbProviders");
        activate(countries, countries->findData("fr"));
        // In the "fr" list index 3 is "b", after the placeholder, "C" and "Everywhere"; its code
        // is "pages".
        activate(providers, 3);
        QVERIFY(okButton(dialog)->isEnabled());
        QCOMPARE(dialog.selectedHostCode(), QString("pages"));
        // Another country: Ok waits for a provider again; the code is the last one activated.
        activate(countries, countries->findData("be"));
        QVERIFY(!okButton(dialog)->isEnabled());
        // Index 1 is "C", whose code "frbe" replaces "pages".
        activate(providers, 1);
        QVERIFY(okButton(dialog)->isEnabled());
        // exec() blocks in its own event loop, so the click is queued first and runs once that
        // loop has started.
        QTimer::singleShot(0, okButton(dialog), &QPushButton::click);
        QCOMPARE(dialog.exec(), int(QDialog::Accepted));
        QCOMPARE(dialog.selectedHostCode(), QString("frbe"));
    }
    {
        // The manual configuration wins over a provider activated before.
        UIChooseHost dialog(nullptr, QString());
        click(dialog, "gbAutomatic", true);
        // No country is activated here: index 1 is a real provider in whichever list the dialog
        // opens with.
        activate(combo(dialog, "cbProviders"), 1);
        // The two group boxes exclude each other, and the manual one needs no further choice for
        // Ok to be enabled.
        click(dialog, "gbManual", true);
        QVERIFY(!dialog.findChild<QGroupBox *>("gbAutomatic")->isChecked());
        QVERIFY(okButton(dialog)->isEnabled());
        // Unticking the manual configuration ticks the automatic one, and Ok waits again.
        click(dialog, "gbManual", false);
        QVERIFY(dialog.findChild<QGroupBox *>("gbAutomatic")->isChecked());
        QVERIFY(!okButton(dialog)->isEnabled());
        click(dialog, "gbManual", true);
        QTimer::singleShot(0, okButton(dialog), &QPushButton::click);
        QCOMPARE(dialog.exec(), int(QDialog::Accepted));
        QCOMPARE(dialog.selectedHostCode(), QString("custom"));
    }
    {
        UIChooseHost dialog(nullptr, QString());
        click(dialog, "gbAutomatic", true);
        activate(combo(dialog, "cbProviders"), 1);
        // Escape rejects the dialog although a provider was activated and Ok could have been used.
        QTimer::singleShot(0, &dialog, [&dialog] { QTest::keyClick(&dialog, Qt::Key_Escape); });
        QCOMPARE(dialog.exec(), int(QDialog::Rejected));
        // After a cancel the code is null, not merely empty, and the provider activated before is
        // forgotten.
        QVERIFY(dialog.selectedHostCode().isNull());
    }
}

void tst_UIChooseHost::help()
{
    QvAdvancedTextBrowser::registerLink("faq", "https://help.example.net/faq");
    // Created before the click, so that it is in place when Help opens the address registered
    // under "faq".
    UrlCatcher catcher;
    UIChooseHost dialog(nullptr, QString());
    dialog.show();
    dialog.findChild<QDialogButtonBox *>("dbbButtons")->button(QDialogButtonBox::Help)->click();
    QTRY_COMPARE(catcher.urls, QList<QUrl>{QUrl("https://help.example.net/faq")});
    // Help opens its page without closing the dialog.
    QVERIFY(dialog.isVisible());
}

VELLORIA_TEST_MAIN(tst_UIChooseHost)
#include "tst_UIChooseHost.moc"
