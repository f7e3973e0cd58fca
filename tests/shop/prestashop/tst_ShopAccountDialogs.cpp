/*
 * Exercises the account dialogs of a shop: the validators for e-mail and password, the login
 * dialog that applies them on OK, and the dialog that shows the address of the back office. The
 * validators are checked alone first and then through the login dialog, where a refused entry
 * opens a message box. Since such a box blocks the caller, an answerer is set up before OK is
 * triggered; it records the text and closes the box. The address dialog is driven through its
 * child widgets, found by object name, and judged by the clipboard and the caught URLs.
 */
#include "ModalAnswerer.h"
#include "TestMain.h"
#include "UrlCatcher.h"

#include "shop/prestashop/LoginDialog.h"
#include "shop/prestashop/PSBackOfficeUrlDialog.h"
#include "shop/prestashop/PrestashopEmailValidator.h"
#include "shop/prestashop/PrestashopPasswordValidator.h"

#include <QApplication>
#include <QClipboard>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QTest>
#include <QTimer>
#include <QToolButton>

class tst_ShopAccountDialogs : public QObject
{
    Q_OBJECT

private slots:
    void validators_data();
    void validators();
    void okNamesTheFirstInvalidField_data();
    void okNamesTheFirstInvalidField();
    void hiddenRowsKeepTheirTexts();
    void backOfficeDialogShowsTheStartOfTheAddress();
    void backOfficeDialogCopiesAndOpens();
};

// Intermediate and Invalid are kept apart because a line edit refuses input that is Invalid but
// lets the user go on from Intermediate. Texts that more typing or deleting can mend are therefore
// mostly expected as Intermediate. The states are stored as int to match the column type.
void tst_ShopAccountDialogs::validators_data()
{
    QTest::addColumn<bool>("email");
    QTest::addColumn<QString>("text");
    QTest::addColumn<int>("state");
    QTest::newRow("email: two labels") << true << "ab@cd.ef" << int(QValidator::Acceptable);
    QTest::newRow("email: shortest") << true << "a@b.c" << int(QValidator::Acceptable);
    QTest::newRow("email: no dot") << true << "ab@cdef" << int(QValidator::Intermediate);
    // The installer's e-mail field takes such addresses: the account must stay editable.
    QTest::newRow("email: sub-domain") << true << "ab@cd.ef.gh" << int(QValidator::Acceptable);
    QTest::newRow("email: country domain")
        << true << "anna@shop.example.co.uk" << int(QValidator::Acceptable);
    // An empty label between two dots is refused at once, while the single dot at the end in the
    // next row may be the start of another label.
    QTest::newRow("email: empty label") << true << "ab@cd..ef" << int(QValidator::Invalid);
    QTest::newRow("email: ends with a dot") << true << "ab@cd.ef." << int(QValidator::Intermediate);
    QTest::newRow("email: quoted with space")
        << true << "\"a b\"@x.yz" << int(QValidator::Acceptable);
    QTest::newRow("email: local part ends with a dot")
        << true << "a.@x.yz" << int(QValidator::Invalid);
    QTest::newRow("email: dots inside the local part")
        << true << "a.b.c@x.yz" << int(QValidator::Acceptable);
    QTest::newRow("email: special characters")
        << true << "a+b!#$%*/?|^{}`~&'=_-@x.yz" << int(QValidator::Acceptable);
    QTest::newRow("email: space unquoted") << true << "a b@x.yz" << int(QValidator::Invalid);
    // The limit counts the whole address: 250 characters plus the 5 of "@x.yz" make 255, the
    // longest accepted. One more gives 256, which is Intermediate, not Invalid.
    QTest::newRow("email: 255 characters")
        << true << QString(250, 'a') + "@x.yz" << int(QValidator::Acceptable);
    QTest::newRow("email: 256 characters")
        << true << QString(251, 'a') + "@x.yz" << int(QValidator::Intermediate);
    QTest::newRow("email: empty") << true << "" << int(QValidator::Intermediate);
    QTest::newRow("password: empty") << false << "" << int(QValidator::Intermediate);
    QTest::newRow("password: 7") << false << "abc def" << int(QValidator::Intermediate);
    // Exactly 8 characters, the shortest accepted length, counting the quotes, the markup
    // characters and the space at the end.
    QTest::newRow("password: 8") << false << "ab\"'<>& " << int(QValidator::Acceptable);
    // The limit is in characters, not bytes: 255 times U+00E9 would take 510 bytes in UTF-8 and is
    // still accepted.
    QTest::newRow("password: 255")
        << false << QString(255, QChar(0xe9)) << int(QValidator::Acceptable);
    QTest::newRow("password: 256") << false << QString(256, 'x') << int(QValidator::Intermediate);
}

void tst_ShopAccountDialogs::validators()
{
    QFETCH(bool, email);
    QFETCH(QString, text);
    QFETCH(int, state);
    PrestashopEmailValidator emailValidator;
    PrestashopPasswordValidator passwordValidator;
    // The two validators are of unrelated classes, so the conditional needs the cast to give both
    // branches the common base type. It binds a reference and copies nothing.
    const QValidator &validator
        = email ? static_cast<const QValidator &>(emailValidator) : passwordValidator;
    // validate() takes the text and the cursor position by non-const reference, so both have to be
    // variables.
    int pos = 0;
    QCOMPARE(int(validator.validate(text, pos)), state);
}

void tst_ShopAccountDialogs::okNamesTheFirstInvalidField_data()
{
    QTest::addColumn<QString>("userName");
    QTest::addColumn<QString>("password");
    QTest::addColumn<QString>("warning");
    // Both fields are wrong here, yet only the user name is reported: the check stops at the first
    // failure, and the password's warning must not follow.
    QTest::newRow("both invalid") << "ab@cdef"
                                  << "short"
                                  << "The user name is not valid.";
    QTest::newRow("password invalid") << "ab@cd.ef"
                                      << "short"
                                      << "The password is not valid.";
    QTest::newRow("both valid") << "ab@cd.ef"
                                << "long enough"
                                << "";
    QTest::newRow("e-mail on a sub-domain") << "anna@mail.example.com"
                                            << "long enough"
                                            << "";
}

void tst_ShopAccountDialogs::okNamesTheFirstInvalidField()
{
    QFETCH(QString, userName);
    QFETCH(QString, password);
    QFETCH(QString, warning);
    // Declared before the dialog so that they are destroyed after it; the dialog works with
    // pointers to them, as the comparison of userNameValidator() below shows.
    PrestashopEmailValidator emailValidator;
    PrestashopPasswordValidator passwordValidator;
    LoginDialog dialog(userName, password);
    dialog.setUserNameValidator(&emailValidator);
    dialog.setPasswordValidator(&passwordValidator);
    QCOMPARE(dialog.userNameValidator(), &emailValidator);
    dialog.show();

    QStringList warnings;
    // Only message boxes are answered. The login dialog is modal too while exec() runs, and the
    // cast keeps it from being accepted by mistake.
    ModalAnswerer answerer([&](QWidget *modal) {
        if (auto *box = qobject_cast<QMessageBox *>(modal)) {
            warnings << box->text();
            box->accept();
        }
    });
    bool openAfterOk = false;
    // The timer fires inside the event loop of exec(), which would otherwise block before OK could
    // be triggered. accept() returns once a warning has been closed, so the visibility read next
    // tells whether the dialog refused to close. A dialog still open is then ended by done(), or
    // exec() would not return.
    QTimer::singleShot(0, &dialog, [&] {
        dialog.accept();
        openAfterOk = dialog.isVisible();
        if (openAfterOk)
            dialog.done(QDialog::Rejected);
    });
    const int result = dialog.exec();
    if (warning.isEmpty()) {
        QCOMPARE(result, int(QDialog::Accepted));
        QCOMPARE(warnings, QStringList());
    } else {
        // Comparing the whole list also proves that there was exactly one warning.
        QCOMPARE(warnings, QStringList{warning});
        QVERIFY(openAfterOk);
    }
    // Neither a refusal nor an acceptance may alter what was entered.
    QCOMPARE(dialog.userName(), userName);
    QCOMPARE(dialog.password(), password);
}

void tst_ShopAccountDialogs::hiddenRowsKeepTheirTexts()
{
    PrestashopPasswordValidator passwordValidator;
    // Seven characters, one short of the accepted minimum, so that the validator set further down
    // refuses this password.
    LoginDialog dialog(QStringLiteral("anyone"), QStringLiteral("1234567"));
    QCOMPARE(dialog.userNameLabel(), QStringLiteral("User name:"));
    QCOMPARE(dialog.passwordLabel(), QStringLiteral("Password:"));
    // Relies on the order of the child widgets: the user name's edit comes first, the password's
    // second.
    QCOMPARE(dialog.findChildren<QLineEdit *>().at(1)->echoMode(), QLineEdit::PasswordEchoOnEdit);
    dialog.setPasswordValidator(&passwordValidator);
    dialog.setUserNameLabel(QStringLiteral("Email:"));
    QCOMPARE(dialog.userNameLabel(), QStringLiteral("Email:"));

    // Taken with both rows visible; hiding a row has to shrink the dialog, and showing it again
    // has to restore this height.
    const QSize full = dialog.size();
    dialog.setPasswordVisible(false);
    QVERIFY(!dialog.isPasswordVisible());
    QVERIFY(dialog.isUserNameVisible());
    QVERIFY(dialog.height() < full.height());
    // Equal minimum and maximum sizes mean that the dialog remains fixed in size after it has
    // shrunk.
    QCOMPARE(dialog.minimumSize(), dialog.maximumSize());
    dialog.show();

    // The hidden password row still has to hold an acceptable password.
    QStringList warnings;
    ModalAnswerer answerer([&](QWidget *modal) {
        if (auto *box = qobject_cast<QMessageBox *>(modal)) {
            warnings << box->text();
            box->accept();
        }
    });
    // Called without exec(): accept() returns after the answerer has closed the warning, and the
    // dialog has to be still open.
    dialog.accept();
    QCOMPARE(warnings, QStringList{QStringLiteral("The password is not valid.")});
    QVERIFY(dialog.isVisible());

    dialog.setPassword(QStringLiteral("12345678"));
    dialog.accept();
    QCOMPARE(dialog.result(), int(QDialog::Accepted));
    // Still the one warning from the first attempt; the password with 8 characters raised none.
    QCOMPARE(warnings.size(), 1);

    dialog.setPasswordVisible(true);
    QVERIFY(dialog.isPasswordVisible());
    QCOMPARE(dialog.height(), full.height());
}

void tst_ShopAccountDialogs::backOfficeDialogShowsTheStartOfTheAddress()
{
    PSBackOfficeUrlDialog dialog;
    QCOMPARE(dialog.size(), QSize(600, 260));
    QVERIFY(!dialog.findChild<QLabel *>(QStringLiteral("label"))->pixmap().isNull());
    auto *edit = dialog.findChild<QLineEdit *>(QStringLiteral("leUrl"));
    QVERIFY(edit && edit->isReadOnly());
    for (const char *name : {"tbCopy", "tbOpen"}) {
        auto *button = dialog.findChild<QToolButton *>(QLatin1String(name));
        QVERIFY(button);
        QVERIFY(button->icon().isNull());
    }
    // The 200 extra characters make the address far longer than the edit can show, so the cursor
    // position decides which part is visible.
    const QString address = QStringLiteral("http://shop.example/admin123/index.php?controller="
                                           "AdminLogin&redirect=AdminHome")
                            + QString(200, 'x');
    edit->setCursorPosition(0);
    dialog.setUrl(address);
    // QLineEdit::setText() moves the cursor to the end, which would scroll the host out of view.
    // setUrl() therefore has to leave it at 0.
    QCOMPARE(edit->cursorPosition(), 0);
    QCOMPARE(dialog.url(), address);
}

void tst_ShopAccountDialogs::backOfficeDialogCopiesAndOpens()
{
    UrlCatcher catcher;
    PSBackOfficeUrlDialog dialog;
    const QString address
        = QStringLiteral("https://shop.example/admin1/index.php?controller=AdminLogin");
    dialog.setUrl(address);
    auto *edit = dialog.findChild<QLineEdit *>(QStringLiteral("leUrl"));
    // A known other text, so that the comparison after the click cannot succeed on what the
    // clipboard held before.
    QApplication::clipboard()->setText(QStringLiteral("before"));

    dialog.findChild<QToolButton *>(QStringLiteral("tbCopy"))->click();
    QCOMPARE(QApplication::clipboard()->text(), address);
    // The button also selects the whole address in the edit, so the user sees what was copied.
    QCOMPARE(edit->selectedText(), address);

    auto *open = dialog.findChild<QToolButton *>(QStringLiteral("tbOpen"));
    open->click();
    QCOMPARE(catcher.urls, QList<QUrl>{QUrl(address)});

    // An empty address goes to the desktop as an empty URL, which no handler takes.
    dialog.setUrl(QString());
    open->click();
    QCOMPARE(catcher.urls.size(), 1);

    dialog.show();
    // Escape reaches QDialog's own key handling, which rejects the dialog. It is shown first
    // because otherwise the check for it being hidden would hold without the key.
    QTest::keyClick(&dialog, Qt::Key_Escape);
    QVERIFY(!dialog.isVisible());
    QCOMPARE(dialog.result(), int(QDialog::Rejected));
}

VELLORIA_TEST_MAIN(tst_ShopAccountDialogs)
#include "tst_ShopAccountDialogs.moc"
