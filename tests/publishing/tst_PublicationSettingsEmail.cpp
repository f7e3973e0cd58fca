/*
 * Drives the mail page of a real settings dialog through its widgets, found by object name, and
 * checks what the page shows, reports and saves. A test fills a CustomConnexionSettings, hands it
 * to open(), changes fields, then saves the page into a copy of the settings or clicks OK on the
 * dialog. A refusal after OK raises a modal box, so a ModalAnswerer has to be alive before that
 * click. What the tests share is the working folder, which initTestCase() moves to a fixture and
 * cleanupTestCase() puts back.
 */
#include "ModalAnswerer.h"
#include "SettingsDialogTest.h"
#include "TestEnvironment.h"
#include "TestMain.h"
#include "project/CustomConnexionSettings.h"
#include "publishing/settings/PublicationSettingsEmail.h"
#include "publishing/settings/UIWebSiteProperties.h"
#include "widgets/StylizedButton.h"
#include "widgets/StylizedMessageBox.h"

#include <QApplication>
#include <QCheckBox>
#include <QDialogButtonBox>
#include <QDir>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QTabWidget>
#include <QTest>
#include <QTreeView>

using Variables = QList<QPair<QString, QString>>;

// The mail page of the publication settings dialog: header variables, default addresses, mail
// parameters, and what it refuses.
class tst_PublicationSettingsEmail : public QObject
{
    Q_OBJECT

private slots:
    // Qt Test runs the private slots in declaration order, initTestCase() first and
    // cleanupTestCase() last. A slot that has a partner with the same name plus _data runs once
    // per row of that partner.
    void initTestCase();
    void cleanupTestCase();
    void newRecord();
    void addresses_data();
    void addresses();
    void defaultParameters_data();
    void defaultParameters();
    void addAndRemove();
    void nameBeingEditedIsSaved();
    void values();
    void lineBreaksRefused_data();
    void lineBreaksRefused();
    void availability_data();
    void availability();

private:
    // Extends the shared page helper, which supplies dialog, page, child() and clickOk(), with
    // reading access to the table of variables.
    struct Opened : SettingsDialogTest::OpenedPage<PublicationSettingsEmail>
    {
        QTreeView *view() const { return child<QTreeView>("tvEmailVariables"); }
        // Reads name and value from columns 0 and 1 in row order, so two variables of the same
        // name stay two entries. The page's values() returns a map instead, where they fall
        // together.
        Variables rows() const
        {
            Variables found;
            QAbstractItemModel *model = view()->model();
            for (int row = 0; row < model->rowCount(); ++row)
                found.append({model->index(row, 0).data().toString(),
                              model->index(row, 1).data().toString()});
            return found;
        }
    };
    static void open(Opened &opened, const CustomConnexionSettings &settings)
    {
        opened.open(settings, QStringLiteral("wMail"));
    }
    // These rows are expected both for a new record and after the defaults button. They are
    // compared as a list, so their order counts, and "[mail]" is expected as it stands, not
    // replaced by an address.
    static Variables defaultVariables()
    {
        return {{"Content-type", "text/plain;charset=utf-8"},
                {"From", "[mail]"},
                {"Return-Path", "[mail]"}};
    }

    // Kept because QDir::setCurrent() changes the folder of the whole process.
    QString m_earlierFolder;
};

void tst_PublicationSettingsEmail::initTestCase()
{
    m_earlierFolder = QDir::currentPath();
    // A failure here makes Qt Test skip all the tests, which could not find the fixture's files by
    // relative path.
    QVERIFY(QDir::setCurrent(TestEnvironment::fixture("publishing_settings")));
}

void tst_PublicationSettingsEmail::cleanupTestCase()
{
    QDir::setCurrent(m_earlierFolder);
}

void tst_PublicationSettingsEmail::newRecord()
{
    Opened opened;
    open(opened, SettingsDialogTest::manualSettings());
    QTabWidget *tabs = opened.child<QTabWidget>("twProperties");
    QCOMPARE(tabs->currentWidget(), opened.page);
    QCOMPARE(tabs->tabText(2), QString("Mail"));
    QCOMPARE(opened.rows(), defaultVariables());
    QCOMPARE(opened.child<QLineEdit>("edit_additionnal_mail_header")->text(), QString("-f[mail]"));
    QVERIFY(opened.child<QLineEdit>("leDefaultEmail")->text().isEmpty());
    QVERIFY(!opened.child<QCheckBox>("cb_disable_php_mail_warning")->isChecked());
    QVERIFY(opened.child<StylizedButton>("sbAddEmailVariable")->isEnabled());
    // Nothing is selected yet, so there is nothing to remove; addAndRemove() follows the button as
    // the selection changes.
    QVERIFY(!opened.child<StylizedButton>("sbRemoveEmailVariable")->isEnabled());

    opened.dialog->resize(850, 600);
    opened.dialog->show();
    QVERIFY(QTest::qWaitForWindowExposed(opened.dialog.data()));
    // The picture is for a person to look at. The test itself only requires that it could be
    // written.
    const QString grab = QDir::temp().filePath("velloria_mail_settings.png");
    QVERIFY(opened.dialog->grab().save(grab));
    qInfo().noquote() << "mail tab of a new record:" << grab;
}

// Commas, semicolons and blanks all separate addresses, and the accepted ones are saved joined by
// ", ". In the refused rows the saved column stays empty because addresses() does not read it
// there.
void tst_PublicationSettingsEmail::addresses_data()
{
    QTest::addColumn<QString>("typed");
    QTest::addColumn<bool>("accepted");
    QTest::addColumn<QString>("saved");
    QTest::newRow("semicolon") << "a@x.org; b@y.org" << true << "a@x.org, b@y.org";
    // The empty part between the commas is dropped, not refused as a bad address.
    QTest::newRow("two commas") << "a@x.org,,b@y.org" << true << "a@x.org, b@y.org";
    QTest::newRow("blanks") << "  a@x.org   b@y.org " << true << "a@x.org, b@y.org";
    QTest::newRow("empty") << "" << true << "";
    QTest::newRow("separators only") << ", ;" << true << "";
    QTest::newRow("a word") << "a@x.org foo" << false << "";
    QTest::newRow("second invalid") << "a@x.org;@y" << false << "";
}

void tst_PublicationSettingsEmail::addresses()
{
    QFETCH(QString, typed);
    QFETCH(bool, accepted);
    QFETCH(QString, saved);
    CustomConnexionSettings settings = SettingsDialogTest::manualSettings();
    // An address that no row types, so a target that was not written can be told from one that
    // was.
    settings.setDefaultEmail("old@x.org");
    Opened opened;
    open(opened, settings);
    QLineEdit *field = opened.child<QLineEdit>("leDefaultEmail");
    field->clear();
    QTest::keyClicks(field, typed);

    // Silently: no box, nothing written.
    CustomConnexionSettings silentTarget = settings;
    QCOMPARE(opened.page->save(&silentTarget, true), accepted);
    if (!accepted)
        QCOMPARE(silentTarget.defaultEmail(), QString("old@x.org"));
    // Typed again because an accepted save may rewrite the field, and OK has to start from the raw
    // text.
    field->setText(typed);

    QStringList shown;
    // Set up before OK is clicked, since a modal box holds up the click until something closes it.
    // The texts are collected so that the number of boxes can be checked as well.
    ModalAnswerer answerer([&shown](QWidget *modal) {
        if (auto *box = qobject_cast<StylizedMessageBox *>(modal)) {
            shown << box->text();
            box->buttonBox()->button(QDialogButtonBox::Ok)->click();
        }
    });
    // Focus is parked on another field, so that finding it on the address field after a refusal
    // shows that the page moved it there.
    opened.child<QLineEdit>("leDBHost")->setFocus();
    opened.clickOk();
    if (accepted) {
        QVERIFY(shown.isEmpty());
        QCOMPARE(opened.dialog->result(), int(QDialog::Accepted));
        QCOMPARE(opened.dialog->settings()->defaultEmail(), saved);
        QCOMPARE(field->text(), saved);
    } else {
        QCOMPARE(shown, QStringList{"The default email address is not valid."});
        QCOMPARE(opened.dialog->focusWidget(), field);
        // The refused text stays in the field for the user to correct.
        QCOMPARE(field->text(), typed);
        QCOMPARE(opened.dialog->settings()->defaultEmail(), QString("old@x.org"));
        QCOMPARE(opened.child<QTabWidget>("twProperties")->currentWidget(), opened.page);
    }
}

void tst_PublicationSettingsEmail::defaultParameters_data()
{
    QTest::addColumn<bool>("yes");
    QTest::newRow("yes") << true;
    QTest::newRow("no") << false;
}

// Answering Yes replaces the variables and the mail parameters; the default address and the
// warning box keep their values with either answer.
void tst_PublicationSettingsEmail::defaultParameters()
{
    QFETCH(bool, yes);
    CustomConnexionSettings settings = SettingsDialogTest::manualSettings();
    const Variables stored{{"Cc", "boss@x.org"}};
    settings.setEmailVariables(stored);
    settings.setAdditionalMailHeader("-fme@x.org");
    settings.setDefaultEmail("a@x.org");
    settings.setDisablePhpMailWarning(true);
    Opened opened;
    open(opened, settings);
    QString asked;
    ModalAnswerer answerer([&](QWidget *modal) {
        if (auto *box = qobject_cast<QMessageBox *>(modal)) {
            asked = box->text();
            // No is the default button, so pressing Enter by reflex keeps the user's values.
            QCOMPARE(box->defaultButton(), box->button(QMessageBox::No));
            box->button(yes ? QMessageBox::Yes : QMessageBox::No)->click();
        }
    });
    opened.child<QPushButton>("bt_default_mail_header")->click();
    QCOMPARE(asked, QString("Are you sure you want set defaut email parameters ?"));
    QCOMPARE(opened.rows(), yes ? defaultVariables() : stored);
    QCOMPARE(opened.child<QLineEdit>("edit_additionnal_mail_header")->text(),
             QString(yes ? "-f[mail]" : "-fme@x.org"));
    QCOMPARE(opened.child<QLineEdit>("leDefaultEmail")->text(), QString("a@x.org"));
    QVERIFY(opened.child<QCheckBox>("cb_disable_php_mail_warning")->isChecked());
    // Nothing reaches the settings before they are saved.
    QCOMPARE(opened.dialog->settings()->emailVariables(), stored);
}

void tst_PublicationSettingsEmail::addAndRemove()
{
    Opened opened;
    open(opened, SettingsDialogTest::manualSettings());
    auto *add = opened.child<StylizedButton>("sbAddEmailVariable");
    auto *remove = opened.child<StylizedButton>("sbRemoveEmailVariable");
    // Adding a row opens an editor on its name. Escape closes that editor and leaves the proposed
    // name in place.
    QTest::mouseClick(add, Qt::LeftButton);
    QKeyEvent escape(QEvent::KeyPress, Qt::Key_Escape, Qt::NoModifier);
    if (QWidget *editor = QApplication::focusWidget())
        QApplication::sendEvent(editor, &escape);
    QTest::mouseClick(add, Qt::LeftButton);
    if (QWidget *editor = QApplication::focusWidget())
        QApplication::sendEvent(editor, &escape);
    Variables expected = defaultVariables();
    // The proposed name is not counted up, so the two additions give two rows with the same name.
    expected << qMakePair(QString("New_variable_1"), QString())
             << qMakePair(QString("New_variable_1"), QString());
    QCOMPARE(opened.rows(), expected);
    // The defaults fill rows 0 to 2, which puts the second new row at 4.
    QCOMPARE(opened.view()->currentIndex().row(), 4);
    const QVariantMap variables = opened.page->values(true).value("variables").toMap();
    // Five rows give four keys, because both new rows share one.
    QCOMPARE(variables.size(), 4);
    QCOMPARE(variables.value("New_variable_1"), QVariant(QString()));

    // Clearing the selection leaves the current row as it was, so this shows that the button
    // follows the selection and not the current row.
    opened.view()->clearSelection();
    QVERIFY(!remove->isEnabled());
    opened.view()->selectionModel()->select(opened.view()->model()->index(1, 0),
                                            QItemSelectionModel::ClearAndSelect);
    QVERIFY(remove->isEnabled());
    QTest::mouseClick(remove, Qt::LeftButton);
    // Row 1 is "From"; the rows after it move up.
    expected.removeAt(1);
    QCOMPARE(opened.rows(), expected);
}

void tst_PublicationSettingsEmail::nameBeingEditedIsSaved()
{
    Opened opened;
    open(opened, SettingsDialogTest::manualSettings());
    // The editor is looked up through the application's focus widget, which needs a window on
    // screen.
    opened.dialog->show();
    QVERIFY(QTest::qWaitForWindowExposed(opened.dialog.data()));
    QTest::mouseClick(opened.child<StylizedButton>("sbAddEmailVariable"), Qt::LeftButton);
    auto *editor = qobject_cast<QLineEdit *>(QApplication::focusWidget());
    QVERIFY(editor);
    editor->selectAll();
    QTest::keyClicks(editor, "X-Site");
    // OK while the editor is still open.
    opened.clickOk();
    QCOMPARE(opened.dialog->result(), int(QDialog::Accepted));
    Variables expected = defaultVariables();
    expected << qMakePair(QString("X-Site"), QString());
    QCOMPARE(opened.dialog->settings()->emailVariables(), expected);
}

void tst_PublicationSettingsEmail::values()
{
    CustomConnexionSettings settings = SettingsDialogTest::manualSettings();
    settings.setEmailVariables({{"Cc", "one@x.org"}, {"Bcc", "b@x.org"}, {"Cc", "two@x.org"}});
    settings.setDefaultEmail("a@x.org");
    Opened opened;
    open(opened, settings);
    opened.child<QCheckBox>("cb_disable_php_mail_warning")->setChecked(true);
    opened.child<QLineEdit>("edit_additionnal_mail_header")->setText("  -f[mail]   x ");
    // The values come from a silent save into a copy, so they reflect the fields while the
    // dialog's settings still hold the old state.
    QMap<QString, QVariant> values = opened.page->values(true);
    QCOMPARE(values.value("email"), QVariant("a@x.org"));
    // The inner parentheses keep the preprocessor from splitting the macro's arguments at the
    // commas inside the braces.
    QCOMPARE(values.value("variables").toMap(),
             (QVariantMap{{"Cc", "two@x.org"}, {"Bcc", "b@x.org"}}));
    QCOMPARE(values.value("additionalHeader"), QVariant("-f[mail] x"));
    QCOMPARE(values.value("disableWarning"), QVariant(true));
    QVERIFY(!opened.dialog->settings()->disablePhpMailWarning());

    // A refused address: the copy's former values, the dialog's settings untouched.
    opened.child<QLineEdit>("leDefaultEmail")->setText("not an address");
    values = opened.page->values(true);
    QCOMPARE(values.value("email"), QVariant("a@x.org"));
    // The box is still ticked, yet false is reported: one refused field keeps the whole page from
    // being written to the copy.
    QCOMPARE(values.value("disableWarning"), QVariant(false));
    QCOMPARE(opened.dialog->settings()->defaultEmail(), QString("a@x.org"));
}

void tst_PublicationSettingsEmail::lineBreaksRefused_data()
{
    QTest::addColumn<Variables>("variables");
    QTest::addColumn<QString>("header");
    QTest::addColumn<QString>("focused");
    // A line break ends a header line in a mail, so this one value would become a Reply-To line
    // and a separate Bcc line.
    QTest::newRow("value") << Variables{{"From", "[mail]"}, {"Reply-To", "a@x.org\r\nBcc: x@y.org"}}
                           << "-f[mail]"
                           << "tvEmailVariables";
    QTest::newRow("name") << Variables{{"X\nBcc", "x@y.org"}} << "-f[mail]"
                          << "tvEmailVariables";
    // The text is put together from pieces because a string literal converted to QString would end
    // at the NUL.
    QTest::newRow("NUL in parameters") << Variables{} << QString("-f[mail]") + QChar(0) + "x"
                                       << "edit_additionnal_mail_header";
}

void tst_PublicationSettingsEmail::lineBreaksRefused()
{
    // The alias is needed here: the comma in the full pair type would split the macro's arguments.
    QFETCH(Variables, variables);
    QFETCH(QString, header);
    QFETCH(QString, focused);
    CustomConnexionSettings settings = SettingsDialogTest::manualSettings();
    settings.setEmailVariables(variables);
    settings.setAdditionalMailHeader(header);
    settings.setDefaultEmail("a@x.org");
    Opened opened;
    open(opened, settings);
    opened.dialog->show();
    QVERIFY(QTest::qWaitForWindowExposed(opened.dialog.data()));
    // A valid new address, so that finding the old one afterwards shows that the refusal holds for
    // the page as a whole.
    opened.child<QLineEdit>("leDefaultEmail")->setText("b@x.org");
    CustomConnexionSettings silentTarget = settings;
    QVERIFY(!opened.page->save(&silentTarget, true));
    QCOMPARE(silentTarget.defaultEmail(), QString("a@x.org"));

    QStringList shown;
    ModalAnswerer answerer([&shown](QWidget *modal) {
        if (auto *box = qobject_cast<StylizedMessageBox *>(modal)) {
            shown << box->text();
            box->buttonBox()->button(QDialogButtonBox::Ok)->click();
        }
    });
    // Another tab is brought to the front first, so that the refusal has to switch back to the
    // mail page.
    opened.child<QTabWidget>("twProperties")->setCurrentIndex(0);
    opened.clickOk();
    QCOMPARE(shown, QStringList{"The mail settings can't hold line breaks."});
    QVERIFY(opened.dialog->isVisible());
    QCOMPARE(opened.child<QTabWidget>("twProperties")->currentWidget(), opened.page);
    QVERIFY(opened.dialog->focusWidget());
    QCOMPARE(opened.dialog->focusWidget()->objectName(), focused);
    QCOMPARE(opened.dialog->settings()->emailVariables(), variables);
    QCOMPARE(opened.dialog->settings()->defaultEmail(), QString("a@x.org"));
}

// The rows reach different results of vfsType(), down to -1 for a host code that the catalogue
// does not hold. The mail page has to be offered for all of them.
void tst_PublicationSettingsEmail::availability_data()
{
    QTest::addColumn<QString>("hostCode");
    QTest::addColumn<int>("protocol");
    QTest::addColumn<int>("kind");
    QTest::newRow("custom, FTP client") << "custom" << -1 << 2;
    QTest::newRow("custom, libcurl") << "custom" << 3 << 3;
    QTest::newRow("no host") << "" << 0 << 3;
    QTest::newRow("local folder host") << "folder" << 0 << 0;
    QTest::newRow("unknown catalogue code") << "nosuchhost" << 0 << -1;
}

void tst_PublicationSettingsEmail::availability()
{
    QFETCH(QString, hostCode);
    QFETCH(int, protocol);
    QFETCH(int, kind);
    CustomConnexionSettings settings = SettingsDialogTest::manualSettings();
    settings.setHostCode(hostCode);
    settings.ftpSettings().vfsProtocol = protocol;
    // Checks the row's own premise, so that a change in how the kind is derived does not quietly
    // leave a case untested.
    QCOMPARE(settings.vfsType(), kind);
    Opened opened;
    open(opened, settings);
    QVERIFY(opened.page->isAvailable());
    // indexOf() gives -1 for a widget that is not among the tabs.
    QVERIFY(opened.child<QTabWidget>("twProperties")->indexOf(opened.page) >= 0);
}

// The .moc file has to be included after the class, because a Q_OBJECT class declared in a .cpp is
// not visible to any other source.
VELLORIA_TEST_MAIN(tst_PublicationSettingsEmail)
#include "tst_PublicationSettingsEmail.moc"
