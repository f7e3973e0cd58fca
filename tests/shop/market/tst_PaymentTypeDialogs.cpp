/*
 * Runs the PayPal, PagSeguro, check and wire payment dialogs against a PaymentValueMap and checks
 * when they accept, complain or write back. Each dialog gets a pointer to the map and fills its
 * fields from it; the map changes on an accepted Ok, while a rejection or a failed check leaves it
 * alone. checkOrEdit() is the second way in: it returns true without a window if the values are
 * valid, otherwise it reports the first problem and opens the dialog. Messages are recorded by a
 * MarketDialogAnswers object, which must exist before the call that may raise them.
 */
#include "MarketDialogAnswers.h"
#include "NamedChild.h"
#include "TestMain.h"

#include "shop/market/TypePayment_Check_Dialog.h"
#include "shop/market/TypePayment_Pagseguro_Dialog.h"
#include "shop/market/TypePayment_Paypal_Dialog.h"
#include "shop/market/TypePayment_Wire_Dialog.h"
#include "widgets/GUI_ValidationUtils.h"

#include <QCheckBox>
#include <QDialogButtonBox>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTest>

#include <memory>

// Lets the map type serve as a QTest column and be fetched again through QVariant. The macro has
// to stand at global scope, outside the unnamed namespace, and before the first use of the type.
Q_DECLARE_METATYPE(PaymentValueMap)

namespace {

// Any kind other than the three tested names gives the wire dialog, so a misspelt kind in a data
// row would silently test that one. The caller owns the result, and target must outlive it.
std::unique_ptr<TypePayment_generic_Dialog> paymentDialog(const QString &kind,
                                                          PaymentValueMap *target)
{
    const QString title = QStringLiteral("Payment ") + kind;
    if (kind == QLatin1String("paypal"))
        return std::make_unique<TypePayment_Paypal_Dialog>(title, nullptr, target);
    if (kind == QLatin1String("pagseguro"))
        return std::make_unique<TypePayment_Pagseguro_Dialog>(title, nullptr, target);
    if (kind == QLatin1String("check"))
        return std::make_unique<TypePayment_Check_Dialog>(title, nullptr, target);
    return std::make_unique<TypePayment_Wire_Dialog>(title, nullptr, target);
}

void clickOk(QDialog *dialog)
{
    dialog->findChild<QDialogButtonBox *>()->button(QDialogButtonBox::Ok)->click();
}

// Collects the program's own diagnostics while it lives.
class CapturedOutput
{
public:
    // The handler is installed for the whole process. Clearing first drops lines left by an
    // earlier instance, since the storage is shared; the previous handler is remembered so that
    // the destructor can put it back.
    CapturedOutput()
    {
        s_lines.clear();
        m_previous = qInstallMessageHandler(&CapturedOutput::keep);
    }
    ~CapturedOutput() { qInstallMessageHandler(m_previous); }
    QString text() const { return s_lines.join(QLatin1Char('\n')); }

private:
    static void keep(QtMsgType, const QMessageLogContext &, const QString &line)
    {
        // Lines are only stored, not passed on to the previous handler, so they don't reach the
        // test log while an instance lives.
        s_lines.append(line);
    }
    // Static because Qt takes a plain function pointer as message handler, with no object to go
    // with it.
    static inline QStringList s_lines;
    QtMessageHandler m_previous = nullptr;
};

} // namespace

class tst_PaymentTypeDialogs : public QObject
{
    Q_OBJECT

private slots:
    void checkOrEdit_data();
    void checkOrEdit();
    void fieldsShowTheMapAndOkWritesIt_data();
    void fieldsShowTheMapAndOkWritesIt();
    void invalidFieldsKeepTheDialogOpen();
    void pagseguroTokenStaysOutOfTheOutput();
};

void tst_PaymentTypeDialogs::checkOrEdit_data()
{
    QTest::addColumn<QString>("kind");
    QTest::addColumn<PaymentValueMap>("values");
    QTest::addColumn<bool>("silentPass");
    QTest::addColumn<QStringList>("messages");

    const QString mandatory = QStringLiteral("This field is mandatory and can't be empty.");
    QTest::newRow("paypal without a key")
        << "paypal" << PaymentValueMap() << false << QStringList{mandatory};
    QTest::newRow("paypal blanks around the address")
        << "paypal" << PaymentValueMap{{EmailPaypalAccount, " a@b.fr "}} << true << QStringList();
    QTest::newRow("paypal blank inside the address")
        << "paypal" << PaymentValueMap{{EmailPaypalAccount, "a  b@c.fr"}} << false
        << QStringList{"The email address 'a b@c.fr' is not valid."};
    // Both fields are wrong here, yet only the address is reported, because the check stops at the
    // first problem and the address comes before the token.
    QTest::newRow("pagseguro invalid address and no token")
        << "pagseguro" << PaymentValueMap{{PagseguroEmail, "nope"}} << false
        << QStringList{"The email address 'nope' is not valid."};
    QTest::newRow("pagseguro without token")
        << "pagseguro" << PaymentValueMap{{PagseguroEmail, "a@b.fr"}} << false
        << QStringList{mandatory};
    QTest::newRow("pagseguro complete")
        << "pagseguro" << PaymentValueMap{{PagseguroEmail, "a@b.fr"}, {PagseguroSecurityToken, "T"}}
        << true << QStringList();
    // With no key in the map the field shows a sample text, and that text is enough to pass. The
    // map itself stays empty.
    QTest::newRow("check shows the sample")
        << "check" << PaymentValueMap() << true << QStringList();
    // A key that is present but blank replaces the sample, so the mandatory check fails.
    QTest::newRow("check blank") << "check" << PaymentValueMap{{SellerAddress, " \n "}} << false
                                 << QStringList{mandatory};
    QTest::newRow("wire shows the sample") << "wire" << PaymentValueMap() << true << QStringList();
    QTest::newRow("wire capitals")
        << "wire" << PaymentValueMap{{BankAccountInformations, "BIC X IBAN Y"}} << true
        << QStringList();
    // The bank check looks for the letters of bic and iban in any case and anywhere, even inside
    // longer words such as xbicx and xibanx.
    QTest::newRow("wire words inside words")
        << "wire" << PaymentValueMap{{BankAccountInformations, "xbicx-xibanx"}} << true
        << QStringList();
    QTest::newRow("wire without bic")
        << "wire" << PaymentValueMap{{BankAccountInformations, "account 12"}} << false
        << QStringList{"Your bank informations are not valid."};
    // Blank text gets the mandatory message, not the one about invalid bank information, so the
    // empty check comes first.
    QTest::newRow("wire blank") << "wire" << PaymentValueMap{{BankAccountInformations, "  "}}
                                << false << QStringList{mandatory};
}

// A silent pass shows and writes nothing; a failure shows its first message, then the dialog,
// which a rejection closes without writing.
void tst_PaymentTypeDialogs::checkOrEdit()
{
    QFETCH(QString, kind);
    QFETCH(PaymentValueMap, values);
    QFETCH(bool, silentPass);
    QFETCH(QStringList, messages);

    PaymentValueMap target = values;
    const std::unique_ptr<TypePayment_generic_Dialog> dialog = paymentDialog(kind, &target);
    bool opened = false;
    // The callback can be given other modal windows too, so the pointer comparison makes sure that
    // opened is set by the payment dialog alone. Without the reject() the modal dialog would wait
    // for input.
    MarketDialogAnswers answers([&](QWidget *modal) {
        if (modal == dialog.get()) {
            opened = true;
            dialog->reject();
        }
    });
    // False covers the failing rows, where the dialog was opened and then rejected; true means
    // that no window was needed.
    QCOMPARE(dialog->checkOrEdit(), silentPass);
    QCOMPARE(opened, !silentPass);
    QCOMPARE(answers.texts(), messages);
    // The first entry of a recorded message is its title, which must be that of the dialog under
    // test.
    for (const QStringList &message : answers.messages)
        QCOMPARE(message.first(), dialog->windowTitle());
    QCOMPARE(target, values);
}

void tst_PaymentTypeDialogs::fieldsShowTheMapAndOkWritesIt_data()
{
    QTest::addColumn<QString>("kind");
    QTest::addColumn<PaymentValueMap>("values");
    // An empty string means that the field is left as the dialog filled it.
    QTest::addColumn<QString>("typedAddress");
    QTest::addColumn<PaymentValueMap>("accepted");

    // Ok writes the check box as well as the address, so UseNativePaypalCart appears as false
    // though the map had no such key.
    QTest::newRow("paypal without keys")
        << "paypal" << PaymentValueMap() << "x@y.fr"
        << PaymentValueMap{{EmailPaypalAccount, "x@y.fr"}, {UseNativePaypalCart, false}};
    QTest::newRow("paypal unchanged")
        << "paypal" << PaymentValueMap{{EmailPaypalAccount, "a@b.fr"}, {UseNativePaypalCart, true}}
        << "" << PaymentValueMap{{EmailPaypalAccount, "a@b.fr"}, {UseNativePaypalCart, true}};
    // Accepting without typing stores the sample address itself, as the field text is taken as it
    // stands.
    QTest::newRow("check sample kept as typed")
        << "check" << PaymentValueMap() << ""
        << PaymentValueMap{{SellerAddress, GUI_ValidationUtils::addressSample}};
    QTest::newRow("check address typed")
        << "check" << PaymentValueMap{{SellerAddress, "Old shop"}} << "New shop\n1 street"
        << PaymentValueMap{{SellerAddress, "New shop\n1 street"}};
    // Leading blanks and the final line break survive, and so does key 9, which this dialog
    // doesn't handle: Ok updates its own key instead of rebuilding the map.
    QTest::newRow("wire not trimmed")
        << "wire" << PaymentValueMap{{BankAccountInformations, " BIC 1\nIBAN 2 \n"}, {9, "kept"}}
        << "" << PaymentValueMap{{BankAccountInformations, " BIC 1\nIBAN 2 \n"}, {9, "kept"}};
}

void tst_PaymentTypeDialogs::fieldsShowTheMapAndOkWritesIt()
{
    QFETCH(QString, kind);
    QFETCH(PaymentValueMap, values);
    QFETCH(QString, typedAddress);
    QFETCH(PaymentValueMap, accepted);

    PaymentValueMap target = values;
    const std::unique_ptr<TypePayment_generic_Dialog> dialog = paymentDialog(kind, &target);
    // Only PayPal and check fields are inspected or typed into; the wire row goes straight to Ok
    // and is judged by the resulting map.
    if (kind == QLatin1String("paypal")) {
        auto *address = namedChild<QLineEdit>(dialog.get(), "leEmailPaypalAccount");
        QCOMPARE(address->text(), values.value(EmailPaypalAccount).toString());
        QCOMPARE(namedChild<QCheckBox>(dialog.get(), "cb_use_native_paypal_cart")->isChecked(),
                 values.value(UseNativePaypalCart).toBool());
        if (!typedAddress.isEmpty())
            address->setText(typedAddress);
    } else if (kind == QLatin1String("check")) {
        auto *address = namedChild<QPlainTextEdit>(dialog.get(), "pteSellerAddress");
        // Without the key the field holds the sample, so comparing it with the empty string of a
        // missing value would fail.
        if (values.contains(SellerAddress))
            QCOMPARE(address->toPlainText(), values.value(SellerAddress).toString());
        if (!typedAddress.isEmpty())
            address->setPlainText(typedAddress);
    }
    MarketDialogAnswers answers;
    clickOk(dialog.get());
    QCOMPARE(answers.messages, QList<QStringList>());
    QCOMPARE(dialog->result(), int(QDialog::Accepted));
    // Comparing whole maps also catches keys that were added or lost, not just wrong values.
    QCOMPARE(target, accepted);
}

void tst_PaymentTypeDialogs::invalidFieldsKeepTheDialogOpen()
{
    PaymentValueMap target{{EmailPaypalAccount, "old@b.fr"}};
    TypePayment_Paypal_Dialog dialog(QStringLiteral("PayPal"), nullptr, &target);
    auto *address = namedChild<QLineEdit>(&dialog, "leEmailPaypalAccount");
    address->setText(QStringLiteral("not an address"));
    // The dialog must be shown for the visibility check after the refused Ok to mean anything.
    dialog.show();
    MarketDialogAnswers answers;
    clickOk(&dialog);
    QCOMPARE(
        answers.messages,
        (QList<QStringList>{{"PayPal", "The email address 'not an address' is not valid.", ""}}));
    QVERIFY(dialog.isVisible());
    // The refusal also moves the focus to the field at fault.
    QCOMPARE(dialog.focusWidget(), address);
    // Cancel after a failed Ok must still leave the old address, which shows that the typed text
    // never reached the map.
    dialog.findChild<QDialogButtonBox *>()->button(QDialogButtonBox::Cancel)->click();
    QCOMPARE(target, (PaymentValueMap{{EmailPaypalAccount, "old@b.fr"}}));
}

// The token is kept in the map, in memory; nothing the dialogs print carries it.
void tst_PaymentTypeDialogs::pagseguroTokenStaysOutOfTheOutput()
{
    PaymentValueMap target;
    TypePayment_Pagseguro_Dialog dialog(QStringLiteral("PagSeguro"), nullptr, &target);
    auto *token = namedChild<QLineEdit>(&dialog, "lePagSeguroToken");
    QCOMPARE(token->echoMode(), QLineEdit::Password);
    namedChild<QLineEdit>(&dialog, "lePagSeguroEmail")->setText(QStringLiteral("shop@b.br"));
    token->setText(QStringLiteral("TOK-123"));
    // Installed before the check and the Ok click, the two steps that process the token, so
    // whatever they log through Qt is captured.
    CapturedOutput output;
    // The map is still empty here, so passing proves that the check reads the fields and not the
    // map. No MarketDialogAnswers is set up, because valid fields open no window.
    QVERIFY(dialog.checkOrEdit());
    clickOk(&dialog);
    QCOMPARE(target,
             (PaymentValueMap{{PagseguroEmail, "shop@b.br"}, {PagseguroSecurityToken, "TOK-123"}}));
    QVERIFY(!output.text().contains(QLatin1String("TOK-123")));
}

VELLORIA_TEST_MAIN(tst_PaymentTypeDialogs)
#include "tst_PaymentTypeDialogs.moc"
