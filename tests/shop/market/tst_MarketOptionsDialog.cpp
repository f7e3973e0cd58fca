/*
 * Tests the e-shop options dialog from its widgets down to the stored file. A typical test writes
 * an options file into a temporary site, builds the dialog, which reads that file in its
 * constructor, changes widgets and presses OK, then reads the file or the shared options back.
 * Modal boxes would block a test, so a MarketDialogAnswers object must exist before the step that
 * opens one; its recorded messages are checked as well. The default settings lie outside the
 * temporary site and are removed before each test.
 */
#include "MarketDialogAnswers.h"
#include "MarketOptionsDialogDriver.h"
#include "MarketTestSite.h"
#include "SettingsSandbox.h"
#include "TestEnvironment.h"

#include "editor/ProgressiveValuesEditor.h"
#include "editor/TlvxLinkDialog.h"
#include "editor/TlvxLinkWidget.h"
#include "project/WebProject.h"
#include "shop/market/TypePaymentListWidget.h"
#include "shop/market/UIExtraShippingEdit.h"
#include "shop/market/UIMarketPaymentFormEditor.h"
#include "shop/market/UIMarketPaymentFormScriptEditor.h"
#include "shop/market/UIPromotionalCodesOptions.h"
#include "shop/market/UITVAOptions.h"
#include "widgets/StylizedButton.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QDialogButtonBox>
#include <QDir>
#include <QDoubleSpinBox>
#include <QFile>
#include <QFileInfo>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QProcess>
#include <QPushButton>
#include <QRadioButton>
#include <QTabWidget>
#include <QTest>

namespace {

QString sitePath(const MarketTestSite &site)
{
    return MarketOptions::settingsFilePath(site.project());
}

// Accounts of every payment method, so that accepting one passes its check silently.
MarketOptions optionsWithAccounts()
{
    // No payment method is accepted here, so a test adds the ones it needs, in the options or by
    // ticking them in the dialog.
    MarketOptions options;
    options.email_paypal_account = QStringLiteral("pay@shop.example");
    options.seller_address = QStringLiteral("Shop\n1 street\n75000 Paris");
    options.bank_account_informations = QStringLiteral("BIC: AAAA IBAN: FR76");
    options.currency_code = QStringLiteral("EUR");
    options.email_market_notification = QStringLiteral("orders@shop.example");
    return options;
}

// Answers the extra shipping and tax editors with fixed values.
void answerEditors(QWidget *modal, const ProgressiveValuePairList &shipping, double rate)
{
    // Both editors are closed through accept(), so their values go back to the options dialog as
    // if the user had pressed OK. Other dialogs are left alone.
    if (auto *shippingEdit = qobject_cast<UIExtraShippingEdit *>(modal)) {
        namedChild<ProgressiveValuesEditor>(shippingEdit, "pveValues")->setValues(shipping);
        shippingEdit->accept();
    } else if (auto *taxEdit = qobject_cast<UITVAOptions *>(modal)) {
        // Row 1 of the types is what the stored options later show as "=1" behind the country
        // codes.
        namedChild<QListWidget>(taxEdit, "lwTypes")->item(1)->setSelected(true);
        namedChild<QDoubleSpinBox>(taxEdit, "dsbPersoTVA")->setValue(rate);
        taxEdit->accept();
    }
}

} // namespace

class tst_MarketOptionsDialog : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void tabsAndCurrencies();
    void everyListButtonShowsItsPicture();
    void pagSeguroFollowsTheCurrency();
    void paypalWarningFollowsThePayments();
    void paypalWarningUsesTheChosenCurrency();
    void orderWarningFollowsThePayments_data();
    void orderWarningFollowsThePayments();
    void applyChecks_data();
    void applyChecks();
    void okWritesTheWholeDialog();
    void unwritableFilesAreReported();
    void defaultsRoundTrip();
    void missingDefaultsAreReported();
    void damagedSiteFileIsNamed();
    void unknownTaxModeIsKept();
    void plainSettingsShownAndStored();
    void linkCodesAndFormReachTheOptions();
    void attachedFilesFillTheFirstSlots();
};

void tst_MarketOptionsDialog::init()
{
    // Qt Test calls this before each test and each data row. The path may hold a folder, which
    // unwritableFilesAreReported() puts there, or a plain file; each of the two calls removes one
    // kind and does nothing about the other.
    QDir(UIMarketOptions::defaultsFilePath()).removeRecursively();
    QFile::remove(UIMarketOptions::defaultsFilePath());
}

void tst_MarketOptionsDialog::tabsAndCurrencies()
{
    MarketTestSite site;
    QVERIFY(site.isValid());
    // The file has to exist before the dialog is built, because the constructor loads it.
    QVERIFY(optionsWithAccounts().writeFile(sitePath(site)));
    UIMarketOptions dialog(nullptr);
    auto *tabs = namedChild<QTabWidget>(&dialog, "twPages");
    QStringList titles;
    for (int index = 0; index < tabs->count(); ++index)
        titles.append(tabs->tabText(index));
    QCOMPARE(titles, (QStringList{"General", "Preferred Countries", "Shipping", "Taxes",
                                  "Payment Form", "Extra"}));
    QCOMPARE(tabs->widget(3)->objectName(), QStringLiteral("wTaxes"));

    auto *currencies = namedChild<QComboBox>(&dialog, "cbUsedCurrency");
    QStringList shown;
    QStringList codes;
    for (int index = 0; index < currencies->count(); ++index) {
        shown.append(currencies->itemText(index));
        codes.append(currencies->itemData(index).toString());
    }
    // Three currencies lead the list, then comes a separator line and then the others in
    // alphabetical order. The separator is an ordinary entry that can be chosen, so it needs a
    // code of its own.
    QCOMPARE(shown.mid(0, 4),
             (QStringList{"Euro (EUR)", "US Dollar (USD)", "Reais R$ (BRL)", "-----------"}));
    QCOMPARE(codes.at(3), QStringLiteral("EUR"));
    QStringList rest = shown.mid(4);
    QStringList sorted = rest;
    sorted.sort();
    QCOMPARE(rest, sorted);
    // Counts the entries after the separator: Hong Kong's currency must not appear twice, and 34
    // entries are expected, which makes 38 lines with the first four.
    QCOMPARE(codes.mid(4).count("HKD"), 1);
    QCOMPARE(codes.mid(4).size(), 34);

    // The separator line stands for the euro and is stored as such.
    currencies->setCurrentIndex(3);
    QVERIFY(MarketOptionsDialogDriver::clickOk(dialog));
    QCOMPARE(MarketOptionsDialogDriver::readOptions(sitePath(site)).currency_code,
             QStringLiteral("EUR"));
}

// The buttons between the lists carry no text: a picture missing from the resources leaves a
// blank button.
void tst_MarketOptionsDialog::everyListButtonShowsItsPicture()
{
    MarketTestSite site;
    QVERIFY(site.isValid());
    UIMarketOptions dialog(nullptr);
    const QList<StylizedButton *> buttons = dialog.findChildren<StylizedButton *>();
    QVERIFY(!buttons.isEmpty());
    QStringList blank;
    for (const StylizedButton *button : buttons) {
        // An engraved icon of a missing picture is its one-pixel shadow margin.
        const QSize picture = button->icon().actualSize(QSize(64, 64));
        // A button without an icon is caught as well, since the size of a null icon is -1 wide. A
        // button with a text is not blank, whatever its picture.
        if (picture.width() <= 1 && button->text().isEmpty())
            blank.append(button->objectName());
    }
    QVERIFY2(blank.isEmpty(), qPrintable(blank.join(QLatin1String(", "))));
}

void tst_MarketOptionsDialog::pagSeguroFollowsTheCurrency()
{
    MarketTestSite site;
    QVERIFY(site.isValid());
    UIMarketOptions dialog(nullptr);
    auto *currencies = namedChild<QComboBox>(&dialog, "cbUsedCurrency");
    TypePaymentListWidget *list = MarketOptionsDialogDriver::payments(dialog);
    // The site has no options file here, so the currency is chosen explicitly before the payment
    // method is looked at.
    currencies->setCurrentIndex(currencies->findData(QStringLiteral("BRL")));
    QVERIFY(list->isPaymentEnabled(QStringLiteral("pagseguro")));
    list->setPaymentChecked(QStringLiteral("pagseguro"), true);
    QCOMPARE(list->checkedPayments(), QStringList{"pagseguro"});
    // Leaving the real both disables PagSeguro and unticks it. Going back to the real enables it
    // again but does not restore the tick, so the user has to accept it anew.
    currencies->setCurrentIndex(currencies->findData(QStringLiteral("EUR")));
    QVERIFY(!list->isPaymentEnabled(QStringLiteral("pagseguro")));
    QVERIFY(list->checkedPayments().isEmpty());
    currencies->setCurrentIndex(currencies->findData(QStringLiteral("BRL")));
    QVERIFY(list->isPaymentEnabled(QStringLiteral("pagseguro")));
    QVERIFY(list->checkedPayments().isEmpty());
}

void tst_MarketOptionsDialog::paypalWarningFollowsThePayments()
{
    MarketTestSite site;
    QVERIFY(site.isValid());
    MarketOptions options = optionsWithAccounts();
    options.currency_code = QStringLiteral("XPF");
    options.list_type_payment = QStringList{"paypal", "check"};
    QVERIFY(options.writeFile(sitePath(site)));
    UIMarketOptions dialog(nullptr);
    // isVisible() is true only when the parents are shown too, so without this call the warning
    // would count as hidden in both cases.
    dialog.show();
    auto *warning = namedChild<QLabel>(&dialog, "label_paypal_not_available_wit_currency");
    QVERIFY(warning->isVisible());
    QCOMPARE(warning->text(), QStringLiteral("Paypal Payment is not available for currency XPF"));
    // Unlike PagSeguro, PayPal stays ticked with a currency it cannot take: the user gets a
    // warning and decides. Unticking it removes the warning.
    QCOMPARE(MarketOptionsDialogDriver::payments(dialog)->checkedPayments(),
             (QStringList{"paypal", "check"}));
    MarketOptionsDialogDriver::payments(dialog)->setPaymentChecked(QStringLiteral("paypal"), false);
    QVERIFY(!warning->isVisible());
}

// The currency picked in the dialog counts as soon as it is picked, also when the payments
// change afterwards: the options receive it only when the dialog is applied.
void tst_MarketOptionsDialog::paypalWarningUsesTheChosenCurrency()
{
    MarketTestSite site;
    QVERIFY(site.isValid());
    MarketOptions options = optionsWithAccounts();
    options.currency_code = QStringLiteral("EUR");
    options.list_type_payment = QStringList{"check"};
    QVERIFY(options.writeFile(sitePath(site)));
    UIMarketOptions dialog(nullptr);
    dialog.show();
    auto *warning = namedChild<QLabel>(&dialog, "label_paypal_not_available_wit_currency");
    auto *currencies = namedChild<QComboBox>(&dialog, "cbUsedCurrency");
    TypePaymentListWidget *list = MarketOptionsDialogDriver::payments(dialog);
    // Setting the index from code does not emit activated(), which a user's choice does, so the
    // signal is sent by hand to reach slots connected to either one.
    const auto choose = [currencies](const QString &code) {
        const int index = currencies->findData(code);
        QVERIFY(index >= 0);
        currencies->setCurrentIndex(index);
        emit currencies->activated(index);
    };
    // PayPal is not ticked yet, so the unsupported currency alone gives no warning.
    choose(QStringLiteral("XPF"));
    QVERIFY(!warning->isVisible());
    // The loaded options still say EUR at this point. The warning can name XPF only if the
    // currency is taken from the combo box.
    list->setPaymentChecked(QStringLiteral("paypal"), true);
    QVERIFY(warning->isVisible());
    QCOMPARE(warning->text(), QStringLiteral("Paypal Payment is not available for currency XPF"));
    choose(QStringLiteral("EUR"));
    QVERIFY(!warning->isVisible());
    // Another change of the payments makes the dialog decide again, and it must still go by the
    // euro just chosen.
    list->setPaymentChecked(QStringLiteral("check"), false);
    QVERIFY(!warning->isVisible());
}

void tst_MarketOptionsDialog::orderWarningFollowsThePayments_data()
{
    QTest::addColumn<QStringList>("payments");
    QTest::addColumn<QString>("sellerAddress");
    QTest::addColumn<QString>("warning");
    const QString none = "No payment method is accepted: visitors can fill in the order form but "
                         "cannot pay.";
    const QString cheque = "Cheques are accepted but no seller address is given: the order page "
                           "cannot say where to send them.";
    // An empty warning column means that the label stays hidden. An address made of blanks counts
    // as missing, and a wire transfer needs no seller address.
    QTest::newRow("a new catalogue: no payment") << QStringList() << QString() << none;
    QTest::newRow("cheque without address") << QStringList{"check"} << "  " << cheque;
    QTest::newRow("cheque with address") << QStringList{"check"} << "1 Main St" << QString();
    QTest::newRow("wire transfer") << QStringList{"wire"} << QString() << QString();
}

// The user setting the shop up is told at once when a visitor could not complete an order.
void tst_MarketOptionsDialog::orderWarningFollowsThePayments()
{
    QFETCH(QStringList, payments);
    QFETCH(QString, sellerAddress);
    QFETCH(QString, warning);
    MarketTestSite site;
    QVERIFY(site.isValid());
    MarketOptions options = optionsWithAccounts();
    options.list_type_payment = payments;
    options.seller_address = sellerAddress;
    QVERIFY(options.writeFile(sitePath(site)));
    UIMarketOptions dialog(nullptr);
    // Shown for the same reason as in the PayPal tests: the label's visibility depends on its
    // parents.
    dialog.show();
    auto *shown = dialog.findChild<QLabel *>("lOrderWarning");
    QVERIFY(shown);
    QCOMPARE(shown->isVisible(), !warning.isEmpty());
    if (!warning.isEmpty())
        QCOMPARE(shown->text(), warning);
    // Ticking a method with what it needs takes the warning away.
    MarketOptionsDialogDriver::payments(dialog)->setPaymentChecked(QStringLiteral("check"), false);
    MarketOptionsDialogDriver::payments(dialog)->setPaymentChecked(QStringLiteral("paypal"), true);
    QVERIFY(!shown->isVisible());
}

void tst_MarketOptionsDialog::applyChecks_data()
{
    QTest::addColumn<QStringList>("accepted");
    QTest::addColumn<QString>("email");
    QTest::addColumn<bool>("promotions");
    QTest::addColumn<QString>("prefix");
    QTest::addColumn<QString>("message"); // empty: accepted
    QTest::addColumn<QString>("tab");
    QTest::addColumn<QString>("storedEmail");

    // An empty message column stands for a dialog that closes. With PayPal as the one accepted
    // method the notification address may be empty; a second method, or none at all, makes it
    // mandatory, as the next two rows show.
    QTest::newRow("paypal cart alone needs no address")
        << QStringList{"paypal"} << "" << false << "vq-"
        << ""
        << ""
        << "";
    QTest::newRow("paypal and cheque need the address")
        << QStringList{"paypal", "check"} << "" << false << "vq-"
        << "This field is mandatory and can't be empty."
        << "wGeneral"
        << "";
    QTest::newRow("no payment still needs the address")
        << QStringList{} << "" << false << "vq-"
        << "This field is mandatory and can't be empty."
        << "wGeneral"
        << "";
    // Two things are wrong here, the promotions and the missing address. Only the first may be
    // reported, which fixes the order of the checks.
    QTest::newRow("promotions with the paypal cart, before the address")
        << QStringList{"paypal", "check"} << "" << true << "vq-"
        << "Paypal..."
        << "wShipping"
        << "";
    // The blanks around the address are removed before it is stored, and the underscore in the
    // prefix is accepted.
    QTest::newRow("address stored trimmed")
        << QStringList{"check"} << " a@b.fr " << false << "shop_1"
        << ""
        << ""
        << "a@b.fr";
    // A prefix has 3 to 10 characters: "AB" is one too short and the eleven letters of the next
    // row are one too many, while "vq-" and the ten characters of the last row pass.
    QTest::newRow("two-character prefix") << QStringList{"check"} << "a@b.fr" << false << "AB"
                                          << "The command number prefix is not valid."
                                          << "wGeneral"
                                          << "";
    QTest::newRow("eleven-character prefix")
        << QStringList{"check"} << "a@b.fr" << false << "abcdefghijk"
        << "The command number prefix is not valid."
        << "wGeneral"
        << "";
    // "a b" has a valid length of three, so the blank alone is what makes it fail.
    QTest::newRow("prefix with a blank") << QStringList{"check"} << "a@b.fr" << false << "a b"
                                         << "The command number prefix is not valid."
                                         << "wGeneral"
                                         << "";
    // Exactly ten characters, mixing lower-case letters, digits, a dash and an underscore.
    QTest::newRow("ten-character prefix")
        << QStringList{"check"} << "a@b.fr" << false << "ab-_09zyxw"
        << ""
        << ""
        << "a@b.fr";
}

void tst_MarketOptionsDialog::applyChecks()
{
    QFETCH(QStringList, accepted);
    QFETCH(QString, email);
    QFETCH(bool, promotions);
    QFETCH(QString, prefix);
    QFETCH(QString, message);
    QFETCH(QString, tab);
    QFETCH(QString, storedEmail);

    MarketTestSite site;
    QVERIFY(site.isValid());
    QVERIFY(optionsWithAccounts().writeFile(sitePath(site)));
    // Taken before the dialog is built, so that a refused OK can be shown to leave the file byte
    // for byte as it was.
    const QByteArray before = MarketOptionsDialogDriver::sha1(sitePath(site));
    MarketDialogAnswers answers;
    UIMarketOptions dialog(nullptr);
    for (const QString &key : accepted)
        MarketOptionsDialogDriver::payments(dialog)->setPaymentChecked(key, true);
    namedChild<QLineEdit>(&dialog, "leEmailMarketNotification")->setText(email);
    namedChild<QGroupBox>(&dialog, "gb_promo_codes")->setChecked(promotions);
    namedChild<QLineEdit>(&dialog, "leCommandNumberPrefix")->setText(prefix);
    // A tab other than "General" shows which failures bring it back.
    namedChild<QTabWidget>(&dialog, "twPages")->setCurrentIndex(2);

    const bool closed = MarketOptionsDialogDriver::clickOk(dialog);
    if (message.isEmpty()) {
        QVERIFY(closed);
        QVERIFY(answers.messages.isEmpty());
        // An accepted dialog must reach two places: the file of the site and the options shared by
        // the program, which are checked with the prefix.
        const MarketOptions stored = MarketOptionsDialogDriver::readOptions(sitePath(site));
        QCOMPARE(stored.email_market_notification, storedEmail);
        QCOMPARE(stored.list_type_payment, accepted);
        QCOMPARE(stored.prefix_order_number, prefix);
        QCOMPARE(MarketOptions::options()->prefix_order_number, prefix);
        return;
    }
    QVERIFY(!closed);
    // Exactly one box: the checks stop at the first failure and do not pile up messages.
    QCOMPARE(answers.messages.size(), 1);
    // The expected text must equal one of the three recorded parts, title, text or informative
    // text. A piece of a longer text does not match.
    QVERIFY2(answers.messages.first().contains(message), qPrintable(answers.texts().join('|')));
    // The dialog was left on the third tab, so "wGeneral" proves that the failure switched tabs,
    // while "wShipping" belongs to the page that was already in front.
    QCOMPARE(MarketOptionsDialogDriver::currentTab(dialog), tab);
    QCOMPARE(MarketOptionsDialogDriver::sha1(sitePath(site)), before);
    // A refused dialog keeps what the user typed, even when that is the value it refused.
    QCOMPARE(namedChild<QLineEdit>(&dialog, "leCommandNumberPrefix")->text(), prefix);
}

// A whole dialog as a user fills it, stored byte for byte as expected.
void tst_MarketOptionsDialog::okWritesTheWholeDialog()
{
    MarketTestSite site;
    QVERIFY(site.isValid());
    MarketOptions options = optionsWithAccounts();
    // Starts at 0 so that the 1 expected at the end can only come from ticking the extra shipping
    // box.
    options.shipping_mode = 0;
    // The editor offers no default tax: a country has it from its stored options only.
    options.tva_type = QStringList{"IT=2"};
    QVERIFY(options.writeFile(sitePath(site)));

    // Read as amount and cost, these pairs are stored in one string, "0=5:100=2.5".
    const ProgressiveValuePairList shipping{{0, 5}, {100, 2.5}};
    double rate = 19.6;
    // The rate is captured by reference, so changing the variable further down changes the answer
    // of the next tax editor.
    MarketDialogAnswers answers([&](QWidget *modal) { answerEditors(modal, shipping, rate); },
                                QDialogButtonBox::Yes);
    UIMarketOptions dialog(nullptr);
    auto *currencies = namedChild<QComboBox>(&dialog, "cbUsedCurrency");
    currencies->setCurrentIndex(currencies->findData(QStringLiteral("USD")));
    MarketOptionsDialogDriver::payments(dialog)->setPaymentChecked(QStringLiteral("paypal"), true);
    MarketOptionsDialogDriver::payments(dialog)->setPaymentChecked(QStringLiteral("check"), true);
    // The blanks are there on purpose: the address has to be stored without them.
    namedChild<QLineEdit>(&dialog, "leEmailMarketNotification")->setText(" orders@shop.example ");
    namedChild<QLineEdit>(&dialog, "leCommandNumberPrefix")->setText("shop_1");

    // Germany, Switzerland and Italy join the shop's countries.
    auto *all = namedChild<QListWidget>(&dialog, "lwPCAll");
    MarketOptionsDialogDriver::select(all, {"DE", "CH", "IT"});
    namedChild<StylizedButton>(&dialog, "pbPCPreferredAdd")->click();
    // Three rows after adding three countries also shows that the list was empty before.
    QCOMPARE(
        MarketOptionsDialogDriver::codes(namedChild<QListWidget>(&dialog, "lwPCPreferred")).size(),
        3);

    // Ticked before the button is used: an unticked group box disables the widgets inside it, and
    // click() does nothing on a disabled button.
    namedChild<QGroupBox>(&dialog, "gbExtraShipping")->setChecked(true);
    auto *shippingCountries = namedChild<QListWidget>(&dialog, "lwShippingCountries");
    MarketOptionsDialogDriver::select(shippingCountries, {"FR", "DE"});
    namedChild<StylizedButton>(&dialog, "pbEditShipping")->click();

    auto *taxCountries = namedChild<QListWidget>(&dialog, "lwTVACountries");
    // France and Germany are edited together with 19.6 and Switzerland afterwards with 7.7. All
    // three get the same type, so the stored types form one group, "CH|DE|FR=1", and the rates
    // two, "CH=7.7" and "DE|FR=19.6". Italy is never edited and keeps its "IT=2".
    MarketOptionsDialogDriver::select(taxCountries, {"FR", "DE"});
    namedChild<StylizedButton>(&dialog, "pbEditTVA")->click();
    rate = 7.7;
    MarketOptionsDialogDriver::select(taxCountries, {"CH"});
    namedChild<StylizedButton>(&dialog, "pbEditTVA")->click();
    namedChild<QRadioButton>(&dialog, "rbTVAInPrice")->click();

    auto *optional = namedChild<QListWidget>(&dialog, "lwOptionalFormEntries");
    // The company field moves from the optional entries to the form. It has to be selected again
    // there, because the check box for mandatory fields acts on the selection of the second list.
    MarketOptionsDialogDriver::select(optional, {"company"});
    namedChild<StylizedButton>(&dialog, "pbFormEntryAdd")->click();
    auto *form = namedChild<QListWidget>(&dialog, "lwFormEntries");
    MarketOptionsDialogDriver::select(form, {"company"});
    namedChild<QCheckBox>(&dialog, "cbMandatoryFormEntry")->click();

    QVERIFY(MarketOptionsDialogDriver::clickOk(dialog));
    // Checked after OK, so a question or error box that was answered along the way fails the test
    // with its text.
    QVERIFY2(answers.messages.isEmpty(), qPrintable(answers.texts().join('|')));

    QFile written(sitePath(site));
    QVERIFY(written.open(QIODevice::ReadOnly));
    QFile expected(TestEnvironment::fixture("market/options_dialog_expected.xml"));
    QVERIFY(expected.open(QIODevice::ReadOnly));
    // Compares bytes and not parsed values, so a change in the order, spacing or encoding of the
    // file is noticed too. A deliberate change of the format needs a new fixture.
    QCOMPARE(written.readAll(), expected.readAll());
    // The exit code is 0 for well-formed XML. The tool must be installed: when it cannot be
    // started the result is negative and the test fails.
    QCOMPARE(QProcess::execute(QStringLiteral("xmllint"), {"--noout", sitePath(site)}), 0);
    // The mask covers the owner, user, group and other digits of Qt's permission flags. Equality
    // therefore means read and write for the owner, no execute bit, and no access for group or
    // others.
    QCOMPARE(QFileInfo(sitePath(site)).permissions() & 0x7777,
             QFile::ReadOwner | QFile::WriteOwner | QFile::ReadUser | QFile::WriteUser);

    const MarketOptions *shared = MarketOptions::options();
    QCOMPARE(shared->currency_code, QStringLiteral("USD"));
    // PayPal was ticked first but comes second: the stored order is that of the rows, not that of
    // the ticks.
    QCOMPARE(shared->list_type_payment, (QStringList{"check", "paypal"}));
    // The countries were chosen as FR and DE, yet the key is "DE|FR", with the codes sorted.
    QCOMPARE(shared->shipping_extra_countries, QStringList{"DE|FR=0=5:100=2.5"});
    QCOMPARE(shared->tva_type, (QStringList{"CH|DE|FR=1", "IT=2"}));
    QCOMPARE(shared->tva, (QStringList{"CH=7.7", "DE|FR=19.6"}));
    QCOMPARE(shared->shipping_mode, 1);
    QCOMPARE(shared->list_mandatory_form_fields,
             (QStringList{"firstname", "lastname", "company", "address", "email"}));
}

void tst_MarketOptionsDialog::unwritableFilesAreReported()
{
    MarketTestSite site;
    QVERIFY(site.isValid());
    // A folder under the file's name makes opening it for writing fail whatever rights the user
    // has, which removing write permission would not do for an administrator.
    QVERIFY(QDir().mkpath(sitePath(site)));
    QVERIFY(QDir().mkpath(UIMarketOptions::defaultsFilePath()));
    MarketDialogAnswers answers;
    UIMarketOptions dialog(nullptr);
    // The folder in place of the site's file cannot be read either: the dialog says so first.
    QCOMPARE(answers.messages.size(), 1);
    // The message about reading is dropped, so that the counts below concern writing.
    answers.messages.clear();
    // With a valid address and prefix the checks pass, and the refusal can only come from the
    // write.
    namedChild<QLineEdit>(&dialog, "leEmailMarketNotification")->setText("a@b.fr");
    namedChild<QLineEdit>(&dialog, "leCommandNumberPrefix")->setText("kept_1");
    // A copy and not a reference, otherwise the comparison after the failed OK would compare the
    // shared options with themselves.
    const MarketOptions shared = *MarketOptions::options();

    QVERIFY(!MarketOptionsDialogDriver::clickOk(dialog));
    QCOMPARE(answers.messages.size(), 1);
    // The text names the file in the platform's notation, and the informative text gives some
    // reason.
    QVERIFY(answers.messages.first().at(1).contains(QDir::toNativeSeparators(sitePath(site))));
    QVERIFY(!answers.messages.first().at(2).isEmpty());
    QCOMPARE(namedChild<QLineEdit>(&dialog, "leCommandNumberPrefix")->text(),
             QStringLiteral("kept_1"));
    // A failed write must not reach the options the rest of the program uses.
    QCOMPARE(MarketOptions::options()->prefix_order_number, shared.prefix_order_number);

    namedChild<QPushButton>(&dialog, "pbSaveDefault")->click();
    QCOMPARE(answers.messages.size(), 2);
    QVERIFY(answers.messages.last().at(1).contains(
        QDir::toNativeSeparators(UIMarketOptions::defaultsFilePath())));
    // Nothing was saved, so there is nothing to load. The folder now in that place must not be
    // mistaken for a settings file.
    QVERIFY(!namedChild<QPushButton>(&dialog, "pbLoadDefault")->isEnabled());
    QVERIFY(QDir(UIMarketOptions::defaultsFilePath()).removeRecursively());
}

void tst_MarketOptionsDialog::defaultsRoundTrip()
{
    MarketTestSite site;
    QVERIFY(site.isValid());
    MarketOptions options = optionsWithAccounts();
    options.currency_code = QStringLiteral("BRL");
    options.list_type_payment = QStringList{"pagseguro"};
    options.pagseguro_email = QStringLiteral("seller@shop.example");
    options.pagseguro_security_token.setValue(QStringLiteral("TOKEN-4711-SECRET"));
    options.email_market_notification = QStringLiteral("orders@shop.example");
    QVERIFY(options.writeFile(sitePath(site)));

    MarketDialogAnswers answers;
    UIMarketOptions dialog(nullptr);
    auto *load = namedChild<QPushButton>(&dialog, "pbLoadDefault");
    // init() has removed the defaults, so loading them is not offered until the save below
    // succeeds.
    QVERIFY(!load->isEnabled());
    namedChild<QPushButton>(&dialog, "pbSaveDefault")->click();
    QCOMPARE(answers.texts(), QStringList{"You succesfully save your default settings."});
    QVERIFY(load->isEnabled());
    // Saving defaults is not OK: the dialog stays open and unaccepted.
    QVERIFY(dialog.result() != QDialog::Accepted);

    const QString defaults = UIMarketOptions::defaultsFilePath();
    // The defaults carry account data as well and get the same owner-only permissions as the
    // site's file.
    QCOMPARE(QFileInfo(defaults).permissions() & 0x7777,
             QFile::ReadOwner | QFile::WriteOwner | QFile::ReadUser | QFile::WriteUser);
    QFile file(defaults);
    QVERIFY(file.open(QIODevice::ReadOnly));
    const QByteArray bytes = file.readAll();
    // The token must not appear as plain text in the file and its element must be marked as
    // encrypted; reading the file back then has to give the original value.
    QVERIFY(!bytes.contains("TOKEN-4711-SECRET"));
    QVERIFY(bytes.contains("encrypted=\"true\""));
    QCOMPARE(MarketOptionsDialogDriver::readOptions(defaults).pagseguro_security_token.value(),
             QStringLiteral("TOKEN-4711-SECRET"));

    auto *prefix = namedChild<QLineEdit>(&dialog, "leCommandNumberPrefix");
    prefix->setText("changed");
    auto *currencies = namedChild<QComboBox>(&dialog, "cbUsedCurrency");
    // Choosing the euro also unticks PagSeguro. Loading therefore has to restore the currency and
    // the tick, and a tick set while the euro still applied would be lost.
    currencies->setCurrentIndex(currencies->findData(QStringLiteral("EUR")));
    load->click();
    QCOMPARE(prefix->text(), QStringLiteral("vq-"));
    QCOMPARE(currencies->currentData().toString(), QStringLiteral("BRL"));
    QCOMPARE(MarketOptionsDialogDriver::payments(dialog)->checkedPayments(),
             QStringList{"pagseguro"});

    // A later dialog finds the defaults at once.
    UIMarketOptions later(nullptr);
    QVERIFY(namedChild<QPushButton>(&later, "pbLoadDefault")->isEnabled());
}

void tst_MarketOptionsDialog::missingDefaultsAreReported()
{
    MarketTestSite site;
    QVERIFY(site.isValid());
    MarketDialogAnswers answers;
    UIMarketOptions dialog(nullptr);
    auto *prefix = namedChild<QLineEdit>(&dialog, "leCommandNumberPrefix");
    prefix->setText("mine");
    // Called directly, because the button is disabled while no defaults exist. The call reports
    // the missing file, returns false and leaves the fields as the user filled them.
    QVERIFY(!dialog.loadOptions(UIMarketOptions::defaultsFilePath()));
    QCOMPARE(answers.messages.size(), 1);
    QCOMPARE(answers.messages.first().at(0), QStringLiteral("No default options..."));
    QCOMPARE(answers.messages.first().at(1),
             QStringLiteral("It seem you never save some default options."));
    QCOMPARE(prefix->text(), QStringLiteral("mine"));
}

void tst_MarketOptionsDialog::damagedSiteFileIsNamed()
{
    MarketTestSite site;
    QVERIFY(site.isValid());
    QFile damaged(sitePath(site));
    QVERIFY(damaged.open(QIODevice::WriteOnly));
    // The text breaks off inside a tag, so it cannot be parsed. It is closed before the dialog is
    // built, which writes the buffered bytes to disk.
    damaged.write("<MarketOptions><prefix_order_number val=\"lost\"");
    damaged.close();
    MarketDialogAnswers answers;
    UIMarketOptions dialog(nullptr);
    QCOMPARE(answers.messages.size(), 1);
    const QString informative = answers.messages.first().at(2);
    // The message has to mention a name containing "$corrupted_", and the field shows the default
    // prefix, not the one from the broken text.
    QVERIFY2(informative.contains(QStringLiteral("$corrupted_")), qPrintable(informative));
    QCOMPARE(namedChild<QLineEdit>(&dialog, "leCommandNumberPrefix")->text(),
             QStringLiteral("vq-"));
}

void tst_MarketOptionsDialog::unknownTaxModeIsKept()
{
    MarketTestSite site;
    QVERIFY(site.isValid());
    MarketOptions options = optionsWithAccounts();
    // The value 7 matches none of the three radio buttons, so none is checked. OK then has no
    // choice to store and must keep the 7 instead of replacing it with one of the known modes.
    options.global_tva_type = 7;
    options.email_market_notification = QStringLiteral("orders@shop.example");
    QVERIFY(options.writeFile(sitePath(site)));
    UIMarketOptions dialog(nullptr);
    for (const char *name : {"rbNoTVA", "rbTVAInPrice", "rbTVAInFinalPrice"})
        QVERIFY(!namedChild<QRadioButton>(&dialog, name)->isChecked());
    QVERIFY(MarketOptionsDialogDriver::clickOk(dialog));
    QCOMPARE(MarketOptionsDialogDriver::readOptions(sitePath(site)).global_tva_type, 7);
}

void tst_MarketOptionsDialog::attachedFilesFillTheFirstSlots()
{
    MarketTestSite site;
    QVERIFY(site.isValid());
    MarketOptions options = optionsWithAccounts();
    options.email_market_notification = QStringLiteral("orders@shop.example");
    // Slots 0, 2 and 4 are filled and 1 and 3 left empty. After an OK without any change the files
    // sit in slots 0, 1 and 2, in the same order, and the last two of the five are empty.
    options.custom_payment_form_script_attached_files[0] = MarketTestSite::fileLink("a.txt");
    options.custom_payment_form_script_attached_files[2] = MarketTestSite::fileLink("b.txt");
    options.custom_payment_form_script_attached_files[4] = MarketTestSite::fileLink("c.txt");
    QVERIFY(options.writeFile(sitePath(site)));
    UIMarketOptions dialog(nullptr);
    QVERIFY(MarketOptionsDialogDriver::clickOk(dialog));
    const MarketOptions stored = MarketOptionsDialogDriver::readOptions(sitePath(site));
    QStringList urls;
    for (const HyperLink &link : stored.custom_payment_form_script_attached_files)
        urls.append(link.isDefined() ? link.getUrl() : QString());
    QCOMPARE(urls, (QStringList{"a.txt", "b.txt", "c.txt", "", ""}));
}

void tst_MarketOptionsDialog::plainSettingsShownAndStored()
{
    MarketTestSite site;
    QVERIFY(site.isValid());
    MarketOptions options = optionsWithAccounts();
    // Each of the four settings is shown from the file first and then switched to another value,
    // so a widget that is not loaded and one that is not stored both fail the test.
    options.currency_decimal_symbol = QStringLiteral(",");
    options.weight_type = 1;
    options.order_can_be_pick_up_in_store = true;
    options.send_copy_email_to_buyer = true;
    QVERIFY(options.writeFile(sitePath(site)));
    UIMarketOptions dialog(nullptr);
    auto *decimal = namedChild<QComboBox>(&dialog, "cbCurrencyDecimalSymbol");
    auto *weight = namedChild<QComboBox>(&dialog, "cbWeightType");
    auto *pickUp = namedChild<QCheckBox>(&dialog, "cb_pick_up_in_store");
    auto *copy = namedChild<QCheckBox>(&dialog, "cbCopyToBuyer");
    QCOMPARE(decimal->currentData().toString(), QStringLiteral(","));
    QCOMPARE(weight->currentData().toInt(), 1);
    QVERIFY(pickUp->isChecked());
    QVERIFY(copy->isChecked());

    decimal->setCurrentIndex(decimal->findData(QStringLiteral(".")));
    // Looked up by the stored value and not by position, so the order of the entries may change.
    weight->setCurrentIndex(weight->findData(0));
    pickUp->setChecked(false);
    copy->setChecked(false);
    MarketDialogAnswers answers;
    QVERIFY(MarketOptionsDialogDriver::clickOk(dialog));
    QVERIFY2(answers.messages.isEmpty(), qPrintable(answers.texts().join('|')));
    const MarketOptions stored = MarketOptionsDialogDriver::readOptions(sitePath(site));
    QCOMPARE(stored.currency_decimal_symbol, QStringLiteral("."));
    QCOMPARE(stored.weight_type, 0);
    QVERIFY(!stored.order_can_be_pick_up_in_store);
    QVERIFY(!stored.send_copy_email_to_buyer);
}

// The sale condition link, the promotional codes and the custom payment form are edited in
// dialogs of their own; what they give back is stored by OK.
void tst_MarketOptionsDialog::linkCodesAndFormReachTheOptions()
{
    MarketTestSite site;
    QVERIFY(site.isValid());
    QVERIFY(optionsWithAccounts().writeFile(sitePath(site)));
    HyperLink conditions = MarketTestSite::fileLink(QStringLiteral("conditions.pdf"));
    QList<int> linkOptions;
    QStringList codes;
    // The dialogs are told apart by their type, and each answer finishes with accept(). The
    // variables outside record what each dialog offered or produced, for the checks after the
    // clicks.
    MarketDialogAnswers answers([&](QWidget *modal) {
        if (auto *links = qobject_cast<TlvxLinkDialog *>(modal)) {
            linkOptions.append(links->linkWidget()->options());
            links->onValueChanged(conditions);
            links->accept();
        } else if (auto *promotions = qobject_cast<UIPromotionalCodesOptions *>(modal)) {
            namedChild<StylizedButton>(promotions, "pbAddCode")->click();
            // Read after a code has been added and before the dialog closes; the same list must
            // come back from the stored file.
            codes = promotions->codes();
            promotions->accept();
        } else if (auto *form = qobject_cast<UIMarketPaymentFormEditor *>(modal)) {
            QCOMPARE(form->windowTitle(), QStringLiteral("Edit payment form"));
            // The code editor opens over the form editor, whose answer is still running.
            ModalAnswerer codeAnswer([](QWidget *over) {
                if (auto *code = qobject_cast<UIMarketPaymentFormScriptEditor *>(over)) {
                    namedChild<QPlainTextEdit>(code, "pteScript")
                        ->setPlainText("<form>shop</form>");
                    code->accept();
                }
            });
            // The answerer for the code editor has to exist before this click, which does not
            // return until that editor is closed. Accepting the form editor afterwards passes the
            // edited script on.
            namedChild<QPushButton>(form, "pbEditPaymentFormScript")->click();
            form->accept();
        }
    });
    UIMarketOptions dialog(nullptr);
    namedChild<QPushButton>(&dialog, "pbEditSaleConditionLink")->click();
    QCOMPARE(linkOptions, QList<int>{45});
    // The label shows the new link at once, before OK stores it.
    QVERIFY(namedChild<QLabel>(&dialog, "lSaleConditionLinkInfos")
                ->text()
                .contains(QLatin1String("conditions.pdf")));
    // The box is ticked before its button is pressed, as with the extra shipping, and its state is
    // itself one of the settings checked below. The custom payment form follows the same order.
    namedChild<QGroupBox>(&dialog, "gb_promo_codes")->setChecked(true);
    namedChild<QPushButton>(&dialog, "sbPromotionOptions")->click();
    QCOMPARE(codes.size(), 1);
    namedChild<QGroupBox>(&dialog, "gbUseCustomPaymentForm")->setChecked(true);
    namedChild<QPushButton>(&dialog, "pbEditCustomPaymentForm")->click();
    QVERIFY(MarketOptionsDialogDriver::clickOk(dialog));
    QVERIFY2(answers.messages.isEmpty(), qPrintable(answers.texts().join('|')));

    const MarketOptions stored = MarketOptionsDialogDriver::readOptions(sitePath(site));
    QCOMPARE(stored.link_sale_condition.getUrl(), conditions.getUrl());
    QVERIFY(stored.use_promo_codes);
    QCOMPARE(stored.list_promotional_codes, codes);
    QVERIFY(stored.use_custom_payment_form_script);
    QCOMPARE(stored.custom_ayment_form_script, QStringLiteral("<form>shop</form>"));
}

SETTINGS_TEST_MAIN(tst_MarketOptionsDialog)
#include "tst_MarketOptionsDialog.moc"
