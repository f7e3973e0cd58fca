#pragma once

#include "core/xml/XmlEncryptedString.h"
#include "core/xml/XmlMapping.h"
#include "project/HyperLink.h"
#include "project/shop/TypePayment.h"

#include <QString>
#include <QStringList>

class ResourceReferenceOperation;
class WebProject;

// The e-shop settings of one site, stored in "market_settings.xml" in the project folder (the
// user's default options use the same format). One shared record serves the process: options()
// binds it to the project asked for and reads the file only when the project changes. A site
// generation reads a copy of it taken when the pass starts (beginGeneration()).
class MarketOptions : public XmlMapping
{
public:
    static inline const QString fileName = QStringLiteral("market_settings.xml");
    static inline const QString rootName = QStringLiteral("MarketOptions");
    static constexpr int customScriptCount = 3;
    static constexpr int formAttachedFileCount = 5;

    MarketOptions();
    MarketOptions(const MarketOptions &) = default;
    MarketOptions &operator=(const MarketOptions &) = default;
    ~MarketOptions() override = default;

    // The shared record holding proj's options (the current project's when proj is null).
    // Never null. Off the GUI thread during a generation it is the pass's read-only copy.
    static MarketOptions *options(WebProject *proj = nullptr);
    // Resets the shared record to the defaults and loads proj's file into it.
    static void reload(WebProject *proj);
    // The project folder followed by "market_settings.xml"; empty for a null project.
    static QString settingsFilePath(const WebProject *proj);
    // Writes the shared record to the file it was read from (owner-only); never off the GUI
    // thread. A failure is written to the debug output with the path and the error.
    static bool save();
    // What the site publishes from proj's options once new ones are accepted in place of
    // before: the site's settings file and the order print form are written again at the next
    // pass, every page too when the price or weight labels that catalogues write changed, and
    // the project is saved. False when the site has no order print form to mark.
    static bool applyAccepted(WebProject *proj, const MarketOptions &before);
    // Whether the catalogues' price and weight labels differ between the two.
    static bool labelsDiffer(const MarketOptions &one, const MarketOptions &other);
    // What keeps a visitor from completing an order, in the interface's language: no payment
    // method accepted, or cheques accepted without the address to send them to. Empty when
    // nothing does.
    QStringList orderObstacles() const;

    // Start of a generation pass, on the GUI thread: binds the shared record to proj and takes
    // the copy that options() returns off the GUI thread until the matching endGeneration().
    static void beginGeneration(WebProject *proj);
    static void endGeneration();

    // Writes this record to path, readable by its owner alone.
    bool writeFile(const QString &path, QString *error = nullptr) const;
    // The path the record was last loaded from.
    QString filePath() const { return m_filePath; }
    // Whether the last reload found a file it could not read (kept as a "$corrupted_" copy).
    bool loadFailed() const { return m_loadFailed; }
    // The path of that copy; empty when it could not be made.
    QString corruptedCopy() const { return m_corruptedCopy; }

    // Applies op to every link the options hold; the shared record is written back when a link
    // changed.
    void runReferenceOperation(ResourceReferenceOperation *op);

    QStringList priorityCountries() const { return priority_countries; }
    void setPriorityCountries(const QStringList &codes) { priority_countries = codes; }
    QStringList preferredCountries() const { return preferred_countries; }
    void setPreferredCountries(const QStringList &codes) { preferred_countries = codes; }
    void setCurrencyCode(const QString &code) { currency_code = code; }

    // Currency, weight and country catalogues.
    // The currency in force: an empty code becomes "EUR" when the interface language's
    // country is in the European Union, else "USD", and is kept in the record.
    QString currencyCode();
    QString currencyFormat();
    static QString currencySymbol(const QString &code);
    static QString currencyName(const QString &code);
    static QStringList paypalCurrencies();
    static QStringList otherCurrencies();
    // The digits after the decimal point of the currency's minor unit (ISO 4217): 0 for the
    // yen or the won, 3 for the Tunisian or Kuwaiti dinar, 2 for most others.
    static int currencyDecimals(const QString &code);
    // The price text of the shop: digits grouped by threes, the decimal symbol and the digits
    // of the currency's minor unit, the sign.
    QString formatPrice(double amount);
    static QString weightUnitName(int weightType);
    QString weightUnit() const { return weightUnitName(weight_type); }
    static QStringList allCountryCodes();
    static QStringList defaultPriorityCountries();

    void xmlSerialize(XmlMappingContext *ctx) override;

    QStringList tva_type;
    QStringList tva;
    int global_tva_type = 0;
    QStringList shipping_extra_countries;
    QStringList shipping_extra_weight_countries;
    QStringList shipping_price;
    QStringList shipping_weight;
    int shipping_mode = 0;
    QStringList priority_countries;
    QStringList preferred_countries;
    QString currency_code;
    QString currency_decimal_symbol = QStringLiteral(".");
    QStringList list_type_payment;
    HyperLink link_sale_condition;
    int weight_type = 0;
    bool use_progressive_shipping = false;
    bool use_extra_shipping = false;
    QString email_paypal_account;
    bool use_native_paypal_cart = true;
    QString pagseguro_email;
    XmlEncryptedString pagseguro_security_token;
    QString email_market_notification;
    QString seller_address;
    QString bank_account_informations;
    QString default_selected_country;
    bool order_can_be_pick_up_in_store = false;
    QStringList list_form_fields;
    QStringList list_mandatory_form_fields;
    bool use_promo_codes = false;
    QString prefix_order_number = QStringLiteral("vq-");
    QStringList list_promotional_codes;
    bool send_copy_email_to_buyer = false;
    TypePayment custom_script_0;
    TypePayment custom_script_1;
    TypePayment custom_script_2;
    bool use_custom_payment_form_script = false;
    // The seller's own checkout form; it may hold merchant keys, so it is stored encrypted.
    QString custom_ayment_form_script;
    HyperLink custom_payment_form_script_attached_files[formAttachedFileCount];

private:
    // Every link of the options, in the order reference operations visit them.
    QList<HyperLink *> links();

    QString m_filePath;
    bool m_loadFailed = false;
    QString m_corruptedCopy;
};
