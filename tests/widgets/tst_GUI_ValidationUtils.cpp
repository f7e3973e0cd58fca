#include "TestMain.h"
#include "widgets/GUI_InputValidators.h"
#include "widgets/GUI_ValidationUtils.h"
#include "widgets/StylizedMessageBox.h"

#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRegularExpressionValidator>
#include <QSignalSpy>
#include <QTest>
#include <QTextEdit>
#include <QTimer>
#include <QVBoxLayout>

using Options = GUI_ValidationUtils::ValidationOptions;
Q_DECLARE_METATYPE(Options)

// What a message box showed before the test closed it.
struct ShownBox
{
    QString title;
    QString text;
    QString informativeText;
    QWidget *parent = nullptr;
};

class tst_GUI_ValidationUtils : public QObject
{
    Q_OBJECT

private:
    // Closes every message box that opens while validateField runs and records what it showed.
    static bool validate(QWidget *field, Options options, QList<ShownBox> *boxes,
                         const QByteArray &property = QByteArray())
    {
        QTimer closer;
        closer.setInterval(0);
        QObject::connect(&closer, &QTimer::timeout, [boxes] {
            auto *box = qobject_cast<StylizedMessageBox *>(QApplication::activeModalWidget());
            if (!box)
                return;
            boxes->append(
                {box->windowTitle(), box->text(), box->informativeText(), box->parentWidget()});
            box->buttonBox()->button(QDialogButtonBox::Ok)->click();
        });
        closer.start();
        return GUI_ValidationUtils::validateField(field, options, property);
    }

private slots:
    void validateField_data();
    void validateField();
    void emailWriteBackEmitsNothing();
    void silentFailureKeepsTheFocus();
    void fieldWithoutPropertyWarns();
    void namedPropertyIsRead();
    void emailValidator_data();
    void emailValidator();
    void notBlankValidator();
    void samples();
};

void tst_GUI_ValidationUtils::validateField_data()
{
    QTest::addColumn<Options>("options");
    QTest::addColumn<QString>("kind");
    QTest::addColumn<QString>("text");
    QTest::addColumn<bool>("result");
    QTest::addColumn<QString>("message");
    QTest::addColumn<QString>("informative");
    QTest::addColumn<QString>("textAfter");

    const QString mandatory = QStringLiteral("This field is mandatory and can't be empty.");
    const Options none;
    QTest::newRow("no check") << none << "line"
                              << "" << true << ""
                              << ""
                              << "";
    QTest::newRow("mandatory, blanks") << Options(GUI_ValidationUtils::Mandatory) << "line"
                                       << "   " << false << mandatory << ""
                                       << "   ";
    QTest::newRow("mandatory, text") << Options(GUI_ValidationUtils::Mandatory) << "line"
                                     << " x " << true << ""
                                     << ""
                                     << " x ";
    QTest::newRow("email, empty") << Options(GUI_ValidationUtils::Email) << "line"
                                  << "" << false << "The email address '' is not valid."
                                  << ""
                                  << "";
    QTest::newRow("email, blank in local part")
        << Options(GUI_ValidationUtils::Email) << "line"
        << " a  b@x.org " << false << "The email address 'a b@x.org' is not valid."
        << ""
        << "a b@x.org";
    QTest::newRow("email, trimmed and valid") << Options(GUI_ValidationUtils::Email) << "line"
                                              << "  a.b@x.org\t" << true << ""
                                              << ""
                                              << "a.b@x.org";
    QTest::newRow("email, no full stop in domain")
        << Options(GUI_ValidationUtils::Email) << "line"
        << "a@b" << false << "The email address 'a@b' is not valid."
        << ""
        << "a@b";
    QTest::newRow("email, quoted local part") << Options(GUI_ValidationUtils::Email) << "line"
                                              << "\"a b\"@x.org" << true << ""
                                              << ""
                                              << "\"a b\"@x.org";
    QTest::newRow("mandatory and email, empty")
        << Options(GUI_ValidationUtils::Mandatory | GUI_ValidationUtils::Email) << "line"
        << "" << false << mandatory << ""
        << "";
    QTest::newRow("address, blanks") << Options(GUI_ValidationUtils::Address) << "plain"
                                     << " \n " << false << "The address can't be empty."
                                     << ""
                                     << " \n ";
    QTest::newRow("bank, both words any case") << Options(GUI_ValidationUtils::Bank) << "plain"
                                               << "Bic: X\nIBAN: Y" << true << ""
                                               << ""
                                               << "Bic: X\nIBAN: Y";
    QTest::newRow("bank, only iban")
        << Options(GUI_ValidationUtils::Bank) << "plain"
        << "IBAN: FR76" << false << "Your bank informations are not valid."
        << "Bank informations need the words bic and iban."
        << "IBAN: FR76";
    QTest::newRow("script, empty") << Options(GUI_ValidationUtils::Script) << "plain"
                                   << "" << false << "The script can't be empty."
                                   << ""
                                   << "";
}

void tst_GUI_ValidationUtils::validateField()
{
    QFETCH(Options, options);
    QFETCH(QString, kind);
    QFETCH(QString, text);
    QFETCH(bool, result);
    QFETCH(QString, message);
    QFETCH(QString, informative);
    QFETCH(QString, textAfter);

    QWidget window;
    window.setWindowTitle(QStringLiteral("Payment"));
    auto *layout = new QVBoxLayout(&window);
    auto *other = new QLineEdit;
    layout->addWidget(other);
    QWidget *field = nullptr;
    if (kind == QLatin1String("line"))
        field = new QLineEdit(text);
    else
        field = new QPlainTextEdit(text);
    layout->addWidget(field);
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    other->setFocus();

    QList<ShownBox> boxes;
    QCOMPARE(validate(field, options, &boxes), result);
    QCOMPARE(field->property(GUI_ValidationUtils::defaultProperty(field)).toString(), textAfter);
    if (message.isEmpty()) {
        QCOMPARE(boxes.size(), 0);
        return;
    }
    QCOMPARE(boxes.size(), 1);
    QCOMPARE(boxes[0].title, QStringLiteral("Payment"));
    QCOMPARE(boxes[0].parent, &window);
    QCOMPARE(boxes[0].text, message);
    QCOMPARE(boxes[0].informativeText, informative);
    QCOMPARE(window.focusWidget(), field);
}

void tst_GUI_ValidationUtils::emailWriteBackEmitsNothing()
{
    QLineEdit field(QStringLiteral("  me@example.org "));
    QSignalSpy changed(&field, &QLineEdit::textChanged);
    QList<ShownBox> boxes;
    QVERIFY(validate(&field, GUI_ValidationUtils::Email, &boxes));
    QCOMPARE(field.text(), QStringLiteral("me@example.org"));
    QCOMPARE(changed.count(), 0);
    QVERIFY(!field.signalsBlocked());

    field.blockSignals(true);
    QVERIFY(validate(&field, GUI_ValidationUtils::Email, &boxes));
    QVERIFY(field.signalsBlocked());
}

void tst_GUI_ValidationUtils::silentFailureKeepsTheFocus()
{
    QWidget window;
    auto *layout = new QVBoxLayout(&window);
    auto *other = new QLineEdit;
    auto *field = new QLineEdit;
    layout->addWidget(other);
    layout->addWidget(field);
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    other->setFocus();

    QList<ShownBox> boxes;
    QVERIFY(!validate(field, GUI_ValidationUtils::Mandatory | GUI_ValidationUtils::Silent, &boxes));
    QVERIFY(boxes.isEmpty());
    QCOMPARE(window.focusWidget(), other);
}

void tst_GUI_ValidationUtils::fieldWithoutPropertyWarns()
{
    QLabel label(QStringLiteral("x"));
    QList<ShownBox> boxes;
    QTest::ignoreMessage(QtWarningMsg,
                         "static bool GUI_ValidationUtils::validateField(QWidget*, "
                         "GUI_ValidationUtils::ValidationOptions, const QByteArray&): "
                         "Empty property is not possible");
    QVERIFY(!validate(&label, {}, &boxes));
    QVERIFY(boxes.isEmpty());

    // With a property name the label is read like any field.
    QVERIFY(validate(&label, GUI_ValidationUtils::Mandatory, &boxes, "text"));
}

void tst_GUI_ValidationUtils::namedPropertyIsRead()
{
    QTextEdit edit;
    QCOMPARE(GUI_ValidationUtils::defaultProperty(&edit), QByteArray("html"));
    edit.setPlainText(QStringLiteral("   "));
    QList<ShownBox> boxes;
    // The HTML form of a blank document is never empty.
    QVERIFY(validate(&edit, GUI_ValidationUtils::Mandatory | GUI_ValidationUtils::Silent, &boxes));
    QVERIFY(!validate(&edit, GUI_ValidationUtils::Mandatory | GUI_ValidationUtils::Silent, &boxes,
                      "plainText"));
}

void tst_GUI_ValidationUtils::emailValidator_data()
{
    QTest::addColumn<QString>("address");
    QTest::addColumn<int>("state");

    const int ok = QValidator::Acceptable;
    QTest::newRow("plain") << "a@b.c" << ok;
    QTest::newRow("several labels") << "first.last@mail.example-x.org" << ok;
    QTest::newRow("special characters") << "o'neil+`tag`{x}|y~@x.org" << ok;
    QTest::newRow("quoted with blank") << "\"a b\"@x.org" << ok;
    QTest::newRow("quoted escape") << "\"a\\\"b\"@x.org" << ok;
    QTest::newRow("local part ends with full stop") << "a.@x.org" << int(QValidator::Invalid);
    QTest::newRow("single label") << "a@b" << int(QValidator::Intermediate);
    QTest::newRow("blank in local part") << "a b@x.org" << int(QValidator::Invalid);
    QTest::newRow("two at signs") << "a@b@x.org" << int(QValidator::Invalid);
    QTest::newRow("accented letter") << QString::fromUtf8("é@x.org") << int(QValidator::Invalid);
}

void tst_GUI_ValidationUtils::emailValidator()
{
    QFETCH(QString, address);
    QFETCH(int, state);
    QRegularExpressionValidator *validator = GUI_InputValidators::emailValidator();
    QCOMPARE(validator, GUI_InputValidators::emailValidator());
    QCOMPARE(validator->parent(), QCoreApplication::instance());
    int position = 0;
    QCOMPARE(int(validator->validate(address, position)), state);
}

void tst_GUI_ValidationUtils::notBlankValidator()
{
    QRegularExpressionValidator *validator = GUI_InputValidators::notBlankValidator();
    QCOMPARE(validator, GUI_InputValidators::notBlankValidator());
    int position = 0;
    QString text = QStringLiteral(" a");
    QCOMPARE(validator->validate(text, position), QValidator::Invalid);
    text.clear();
    QCOMPARE(validator->validate(text, position), QValidator::Intermediate);
    text = QStringLiteral("a b ");
    QCOMPARE(validator->validate(text, position), QValidator::Acceptable);
}

void tst_GUI_ValidationUtils::samples()
{
    QCOMPARE(GUI_ValidationUtils::addressSample.split(QLatin1Char('\n')).size(), 5);
    QVERIFY(!GUI_ValidationUtils::addressSample.endsWith(QLatin1Char('\n')));
    QCOMPARE(GUI_ValidationUtils::bankSample,
             QStringLiteral("BIC: ZZZZZZZZ\nIBAN: ZZXX XXXX XXXX XXXX XXXX XXXX XXX"));
}

VELLORIA_TEST_MAIN(tst_GUI_ValidationUtils)
#include "tst_GUI_ValidationUtils.moc"
