#pragma once

#include "editor/ProgressiveValuePair.h"
#include "project/shop/MarketOptions.h"
#include "shop/market/PaymentFormValueMap.h"
#include "shop/market/PaymentValueMap.h"

#include <QDialog>
#include <QHash>
#include <QMap>

#include <functional>
#include <memory>

class QButtonGroup;
class QLabel;
class QListWidget;
class QListWidgetItem;
class StylizedButton;
class UIMarketOptionsTab;

namespace Ui {
class UIMarketOptions;
}

// The e-shop options of the open site, edited on a working copy: payments and general settings,
// countries, shipping, taxes, the order form and the extras. OK checks and writes the site's
// "market_settings.xml", then reloads the shared record; Cancel drops the copy. The copy can also
// be stored as, or replaced by, the user's default options.
class UIMarketOptions : public QDialog
{
    Q_OBJECT

public:
    explicit UIMarketOptions(QWidget *parent);
    ~UIMarketOptions() override;

    // Fills the working copy from the site's saved options (empty path) or from the file at path,
    // then loads every tab; false, with a message, when that file cannot be read.
    bool loadOptions(const QString &path);
    // Checks the dialog, copies it into the working copy and writes it to path (the site's file
    // for an empty path, reloading the shared record); true when the file was written.
    bool applyOptions(const QString &path);

    // Read by the option tab pages.
    QString interfaceLanguage() const { return m_interfaceLanguage; }
    QStringList selectedCountries() const;
    QString currentCurrencySymbol() const;
    QStringList acceptedPaymentTypes() const;
    const MarketOptions &options() const { return workingOptions; }

    // Asks whether an edit may give several countries of different settings the same ones.
    static bool confirmMixedSelection(QWidget *parent);

    // The user's default options file.
    static QString defaultsFilePath();

public slots:
    void accept() override;

protected slots:
    void on_tplwTypesPayment_paymentChanged();
    void initGeneral();
    void refreshGeneral();
    void initShipping();
    void refreshShipping();
    void initShippingPrice();
    void refreshShippingPrice();
    void initShippingWeight();
    void refreshShippingWeight();
    void initPCAll();
    void refreshPCAll();
    void refreshPCPriority();
    void refreshPCPreferred();
    void initForm();
    void refreshForm();
    void refreshExtra();
    void initGlobal();
    void refreshGlobal();
    void onCurrencyChange(int index);
    void on_cbUsedCurrency_currentIndexChanged(int index);
    void lwPCPriority_lwPCPreferred_itemSelectionChanged();
    void on_pbEditSaleConditionLink_clicked();
    void on_pbSaveDefault_clicked();
    void on_pbLoadDefault_clicked();
    void on_pbDefaultCountry_clicked();
    void on_pbResetDefaultCountry_clicked();
    void on_pbEditShipping_clicked();
    void bgGroupShipping_buttonClicked(int id);
    void on_gbShipping_toggled(bool toggled);
    void on_gbExtraShipping_toggled(bool toggled);
    void on_lwShippingCountries_itemSelectionChanged();
    void onPCPriorityAdd();
    void onPCPriorityRemove();
    void onPCPriorityUp();
    void onPCPriorityDown();
    void onPCPreferredAdd();
    void onPCPreferredRemove();
    void on_lwPCAll_itemSelectionChanged();
    void on_lwOptionalFormEntries_itemSelectionChanged();
    void on_lwFormEntries_itemSelectionChanged();
    void onFormEntryAdd();
    void onFormEntryRemove();
    void on_cbMandatoryFormEntry_clicked(bool toggled);
    void on_sbPromotionOptions_clicked();
    void on_pbEditCustomPaymentForm_clicked();
    void on_dbbButtons_helpRequested();

private:
    void updatePaypalWarning(const QString &currency);
    // The currency picked in the dialog; the stored one while the list shows none of its entries.
    QString chosenCurrencyCode();
    // Shows what would keep a visitor from completing an order with the payments ticked.
    void updateOrderWarning();
    void updatePagSeguroState();
    void fillCurrencies();
    void createListButtons();
    StylizedButton *createListButton(const char *name, const QString &icon, const QString &toolTip);
    void forEachTab(const std::function<void(UIMarketOptionsTab *)> &action) const;
    QString currentWeightUnitName() const;
    // The extra shipping map and units of the checked mode; null in no mode.
    QMap<QString, ProgressiveValuePairList> *currentExtraShipping();
    void fillCountryList(QListWidget *list, const QStringList &codes);
    void refreshTaxesTab();
    void movePriorityCountries(bool up);
    // Puts a form field item into list at its place in the catalogue.
    void insertFormItem(QListWidget *list, QListWidgetItem *item);
    // Tells the user that a file could not be written.
    void reportWriteFailure(const QString &path, const QString &error);

    std::unique_ptr<Ui::UIMarketOptions> ui;
    MarketOptions workingOptions;
    QMap<QString, ProgressiveValuePairList> extraShippingPerPrice;
    QMap<QString, ProgressiveValuePairList> extraShippingPerWeight;
    QButtonGroup *shippingModeGroup = nullptr;
    // Below the payment methods: what would keep a visitor from completing an order.
    QLabel *m_orderWarning = nullptr;
    StylizedButton *pbPCPriorityAdd = nullptr;
    StylizedButton *pbPCPriorityRemove = nullptr;
    StylizedButton *pbPCPriorityUp = nullptr;
    StylizedButton *pbPCPriorityDown = nullptr;
    StylizedButton *pbPCPreferredAdd = nullptr;
    StylizedButton *pbPCPreferredRemove = nullptr;
    StylizedButton *pbFormEntryAdd = nullptr;
    StylizedButton *pbFormEntryRemove = nullptr;
    QString m_interfaceLanguage;
    QStringList formFieldCatalogue;
    QStringList requiredFormFields;
    QStringList fixedFormFields;
    QHash<QString, QListWidgetItem *> formFieldItems;
    QStringList promotionalCodes;
    PaymentValueMap paymentValues;
    PaymentFormValueMap paymentFormValues;
    QMap<QString, QString> currencyNames;
};
