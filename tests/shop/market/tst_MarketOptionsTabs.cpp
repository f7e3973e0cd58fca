/*
 * Drives the market options dialog the way a user would. Most tests write a MarketOptions file
 * into a fresh MarketTestSite, build UIMarketOptions, click through its named child widgets, press
 * OK and compare the strings read back from the same file. The dialog is handed only a null
 * pointer, so the settings file has to be in place before it is constructed. The ExtraShippingText
 * tests skip the dialog and check the text format directly, in both directions. Where a click
 * opens a modal window, a MarketDialogAnswers object created beforehand replies to it.
 */
#include "MarketDialogAnswers.h"
#include "MarketOptionsDialogDriver.h"
#include "MarketTestSite.h"
#include "SettingsSandbox.h"
#include "ShippedTranslations.h"

#include "core/language/LanguageManager.h"
#include "editor/ProgressiveValuesEditor.h"
#include "shop/market/ExtraShippingText.h"
#include "shop/market/UIExtraShippingEdit.h"
#include "shop/market/UITVAOptions.h"
#include "widgets/StylizedButton.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QDoubleSpinBox>
#include <QGroupBox>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <QTemporaryDir>
#include <QTest>

using RateMap = QMap<QString, ProgressiveValuePairList>;

namespace {

// Used both to seed the file and to read it after OK, so the two ends of a round trip look at the
// same place.
QString tabsSitePath(const MarketTestSite &site)
{
    return MarketOptions::settingsFilePath(site.project());
}

// Options that OK stores without asking anything.
MarketOptions storableOptions()
{
    // The currency code is also what puts the euro sign into the shipping list texts that the
    // tests expect.
    MarketOptions options;
    options.currency_code = QStringLiteral("EUR");
    options.email_market_notification = QStringLiteral("orders@shop.example");
    return options;
}

// Resolves the name in the current language, so expected texts follow the active language instead
// of being fixed to English.
QString country(const char *code)
{
    return LanguageManager::countryName(QLatin1String(code), LanguageManager::currentLanguage());
}

} // namespace

// Qt Test runs each private slot as a test, and a slot ending in _data supplies the rows for the
// slot it is named after, so such a pair has to be renamed together.
class tst_MarketOptionsTabs : public QObject
{
    Q_OBJECT

private slots:
    void extraShippingWritten_data();
    void extraShippingWritten();
    void extraShippingRead();
    void shippingCountryList();
    void mixedShippingSelectionAsks();
    void shippingModeZeroIsStoredAsPrice();
    void taxesListedAndWritten();
    void defaultTaxOpensTheEditorUnchosen();
    void mixedTaxSelectionAsks_data();
    void mixedTaxSelectionAsks();
    void countriesAndDefaultCountry();
    void formFields();
    void shippedFieldNames_data();
    void shippedFieldNames();
};

void tst_MarketOptionsTabs::extraShippingWritten_data()
{
    QTest::addColumn<RateMap>("rates");
    QTest::addColumn<QStringList>("entries");
    // Both countries have the same points, so they share one entry: codes joined by bars in
    // ascending order, then each threshold=amount point, with colons between points.
    QTest::newRow("one group, codes ascending")
        << RateMap{{"FR", {{0, 5}, {100, 2.5}}}, {"DE", {{0, 5}, {100, 2.5}}}}
        << QStringList{"DE|FR=0=5:100=2.5"};
    // France's list is the beginning of Italy's, yet not equal to it, so the two are not merged
    // and the shorter one is written first.
    QTest::newRow("a list beginning a longer one first")
        << RateMap{{"IT", {{0, 5}, {100, 2}}}, {"FR", {{0, 5}}}}
        << QStringList{"FR=0=5", "IT=0=5:100=2"};
    // Equal thresholds with different amounts stay separate entries, 5 ahead of 8.
    QTest::newRow("amounts decide when thresholds are equal")
        << RateMap{{"FR", {{0, 8}}}, {"DE", {{0, 5}}}} << QStringList{"DE=0=5", "FR=0=8"};
    QTest::newRow("no rates, no entry")
        << RateMap{{"FR", {}}, {"DE", {{0, 5}}}} << QStringList{"DE=0=5"};
    // The usual six significant digits would turn 1234567.89 into 1.23457e+06 and 99999.99 into
    // 100000, so this row fails if the amounts are formatted with default precision.
    QTest::newRow("every digit kept")
        << RateMap{{"FR", {{1234567.89, 99999.99}}}} << QStringList{"FR=1234567.89=99999.99"};
}

void tst_MarketOptionsTabs::extraShippingWritten()
{
    QFETCH(RateMap, rates);
    QFETCH(QStringList, entries);
    QCOMPARE(ExtraShippingText::write(rates), entries);
    // Writing drops a country whose list is empty, so reading back cannot restore it. The round
    // trip is therefore compared with the input minus such countries: {FR: none, DE: 0=5} comes
    // back as DE alone.
    RateMap withoutEmpty;
    for (auto it = rates.cbegin(); it != rates.cend(); ++it) {
        if (!it.value().isEmpty())
            withoutEmpty.insert(it.key(), it.value());
    }
    QCOMPARE(ExtraShippingText::read(entries), withoutEmpty);
}

void tst_MarketOptionsTabs::extraShippingRead()
{
    // Each entry covers one rule of the reader. The second one names FR again and replaces its 5
    // with 8, IT has no points at all, and the last one has empty codes around ES and empty points
    // around 100=2.
    const RateMap rates
        = ExtraShippingText::read({"FR=0=5", "DE|FR=0=8", "IT", "|ES||=0=5::100=2:"});
    QCOMPARE(rates.value("FR"), (ProgressiveValuePairList{{0, 8}}));
    QCOMPARE(rates.value("DE"), (ProgressiveValuePairList{{0, 8}}));
    // A country without points is read as a single zero rate from threshold 0, not as an empty
    // list.
    QCOMPARE(rates.value("IT"), (ProgressiveValuePairList{{0, 0}}));
    QCOMPARE(rates.value("ES"), (ProgressiveValuePairList{{0, 5}, {100, 2}}));
    // FR, DE, IT and ES only: the empty codes between the bars must not create an entry under an
    // empty key.
    QCOMPARE(rates.size(), 4);
}

void tst_MarketOptionsTabs::shippingCountryList()
{
    MarketTestSite site;
    QVERIFY(site.isValid());
    MarketOptions options = storableOptions();
    // Mode 1 works on the price rates and mode 2 on the weight rates. Both lists are filled below
    // so that switching modes has something to show.
    options.shipping_mode = 1;
    options.use_extra_shipping = true;
    // Two points are spelled out in the list, three are shortened to (*), and the large threshold
    // must appear with its decimals intact.
    options.shipping_extra_countries
        = QStringList{"FR=0=5:100=2.5", "US=0=1:10=2:20=3", "CA=99999.99=1"};
    options.shipping_extra_weight_countries = QStringList{"FR=2=8"};
    QVERIFY(options.writeFile(tabsSitePath(site)));
    UIMarketOptions dialog(nullptr);
    auto *list = namedChild<QListWidget>(&dialog, "lwShippingCountries");
    QStringList expected{country("FR") + QStringLiteral(" (>0 € = 5 € ; >100 € = 2.5 €)"),
                         country("US") + QStringLiteral(" (*)"),
                         country("CA") + QStringLiteral(" (>99999.99 € = 1 €)")};
    // List comparison depends on order, and the order of the translated names is not known when
    // the expected texts are written down, so they are sorted first.
    expected.sort();
    QCOMPARE(MarketOptionsDialogDriver::texts(list), expected);

    // The same list widget now shows the weight rates.
    namedChild<QRadioButton>(&dialog, "rbShippingWeight")->click();
    QVERIFY(MarketOptionsDialogDriver::texts(list).contains(country("FR")
                                                            + QStringLiteral(" (>2 Kg = 8 €)")));
    // contains() matches whole strings, so this proves that the US row is the bare name: it has
    // price rates but no weight rates.
    QVERIFY(MarketOptionsDialogDriver::texts(list).contains(country("US")));

    // Another weight unit or currency relabels the points without changing them.
    auto *unit = namedChild<QComboBox>(&dialog, "cbWeightType");
    // The unit is looked up by its stored value, not by its row, and the same 1 is expected in
    // weight_type after OK.
    unit->setCurrentIndex(unit->findData(1));
    QVERIFY(MarketOptionsDialogDriver::texts(list).contains(country("FR")
                                                            + QStringLiteral(" (>2 Lb = 8 €)")));
    auto *currencies = namedChild<QComboBox>(&dialog, "cbUsedCurrency");
    currencies->setCurrentIndex(currencies->findData(QStringLiteral("USD")));
    QVERIFY(MarketOptionsDialogDriver::texts(list).contains(country("FR")
                                                            + QStringLiteral(" (>2 Lb = 8 $)")));
    QVERIFY(MarketOptionsDialogDriver::clickOk(dialog));
    const MarketOptions stored = MarketOptionsDialogDriver::readOptions(tabsSitePath(site));
    QCOMPARE(stored.shipping_mode, 2);
    QCOMPARE(stored.weight_type, 1);
    // The point is still 2=8 after the change to Lb and USD, so no conversion took place.
    QCOMPARE(stored.shipping_extra_weight_countries, QStringList{"FR=2=8"});
    // The price rates have to survive although weight mode is active. Sorting makes the check
    // about which entries are stored, not about their order.
    QStringList priced = stored.shipping_extra_countries;
    priced.sort();
    QCOMPARE(priced, (QStringList{"CA=99999.99=1", "FR=0=5:100=2.5", "US=0=1:10=2:20=3"}));
}

void tst_MarketOptionsTabs::mixedShippingSelectionAsks()
{
    MarketTestSite site;
    QVERIFY(site.isValid());
    MarketOptions options = storableOptions();
    options.shipping_mode = 1;
    options.use_extra_shipping = true;
    options.shipping_extra_countries = QStringList{"FR=0=5"};
    QVERIFY(options.writeFile(tabsSitePath(site)));

    // No has to come first. It leaves FR=0=5 in the file, so the second pass starts from the same
    // state; after Yes both countries would share one rate and there would be no difference left
    // to ask about.
    for (const auto answer : {QDialogButtonBox::No, QDialogButtonBox::Yes}) {
        // A value that the stored rates cannot produce, so finding it unchanged later means that
        // the rate editor never opened.
        ProgressiveValuePairList shown{{-1, -1}};
        MarketDialogAnswers answers(
            [&shown](QWidget *modal) {
                if (auto *edit = qobject_cast<UIExtraShippingEdit *>(modal)) {
                    shown = edit->values();
                    edit->accept();
                }
            },
            answer);
        UIMarketOptions dialog(nullptr);
        auto *list = namedChild<QListWidget>(&dialog, "lwShippingCountries");
        MarketOptionsDialogDriver::select(list, {"FR", "CA"});
        // France comes first in the selection, so its rates are the reference.
        list->item(MarketOptionsDialogDriver::codes(list).indexOf("CA"))->setSelected(false);
        // Deselecting and reselecting Canada makes it the latest addition to the selection, behind
        // France, wherever the two rows stand in the list.
        list->item(MarketOptionsDialogDriver::codes(list).indexOf("CA"))->setSelected(true);
        namedChild<StylizedButton>(&dialog, "pbEditShipping")->click();
        // The question comes exactly once, whichever answer is given.
        QCOMPARE(answers.messages.size(), 1);
        QCOMPARE(answers.messages.first().at(0), QStringLiteral("Need Confirmation..."));
        QVERIFY(MarketOptionsDialogDriver::clickOk(dialog));
        const QStringList stored
            = MarketOptionsDialogDriver::readOptions(tabsSitePath(site)).shipping_extra_countries;
        if (answer == QDialogButtonBox::No) {
            QCOMPARE(shown, (ProgressiveValuePairList{{-1, -1}}));
            QCOMPARE(stored, QStringList{"FR=0=5"});
        } else {
            // The editor opened with France's rate and was accepted unchanged, which gives Canada
            // the same points; equal rates then collapse into one entry.
            QCOMPARE(shown, (ProgressiveValuePairList{{0, 5}}));
            QCOMPARE(stored, QStringList{"CA|FR=0=5"});
        }
    }
}

void tst_MarketOptionsTabs::shippingModeZeroIsStoredAsPrice()
{
    MarketTestSite site;
    QVERIFY(site.isValid());
    MarketOptions options = storableOptions();
    // Zero matches neither the price mode (1) nor the weight mode (2). The dialog falls back to
    // price, and OK writes that choice out as 1.
    options.shipping_mode = 0;
    // The thresholds are out of order on purpose: the editor has to return them ascending, and OK
    // has to store them that way.
    options.shipping_price = QStringList{"100=2", "0=5"};
    options.shipping_weight = QStringList{"1.5=3"};
    QVERIFY(options.writeFile(tabsSitePath(site)));
    UIMarketOptions dialog(nullptr);
    QVERIFY(namedChild<QRadioButton>(&dialog, "rbShippingPrice")->isChecked());
    QCOMPARE(namedChild<ProgressiveValuesEditor>(&dialog, "pveShippingPrice")->values(),
             (ProgressiveValuePairList{{0, 5}, {100, 2}}));
    QVERIFY(MarketOptionsDialogDriver::clickOk(dialog));
    const MarketOptions stored = MarketOptionsDialogDriver::readOptions(tabsSitePath(site));
    QCOMPARE(stored.shipping_mode, 1);
    QCOMPARE(stored.shipping_price, (QStringList{"0=5", "100=2"}));
    // The weight points are kept even though price is the active mode.
    QCOMPARE(stored.shipping_weight, QStringList{"1.5=3"});
}

void tst_MarketOptionsTabs::taxesListedAndWritten()
{
    MarketTestSite site;
    QVERIFY(site.isValid());
    MarketOptions options = storableOptions();
    options.global_tva_type = 2;
    options.preferred_countries = QStringList{"DE", "IT", "CH"};
    // Kind 1 means the country has its own rate in tva, kind 2 means the default tax. ES has a
    // kind and a rate but is in no country list, and GB below has a rate but no kind.
    options.tva_type = QStringList{"FR|DE=1", "IT=2", "ES=1"};
    options.tva = QStringList{"FR|DE=19.6", "ES=21", "GB=20"};
    QVERIFY(options.writeFile(tabsSitePath(site)));
    UIMarketOptions dialog(nullptr);
    QVERIFY(namedChild<QRadioButton>(&dialog, "rbTVAInFinalPrice")->isChecked());
    const QStringList shown
        = MarketOptionsDialogDriver::texts(namedChild<QListWidget>(&dialog, "lwTVACountries"));
    QVERIFY(shown.contains(country("FR") + QStringLiteral(" (19.6%)")));
    QVERIFY(shown.contains(country("DE") + QStringLiteral(" (19.6%)")));
    QVERIFY(shown.contains(country("IT") + QStringLiteral(" (Default Taxe)")));
    // Switzerland has no tax entry, so its row is the name alone.
    QVERIFY(shown.contains(country("CH")));
    // The three preferred countries plus FR, US and CA, which a dialog shows as priority countries
    // when none are set.
    QCOMPARE(shown.size(), 6);
    QVERIFY(MarketOptionsDialogDriver::clickOk(dialog));
    // Spain left the lists but keeps its tax; a rate without its kind goes.
    const MarketOptions stored = MarketOptionsDialogDriver::readOptions(tabsSitePath(site));
    // Kinds and rates are grouped separately: ES joins DE and FR because all three have kind 1,
    // but keeps its own rate entry because 21 differs from 19.6.
    QCOMPARE(stored.tva_type, (QStringList{"DE|ES|FR=1", "IT=2"}));
    QCOMPARE(stored.tva, (QStringList{"DE|FR=19.6", "ES=21"}));
    QCOMPARE(stored.global_tva_type, 2);
}

void tst_MarketOptionsTabs::defaultTaxOpensTheEditorUnchosen()
{
    MarketTestSite site;
    QVERIFY(site.isValid());
    MarketOptions options = storableOptions();
    options.tva_type = QStringList{"FR=2"};
    QVERIFY(options.writeFile(tabsSitePath(site)));
    // Receives the number of selected kinds, not a row index, so 0 means nothing is chosen. The
    // starting values of all three variables differ from the expected ones, so the checks fail if
    // the editor never opens.
    int row = -2;
    double shownRate = -2;
    bool rateEnabled = true;
    MarketDialogAnswers answers([&](QWidget *modal) {
        if (auto *edit = qobject_cast<UITVAOptions *>(modal)) {
            row = namedChild<QListWidget>(edit, "lwTypes")->selectedItems().size();
            shownRate = namedChild<QDoubleSpinBox>(edit, "dsbPersoTVA")->value();
            rateEnabled = namedChild<QWidget>(edit, "wTVA")->isEnabled();
            // Accepting without choosing a kind must leave the country on the default tax, which
            // the last comparison confirms as FR=2.
            edit->accept();
        }
    });
    UIMarketOptions dialog(nullptr);
    auto *list = namedChild<QListWidget>(&dialog, "lwTVACountries");
    MarketOptionsDialogDriver::select(list, {"FR"});
    namedChild<StylizedButton>(&dialog, "pbEditTVA")->click();
    QCOMPARE(row, 0);
    QCOMPARE(shownRate, 0.0);
    QVERIFY(!rateEnabled);
    QVERIFY(MarketOptionsDialogDriver::clickOk(dialog));
    QCOMPARE(MarketOptionsDialogDriver::readOptions(tabsSitePath(site)).tva_type,
             QStringList{"FR=2"});
}

void tst_MarketOptionsTabs::mixedTaxSelectionAsks_data()
{
    QTest::addColumn<int>("answer");
    // The row picked in the tax editor: 0 removes the tax, 1 gives the countries their own rate.
    QTest::addColumn<int>("kindRow");
    QTest::addColumn<QStringList>("types");
    QTest::addColumn<QStringList>("rates");
    // The editor stays closed here, so kindRow has no effect. Both countries already have kind 1
    // and share an entry, while their rates stay apart.
    QTest::newRow("no keeps both") << int(QDialogButtonBox::No) << 1 << QStringList{"FR|US=1"}
                                   << QStringList{"FR=19.6", "US=20"};
    QTest::newRow("yes gives both the rate")
        << int(QDialogButtonBox::Yes) << 1 << QStringList{"FR|US=1"} << QStringList{"FR|US=5"};
    // The rate is set to 5 in this case too, but without a kind neither list keeps an entry.
    QTest::newRow("yes and no tax drops both")
        << int(QDialogButtonBox::Yes) << 0 << QStringList() << QStringList();
}

void tst_MarketOptionsTabs::mixedTaxSelectionAsks()
{
    QFETCH(int, answer);
    QFETCH(int, kindRow);
    MarketTestSite site;
    QVERIFY(site.isValid());
    MarketOptions options = storableOptions();
    options.tva_type = QStringList{"FR=1", "US=1"};
    options.tva = QStringList{"FR=19.6", "US=20"};
    QVERIFY(options.writeFile(tabsSitePath(site)));
    bool opened = false;
    MarketDialogAnswers answers(
        [&](QWidget *modal) {
            auto *edit = qobject_cast<UITVAOptions *>(modal);
            // On failure QVERIFY returns from the lambda only, not from the test. opened then
            // stays false, which the comparison after the click picks up for the Yes rows.
            QVERIFY(edit);
            opened = true;
            namedChild<QListWidget>(edit, "lwTypes")->setCurrentRow(kindRow);
            namedChild<QDoubleSpinBox>(edit, "dsbPersoTVA")->setValue(5);
            edit->accept();
        },
        QDialogButtonBox::StandardButton(answer));
    UIMarketOptions dialog(nullptr);
    MarketOptionsDialogDriver::select(namedChild<QListWidget>(&dialog, "lwTVACountries"),
                                      {"FR", "US"});
    namedChild<StylizedButton>(&dialog, "pbEditTVA")->click();
    QCOMPARE(answers.texts(),
             QStringList{"One or more selected countries have not the same properties, continue "
                         "anyway ?"});
    QCOMPARE(opened, answer == QDialogButtonBox::Yes);
    QVERIFY(MarketOptionsDialogDriver::clickOk(dialog));
    const MarketOptions stored = MarketOptionsDialogDriver::readOptions(tabsSitePath(site));
    // QTEST compares with the column of that name in the current data row, so types and rates need
    // no QFETCH.
    QTEST(stored.tva_type, "types");
    QTEST(stored.tva, "rates");
}

void tst_MarketOptionsTabs::countriesAndDefaultCountry()
{
    MarketTestSite site;
    QVERIFY(site.isValid());
    QVERIFY(storableOptions().writeFile(tabsSitePath(site)));
    UIMarketOptions dialog(nullptr);
    auto *priority = namedChild<QListWidget>(&dialog, "lwPCPriority");
    // No countries were written to the file, so these three are the defaults, and the preferred
    // list starts out empty.
    QCOMPARE(MarketOptionsDialogDriver::codes(priority), (QStringList{"FR", "US", "CA"}));
    QVERIFY(MarketOptionsDialogDriver::codes(namedChild<QListWidget>(&dialog, "lwPCPreferred"))
                .isEmpty());
    auto *shown = namedChild<QLabel>(&dialog, "lDefaultCountry");
    QCOMPARE(shown->text(), QStringLiteral("Default selected country : None"));
    auto *reset = namedChild<StylizedButton>(&dialog, "pbResetDefaultCountry");
    QVERIFY(!reset->isEnabled());

    // Moving up a selection at the top moves nothing; a move keeps the selection.
    MarketOptionsDialogDriver::select(priority, {"US", "CA"});
    // US and CA move together past FR, from FR, US, CA to US, CA, FR. The selection then touches
    // the top, which disables the button.
    namedChild<StylizedButton>(&dialog, "pbPCPriorityUp")->click();
    QCOMPARE(MarketOptionsDialogDriver::codes(priority), (QStringList{"US", "CA", "FR"}));
    QCOMPARE(priority->selectedItems().size(), 2);
    QVERIFY(!namedChild<StylizedButton>(&dialog, "pbPCPriorityUp")->isEnabled());

    // A country is added once to a list, but may stand in both; the shipping list names it once.
    auto *all = namedChild<QListWidget>(&dialog, "lwPCAll");
    auto *addPriority = namedChild<StylizedButton>(&dialog, "pbPCPriorityAdd");
    auto *addPreferred = namedChild<StylizedButton>(&dialog, "pbPCPreferredAdd");
    all->clearSelection();
    QVERIFY(!addPriority->isEnabled() && !addPreferred->isEnabled());
    MarketOptionsDialogDriver::select(all, {"FR", "DE"});
    QVERIFY(addPriority->isEnabled() && addPreferred->isEnabled());
    // FR is already in the priority list, so only DE is appended.
    addPriority->click();
    QCOMPARE(MarketOptionsDialogDriver::codes(priority), (QStringList{"US", "CA", "FR", "DE"}));
    MarketOptionsDialogDriver::select(all, {"FR"});
    addPreferred->click();
    QCOMPARE(MarketOptionsDialogDriver::codes(namedChild<QListWidget>(&dialog, "lwPCPreferred")),
             QStringList{"FR"});
    // FR now stands in both the priority and the preferred list, and the shipping list, which
    // draws on both, must still hold a single row for it.
    QCOMPARE(
        MarketOptionsDialogDriver::codes(namedChild<QListWidget>(&dialog, "lwShippingCountries"))
            .count(QStringLiteral("FR")),
        1);
    // Takes the additions out again, so that the default country steps start from US, CA, FR and
    // an empty preferred list.
    MarketOptionsDialogDriver::select(priority, {"DE"});
    namedChild<StylizedButton>(&dialog, "pbPCPriorityRemove")->click();
    MarketOptionsDialogDriver::select(namedChild<QListWidget>(&dialog, "lwPCPreferred"), {"FR"});
    namedChild<StylizedButton>(&dialog, "pbPCPreferredRemove")->click();

    MarketOptionsDialogDriver::select(priority, {"CA"});
    namedChild<QPushButton>(&dialog, "pbDefaultCountry")->click();
    // The label contains markup, so the expected name is escaped the way it has to appear inside
    // the bold tag.
    QCOMPARE(
        shown->text(),
        QStringLiteral("Default selected country : <b>%1</b>").arg(country("CA").toHtmlEscaped()));
    QVERIFY(reset->isEnabled());
    // A removed default country stays the default.
    namedChild<StylizedButton>(&dialog, "pbPCPriorityRemove")->click();
    // Canada was still selected from choosing the default, so the remove button took it out. It is
    // missing from the stored priority list but still stored as the default country.
    QCOMPARE(MarketOptionsDialogDriver::codes(priority), (QStringList{"US", "FR"}));
    QVERIFY(MarketOptionsDialogDriver::clickOk(dialog));
    const MarketOptions stored = MarketOptionsDialogDriver::readOptions(tabsSitePath(site));
    QCOMPARE(stored.priority_countries, (QStringList{"US", "FR"}));
    QCOMPARE(stored.default_selected_country, QStringLiteral("CA"));
}

void tst_MarketOptionsTabs::formFields()
{
    MarketTestSite site;
    QVERIFY(site.isValid());
    MarketOptions options = storableOptions();
    options.list_form_fields = QStringList{"email", "firstname"};
    // phone is marked mandatory without being on the form; its flag is gone from the list stored
    // after OK.
    options.list_mandatory_form_fields = QStringList{"email", "phone"};
    QVERIFY(options.writeFile(tabsSitePath(site)));
    UIMarketOptions dialog(nullptr);
    auto *form = namedChild<QListWidget>(&dialog, "lwFormEntries");
    auto *optional = namedChild<QListWidget>(&dialog, "lwOptionalFormEntries");
    auto *remove = namedChild<StylizedButton>(&dialog, "pbFormEntryRemove");
    auto *mandatory = namedChild<QCheckBox>(&dialog, "cbMandatoryFormEntry");
    // lastname appears although the file does not list it, and the fields follow a fixed order
    // instead of the file's, which has email first.
    QCOMPARE(MarketOptionsDialogDriver::codes(form),
             (QStringList{"firstname", "lastname", "email"}));

    // Expected button states per field: address and email can neither be removed nor have their
    // flag changed, while firstname has to stay but its flag is free.
    const struct
    {
        const char *key;
        bool removable;
        bool flagEditable;
    } rules[] = {{"address", false, false}, {"email", false, false}, {"firstname", false, true}};
    // The loop below selects address in the form list, so it has to be moved there first.
    MarketOptionsDialogDriver::select(optional, {"address"});
    namedChild<StylizedButton>(&dialog, "pbFormEntryAdd")->click();
    for (const auto &rule : rules) {
        MarketOptionsDialogDriver::select(form, {QLatin1String(rule.key)});
        QCOMPARE(remove->isEnabled(), rule.removable);
        QCOMPARE(mandatory->isEnabled(), rule.flagEditable);
    }

    // company is added after address but lands in front of it, because the form keeps its fixed
    // order whatever the order of adding.
    MarketOptionsDialogDriver::select(optional, {"company"});
    namedChild<StylizedButton>(&dialog, "pbFormEntryAdd")->click();
    QCOMPARE(MarketOptionsDialogDriver::codes(form),
             (QStringList{"firstname", "lastname", "company", "address", "email"}));
    MarketOptionsDialogDriver::select(form, {"company"});
    QVERIFY(remove->isEnabled());
    // Sets the flag on company, the selected field, which is why company joins email in the stored
    // mandatory list.
    mandatory->click();
    QVERIFY(MarketOptionsDialogDriver::clickOk(dialog));
    MarketOptions stored = MarketOptionsDialogDriver::readOptions(tabsSitePath(site));
    QCOMPARE(stored.list_form_fields,
             (QStringList{"firstname", "lastname", "company", "address", "email"}));
    QCOMPARE(stored.list_mandatory_form_fields, (QStringList{"company", "email"}));

    // Out and back in: the flag does not travel back.
    MarketOptionsDialogDriver::select(form, {"company"});
    // The dialog is a local object that outlives OK, so the widget pointers are still valid.
    // Nothing is stored from here on; only the check box is examined.
    remove->click();
    MarketOptionsDialogDriver::select(optional, {"company"});
    namedChild<StylizedButton>(&dialog, "pbFormEntryAdd")->click();
    MarketOptionsDialogDriver::select(form, {"company"});
    QVERIFY(!mandatory->isChecked());
}

void tst_MarketOptionsTabs::shippedFieldNames_data()
{
    QTest::addColumn<QString>("language");
    QTest::addColumn<QStringList>("fields");
    QTest::addColumn<QString>("none");
    // The names stand in the same order as the keys that shippedFieldNames() puts on the form,
    // since the two lists are compared position by position.
    QTest::newRow("en") << "en" << QStringList{"First name", "Last name", "Company", "VAT number",
                                               "Tax code",   "Address",   "Phone",   "Mobile phone",
                                               "Fax",        "E-mail",    "Comment"}
                        << "None";
    QTest::newRow("fr") << "fr"
                        << QStringList{"Prénom",      "Nom",     "Société",    "Numéro de TVA",
                                       "Code fiscal", "Adresse", "Téléphone",  "Téléphone portable",
                                       "Fax",         "E-mail",  "Commentaire"}
                        << "Aucun";
}

// Users read field names and "None" in their language, never the stored keys.
void tst_MarketOptionsTabs::shippedFieldNames()
{
    QFETCH(QString, language);
    QFETCH(QStringList, fields);
    QFETCH(QString, none);
    // QTemporaryDir deletes its folder on destruction, so it is declared at function level and
    // outlives the dialog.
    QTemporaryDir folder;
    QVERIFY(loadShippedTranslations(folder.path()));
    // The language has to be set before the dialog is built, because its texts are checked right
    // after construction.
    QVERIFY(LanguageManager::setCurrentLanguage(language));
    MarketTestSite site;
    QVERIFY(site.isValid());
    MarketOptions options = storableOptions();
    // All eleven fields are put on the form, so that each translated name is compared, not just
    // those of the default fields.
    options.list_form_fields
        = QStringList{"firstname", "lastname",     "company", "tva",   "fiscal_code", "address",
                      "phone",     "mobile_phone", "fax",     "email", "comment"};
    QVERIFY(options.writeFile(tabsSitePath(site)));
    {
        // The inner block destroys the dialog before the language is switched back.
        UIMarketOptions dialog(nullptr);
        QCOMPARE(
            MarketOptionsDialogDriver::texts(namedChild<QListWidget>(&dialog, "lwFormEntries")),
            fields);
        // Only the end of the label is compared, because the words before the colon are translated
        // as well.
        QVERIFY(namedChild<QLabel>(&dialog, "lDefaultCountry")->text().endsWith(" : " + none));
    }
    // The language is set through a static call and outlasts this test, so English is restored for
    // whatever runs next.
    QVERIFY(LanguageManager::setCurrentLanguage(QStringLiteral("en")));
}

// The test class is declared with Q_OBJECT in a .cpp file, so the code moc generates for it has to
// be included after the class definition, here at the end.
SETTINGS_TEST_MAIN(tst_MarketOptionsTabs)
#include "tst_MarketOptionsTabs.moc"
