/*
 * Operates the publication settings dialog through child widgets found by object name, then
 * compares what they show with what settings() or a page's save() yields. Most tests prepare a
 * CustomConnexionSettings, pass it to open(), act on the widgets and check the outcome; the _data
 * functions supply the rows. The whole run takes place in a fixture folder, entered by
 * initTestCase() and left by cleanupTestCase(). Where a message box or the host chooser appears, a
 * ModalAnswerer must already be alive to answer it. Combo box signals are emitted by hand after an
 * index is set, because setCurrentIndex() does not emit activated().
 */
#include "ModalAnswerer.h"
#include "SettingsDialogTest.h"
#include "TestEnvironment.h"
#include "TestMain.h"
#include "project/CustomConnexionSettings.h"
#include "publishing/settings/PublicationSettingsFolder.h"
#include "publishing/settings/UIChooseHost.h"
#include "publishing/settings/UIWebSiteProperties.h"
#include "widgets/HelpTopic.h"
#include "widgets/StylizedMessageBox.h"

#include <QComboBox>
#include <QDialogButtonBox>
#include <QDir>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTabWidget>
#include <QTest>
#include <QTimer>

// The publication settings dialog: its tabs, the public address it previews, the change of
// host, validation on OK, and its multi-site page.
class tst_UIWebSiteProperties : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanupTestCase();
    void initialTab_data();
    void initialTab();
    void helpHiddenOnMultisite();
    void helpTopics_data();
    void helpTopics();
    void hostNameLinkOpensHostTopic();
    void publicAddress();
    void okValidatesEveryPage();
    void changeOfHost_data();
    void changeOfHost();
    void multisiteLoad_data();
    void multisiteLoad();
    void multisiteCount();
    void multisiteName();

private:
    // Returned by value, so a test can change its copy without touching the others. The tests
    // count on the host code "custom" and the login "user" in it.
    static CustomConnexionSettings customSettings() { return SettingsDialogTest::manualSettings(); }
    // The pointer may already hold a dialog: publicAddress() opens three in turn through the same
    // one and looks its labels up again after each call.
    static void open(QScopedPointer<UIWebSiteProperties> &dialog,
                     const CustomConnexionSettings &settings,
                     const QString &initialPage = QString())
    {
        SettingsDialogTest::open(dialog, settings, initialPage);
    }
    // This and the next helpers depend on the object names in the form. findChild() returns null
    // for an unknown name, so renaming a widget there means changing the name here too.
    static QTabWidget *tabs(UIWebSiteProperties &dialog)
    {
        return dialog.findChild<QTabWidget *>("twProperties");
    }
    static QPushButton *button(UIWebSiteProperties &dialog, QDialogButtonBox::StandardButton which)
    {
        return dialog.findChild<QDialogButtonBox *>("dbbButtons")->button(which);
    }
    static QLineEdit *edit(UIWebSiteProperties &dialog, const char *name)
    {
        return dialog.findChild<QLineEdit *>(name);
    }
    static QComboBox *siteCount(UIWebSiteProperties &dialog)
    {
        return dialog.findChild<QComboBox *>("cbMultisiteCount");
    }

    QString m_earlierFolder;
};

void tst_UIWebSiteProperties::initTestCase()
{
    // Read before the change below, or there would be no folder to go back to.
    m_earlierFolder = QDir::currentPath();
    QVERIFY(QDir::setCurrent(TestEnvironment::fixture("publishing_settings")));
}

void tst_UIWebSiteProperties::cleanupTestCase()
{
    QDir::setCurrent(m_earlierFolder);
}

// A null page and a tabIndex of -2 mean that the test does not set them, so the "none" row shows
// the dialog's own default.
void tst_UIWebSiteProperties::initialTab_data()
{
    QTest::addColumn<QString>("page");
    QTest::addColumn<int>("tabIndex");
    QTest::addColumn<int>("current");
    QTest::newRow("multisite") << "wFolder" << -2 << 3;
    QTest::newRow("no such tab") << "wNothing" << -2 << 0;
    // There are four tabs, so 7 is brought down to the last index, 3, whereas an unknown page name
    // falls back to 0.
    QTest::newRow("past the end") << QString() << 7 << 3;
    QTest::newRow("none") << QString() << -2 << 0;
}

void tst_UIWebSiteProperties::initialTab()
{
    QFETCH(QString, page);
    QFETCH(int, tabIndex);
    QFETCH(int, current);
    // Built directly and not through open(), because the page and the index must be set between
    // construction and the first round of events.
    QScopedPointer<UIWebSiteProperties> dialog(
        new UIWebSiteProperties(nullptr, "space", customSettings()));
    if (!page.isNull())
        dialog->setInitialPage(page);
    if (tabIndex != -2)
        dialog->setProperty("tabIndex", tabIndex);
    // The content stays hidden until events are processed. isVisibleTo() asks about the dialog as
    // if it were shown, so the check works without showing it.
    QVERIFY(!dialog->findChild<QWidget *>("wCentral")->isVisibleTo(dialog.data()));
    // Runs the work the dialog has postponed; the starting tab and the field values can be checked
    // only after it.
    QCoreApplication::processEvents();
    QCOMPARE(tabs(*dialog)->currentIndex(), current);
    QCOMPARE(edit(*dialog, "leWebSpaceName")->text(), QString("space"));
    // A web space configured by hand offers every page.
    QStringList titles;
    for (int i = 0; i < tabs(*dialog)->count(); ++i)
        titles << tabs(*dialog)->tabText(i);
    QCOMPARE(titles, (QStringList{"General", "Database", "Mail", "Multisite Management"}));
}

void tst_UIWebSiteProperties::helpHiddenOnMultisite()
{
    QScopedPointer<UIWebSiteProperties> dialog;
    open(dialog, customSettings(), "wFolder");
    // isHidden() tells whether the button itself was hidden, whatever the state of the dialog
    // around it.
    QVERIFY(button(*dialog, QDialogButtonBox::Help)->isHidden());
    // Leaving the page must bring the button back: its state follows the current tab and is not
    // fixed at opening.
    tabs(*dialog)->setCurrentIndex(0);
    QVERIFY(!button(*dialog, QDialogButtonBox::Help)->isHidden());
}

// The host code matters for the general page: "custom" opens the manual topic and a catalogue host
// the automatic one.
void tst_UIWebSiteProperties::helpTopics_data()
{
    QTest::addColumn<QString>("hostCode");
    QTest::addColumn<QString>("page");
    QTest::addColumn<QString>("topic");
    QTest::newRow("general, by hand") << "custom"
                                      << "wGeneral"
                                      << "general_manuelle";
    QTest::newRow("general, catalogue") << "sqlhost"
                                        << "wGeneral"
                                        << "generalauto";
    QTest::newRow("database") << "custom"
                              << "wDB"
                              << "database";
    QTest::newRow("mail") << "custom"
                          << "wMail"
                          << "general_manuelle_mail";
}

void tst_UIWebSiteProperties::helpTopics()
{
    QFETCH(QString, hostCode);
    QFETCH(QString, page);
    QFETCH(QString, topic);
    CustomConnexionSettings settings = customSettings();
    settings.setHostCode(hostCode);
    QScopedPointer<UIWebSiteProperties> dialog;
    open(dialog, settings, page);
    QCOMPARE(tabs(*dialog)->currentWidget()->objectName(), page);
    QStringList opened;
    // The opener is set for the class as a whole and refers to a local list, so it is removed
    // right after the click.
    HelpTopic::setOpener([&opened](const QString &name) {
        opened << name;
        return true;
    });
    button(*dialog, QDialogButtonBox::Help)->click();
    HelpTopic::setOpener(nullptr);
    // Comparing the whole list also catches a topic opened twice.
    QCOMPARE(opened, QStringList{topic});
}

void tst_UIWebSiteProperties::hostNameLinkOpensHostTopic()
{
    CustomConnexionSettings settings = customSettings();
    settings.setHostCode("sqlhost");
    QScopedPointer<UIWebSiteProperties> dialog;
    open(dialog, settings);
    auto *hostName = dialog->findChild<QLabel *>("lHostName");
    // The signal is emitted directly below, which spares finding the link's position in the label
    // for a mouse click.
    hostName->setText("<a href=\"more\">SQL Host</a>");
    QStringList opened;
    HelpTopic::setOpener([&opened](const QString &name) {
        opened << name;
        return true;
    });
    // The link's own address is not used: the host's topic opens.
    emit hostName->linkActivated("more");
    HelpTopic::setOpener(nullptr);
    QCOMPARE(opened, QStringList{"sqlhost"});
}

// The label's colour follows the state of the address: red for the placeholder, green for an
// address being typed, black for one that the stored settings already give.
void tst_UIWebSiteProperties::publicAddress()
{
    CustomConnexionSettings settings;
    settings.setHostCode("pages");
    QScopedPointer<UIWebSiteProperties> dialog;
    open(dialog, settings);
    auto *label = dialog->findChild<QLabel *>("lPublicUrl");
    QCOMPARE(label->text(), QString("<b><font color=\"#ff0000\">[please type adress]</font></b>"));
    QVERIFY(dialog->findChild<QLabel *>("lHostName")->isVisibleTo(dialog.data()));
    QCOMPARE(dialog->findChild<QLabel *>("lHostName")->text(), QString("Pages"));

    // The address is previewed once the page would save: with a login.
    edit(*dialog, "leGeneralManualLogin")->setText("user");
    // The login alone is not enough, since this host still needs its custom part.
    QCOMPARE(label->text(), QString("<b><font color=\"#ff0000\">[please type adress]</font></b>"));
    // Key clicks also emit textEdited(), which setText() does not.
    QTest::keyClicks(edit(*dialog, "leGeneralManualImposedUrl"), "mysite");
    QCOMPARE(label->text(), QString("<b><font color=\"#008000\">"
                                    "http://mysite.pages.example.net/</font></b>"));
    // The sub-folder keeps its "(x)".
    dialog->findChild<QGroupBox *>("gbMultisiteEnabled")->setChecked(true);
    edit(*dialog, "leMultisitePath")->setText("site(x)");
    // The second argument decides whether the sub-folder is appended: with true the address ends
    // in "site(x)/", with false it stops after the host.
    QCOMPARE(dialog->publicUrl(true, true), QString("http://mysite.pages.example.net/site(x)/"));
    QCOMPARE(dialog->publicUrl(true, false), QString("http://mysite.pages.example.net/"));

    // A catalogue address without custom part is the host's, with the login put in.
    CustomConnexionSettings rules;
    rules.setHostCode("rules");
    rules.ftpSettings().login = "abc";
    open(dialog, rules);
    QCOMPARE(dialog->publicUrl(true, true), QString("http://abc.rules.example.net/"));
    QCOMPARE(dialog->findChild<QLabel *>("lPublicUrl")->text(),
             QString("<b><font color=\"#000000\">http://abc.rules.example.net/</font></b>"));

    // A manual configuration not filled in yet has no address to show, never a bare "/".
    CustomConnexionSettings manual;
    manual.setHostCode("custom");
    open(dialog, manual);
    // QCOMPARE treats a null and an empty QString as equal, so either would pass here.
    QCOMPARE(dialog->publicUrl(true, true), QString());
    QCOMPARE(dialog->findChild<QLabel *>("lPublicUrl")->text(),
             QString("<b><font color=\"#ff0000\">[please type adress]</font></b>"));
}

void tst_UIWebSiteProperties::okValidatesEveryPage()
{
    QScopedPointer<UIWebSiteProperties> dialog;
    open(dialog, customSettings());
    // Kept to show at the end that an accepted change gives the settings a new identifier.
    const QString earlierId = dialog->settings()->dynamicPageIdModification();
    // A blank sub-folder on the other tab keeps the dialog open on that tab.
    dialog->findChild<QGroupBox *>("gbMultisiteEnabled")->setChecked(true);
    // setText() bypasses the filter on typed keys, which would not let a blank in.
    edit(*dialog, "leMultisitePath")->setText(" ");
    // A valid change on the first page, there to prove that it is not stored while another page is
    // refused.
    edit(*dialog, "leGeneralManualLogin")->setText("other");
    QStringList shown;
    ModalAnswerer answerer([&shown](QWidget *modal) {
        if (auto *box = qobject_cast<StylizedMessageBox *>(modal)) {
            shown << box->text();
            box->buttonBox()->button(QDialogButtonBox::Ok)->click();
        }
    });
    // The outer timer presses OK inside exec(). The inner one is queued only after that click has
    // returned, so the refusal has been dealt with before the state is checked and the name
    // corrected.
    QTimer::singleShot(0, dialog.data(), [&dialog] {
        button(*dialog, QDialogButtonBox::Ok)->click();
        QTimer::singleShot(0, dialog.data(), [&dialog] {
            QVERIFY(dialog->isVisible());
            QCOMPARE(tabs(*dialog)->currentIndex(), 3);
            // Still the earlier login: the pages are all validated before anything is stored.
            QCOMPARE(dialog->settings()->ftpSettings().login, QString("user"));
            edit(*dialog, "leMultisitePath")->setText("site");
            button(*dialog, QDialogButtonBox::Ok)->click();
        });
    });
    QCOMPARE(dialog->exec(), int(QDialog::Accepted));
    // OK was pressed twice but only the first press was refused, hence a single message.
    QCOMPARE(shown, QStringList{"validation:Field can't be empty"});
    QCOMPARE(dialog->settings()->ftpSettings().login, QString("other"));
    QCOMPARE(dialog->settings()->extendedSitePath(), QString("site"));
    QVERIFY(dialog->settings()->dynamicPageIdModification() != earlierId);
}

void tst_UIWebSiteProperties::changeOfHost_data()
{
    QTest::addColumn<QString>("answer");
    QTest::addColumn<bool>("reset");
    QTest::newRow("yes") << "yes" << true;
    QTest::newRow("no") << "no" << false;
    // Escape or the close button: nothing is lost.
    QTest::newRow("closed") << "closed" << false;
}

void tst_UIWebSiteProperties::changeOfHost()
{
    QFETCH(QString, answer);
    QFETCH(bool, reset);
    QScopedPointer<UIWebSiteProperties> dialog;
    open(dialog, customSettings());
    QStringList asked;
    // One answerer serves both windows: the host chooser first, then the question whether to
    // change.
    ModalAnswerer answerer([&asked, &answer](QWidget *modal) {
        if (auto *chooser = qobject_cast<UIChooseHost *>(modal)) {
            auto *automatic = chooser->findChild<QGroupBox *>("gbAutomatic");
            automatic->setChecked(true);
            // setChecked() emits toggled() but not clicked(), so the signal is sent by hand.
            emit automatic->clicked(true);
            auto *countries = chooser->findChild<QComboBox *>("cbCountries");
            // The country is set to all before "Pages" is looked up among the providers.
            const int all = countries->findData("all");
            countries->setCurrentIndex(all);
            emit countries->activated(all);
            auto *providers = chooser->findChild<QComboBox *>("cbProviders");
            const int pages = providers->findText("Pages");
            providers->setCurrentIndex(pages);
            emit providers->activated(pages);
            chooser->findChild<QDialogButtonBox *>("dbbButtons")
                ->button(QDialogButtonBox::Ok)
                ->click();
        } else if (auto *box = qobject_cast<StylizedMessageBox *>(modal)) {
            asked << box->text();
            // reject() closes the box without a button, as Escape would.
            if (answer == "closed")
                box->reject();
            else
                box->buttonBox()
                    ->button(answer == "yes" ? QDialogButtonBox::Yes : QDialogButtonBox::No)
                    ->click();
        }
    });
    // The click returns once both windows are answered, so the results can be compared straight
    // away.
    dialog->findChild<QPushButton *>("pbChooseHost")->click();
    QCOMPARE(asked, QStringList{"are you sure you want to change hosting ?"});
    QCOMPARE(dialog->settings()->hostCode(), QString(reset ? "pages" : "custom"));
    // Agreeing to the change empties the login in the settings and in the field, while the web
    // space name survives either answer.
    QCOMPARE(dialog->settings()->ftpSettings().login, QString(reset ? "" : "user"));
    QCOMPARE(edit(*dialog, "leGeneralManualLogin")->text(), QString(reset ? "" : "user"));
    QCOMPARE(edit(*dialog, "leWebSpaceName")->text(), QString("space"));
    // The chosen host asks for no database: its tab goes, and the mail tab, put back at its
    // place past the end, follows the multi-site one.
    QStringList titles;
    for (int i = 0; i < tabs(*dialog)->count(); ++i)
        titles << tabs(*dialog)->tabText(i);
    const QStringList expected
        = reset ? QStringList{"General", "Multisite Management", "Mail"}
                : QStringList{"General", "Database", "Mail", "Multisite Management"};
    QCOMPARE(titles, expected);
}

// The combo index is the number of sites less one. Each row follows a stored count and name
// through what the page shows to what it saves.
void tst_UIWebSiteProperties::multisiteLoad_data()
{
    QTest::addColumn<int>("stored");
    QTest::addColumn<QString>("storedName");
    QTest::addColumn<int>("shown");
    QTest::addColumn<QString>("shownName");
    QTest::addColumn<bool>("note");
    QTest::addColumn<int>("savedCount");
    QTest::addColumn<QString>("savedName");
    // Three sites select index 2. The name gains its "(x)" on saving, not on loading: "site" is
    // shown and "site(x)" saved.
    QTest::newRow("three sites") << 3 << "site" << 2 << "site" << true << 3 << "site(x)";
    // The list stops at ten, so 12 falls back to index 0 and is saved as one site, without "(x)".
    QTest::newRow("above ten") << 12 << "site" << 0 << "site" << false << 1 << "site";
    // No entry is selected, and index -1 is saved as 0 sites.
    QTest::newRow("none") << 0 << "site" << -1 << "site" << false << 0 << "site";
    // An empty stored name is replaced on loading, and its "(x)" is kept on saving even for one
    // site.
    QTest::newRow("empty name") << 1 << "" << 0 << "tolvex(x)" << false << 1 << "tolvex(x)";
}

void tst_UIWebSiteProperties::multisiteLoad()
{
    QFETCH(int, stored);
    QFETCH(QString, storedName);
    QFETCH(int, shown);
    QFETCH(QString, shownName);
    QFETCH(bool, note);
    QFETCH(int, savedCount);
    QFETCH(QString, savedName);
    CustomConnexionSettings settings = customSettings();
    settings.setNbSites(stored);
    settings.setExtendedSitePath(storedName);
    QScopedPointer<UIWebSiteProperties> dialog;
    open(dialog, settings, "wFolder");
    QCOMPARE(siteCount(*dialog)->currentIndex(), shown);
    QCOMPARE(edit(*dialog, "leMultisitePath")->text(), shownName);
    QCOMPARE(dialog->findChild<QLabel *>("label_multisite_more_than_one_site")
                 ->isVisibleTo(dialog.data()),
             note);
    // Starts out blank, so the values compared below do not come from the settings the dialog was
    // opened with.
    CustomConnexionSettings target;
    QVERIFY(dialog->findChild<PublicationSettingsFolder *>("wFolder")->save(&target, false));
    QCOMPARE(target.nbSites(), savedCount);
    QCOMPARE(target.extendedSitePath(), savedName);
}

void tst_UIWebSiteProperties::multisiteCount()
{
    CustomConnexionSettings settings = customSettings();
    settings.setNbSites(3);
    settings.setExtendedSitePath("a(x)b(x)");
    QScopedPointer<UIWebSiteProperties> dialog;
    open(dialog, settings, "wFolder");
    QComboBox *count = siteCount(*dialog);
    // Going down to one site removes every "(x)", wherever it stands: "a(x)b(x)" becomes "ab".
    count->setCurrentIndex(0);
    emit count->activated(0);
    QCOMPARE(edit(*dialog, "leMultisitePath")->text(), QString("ab"));
    QVERIFY(!dialog->findChild<QLabel *>("label_multisite_more_than_one_site")
                 ->isVisibleTo(dialog.data()));
    count->setCurrentIndex(4);
    emit count->activated(4);
    // Choosing five sites a second time must not add another mark: the name stays "ab(x)".
    emit count->activated(4);
    QCOMPARE(edit(*dialog, "leMultisitePath")->text(), QString("ab(x)"));
    QStringList items;
    for (int i = 0; i < count->count(); ++i)
        items << count->itemText(i);
    // Ten entries give the indexes 0 to 9, which is why higher counts cannot be shown.
    QCOMPARE(items, (QStringList{"1", "2", "3", "4", "5", "6", "7", "8", "9", "10"}));
}

void tst_UIWebSiteProperties::multisiteName()
{
    QScopedPointer<UIWebSiteProperties> dialog;
    open(dialog, customSettings(), "wFolder");
    auto *page = dialog->findChild<PublicationSettingsFolder *>("wFolder");
    QLineEdit *name = edit(*dialog, "leMultisitePath");
    dialog->findChild<QGroupBox *>("gbMultisiteEnabled")->setChecked(true);
    // Blanks, number signs and accented letters cannot be typed; at most 40 characters.
    name->clear();
    QTest::keyClicks(name, "a b#");
    // The letter is passed as text in a press and a release, because keyClicks() is meant for
    // plain ASCII characters.
    QTest::sendKeyEvent(QTest::Press, name, Qt::Key_Eacute, QString::fromUtf8("é"), Qt::NoModifier);
    QTest::sendKeyEvent(QTest::Release, name, Qt::Key_Eacute, QString::fromUtf8("é"),
                        Qt::NoModifier);
    // The slash is let through, so a sub-folder may have several levels.
    QTest::keyClicks(name, "/c");
    QCOMPARE(name->text(), QString("ab/c"));
    name->clear();
    QTest::keyClicks(name, QString(50, 'x'));
    QCOMPARE(name->text().size(), 40);

    // enabled is the state of the multi-site box and saved the result expected from save().
    struct Case
    {
        QString typed;
        bool enabled;
        bool saved;
    };
    // "a/../../x" enters one folder and climbs two, so it ends above the start and is refused even
    // with the box unchecked. Dots inside a name, as in "a..b/c.", are fine. An empty name passes
    // here because the box is off.
    const QList<Case> cases{
        {"../x", true, false},   {"a/../../x", false, false}, {"/x", true, false},
        {"a..b/c.", true, true}, {"", false, true},
    };
    for (const Case &c : cases) {
        dialog->findChild<QGroupBox *>("gbMultisiteEnabled")->setChecked(c.enabled);
        name->setText(c.typed);
        QStringList shown;
        {
            // The inner block ends the answerer before the next round creates its own.
            ModalAnswerer answerer([&shown](QWidget *modal) {
                if (auto *box = qobject_cast<StylizedMessageBox *>(modal)) {
                    shown << box->text();
                    box->buttonBox()->button(QDialogButtonBox::Ok)->click();
                }
            });
            CustomConnexionSettings target;
            QVERIFY2(page->save(&target, false) == c.saved, qPrintable(c.typed));
            // Both values of the flag must give the same result, yet a refused name leaves a
            // single message after the two calls: the flag affects the reporting, not the check.
            QVERIFY2(page->save(&target, true) == c.saved, qPrintable(c.typed));
        }
        QCOMPARE(shown, c.saved ? QStringList() : QStringList{"The sub folder name is not valid"});
    }
}

VELLORIA_TEST_MAIN(tst_UIWebSiteProperties)
#include "tst_UIWebSiteProperties.moc"
