/*
 * Loads the e-shop options into a working copy, spreads it over the tabs and writes it to disk
 * once the checks pass. loadOptions() fills workingOptions, then initGlobal() rebuilds the lists
 * and refreshGlobal() shows the values. Edits land in the widgets, in side stores such as
 * paymentValues and the extra shipping maps, or straight in workingOptions. applyOptions() gathers
 * the first two into workingOptions, lets the tab pages apply theirs and writes the file. Country
 * codes and form field keys travel in the items' Qt::UserRole data, which is what the slots read
 * back.
 */
#include "shop/market/UIMarketOptions.h"

#include "core/language/LanguageManager.h"
#include "core/util/DecimalText.h"
#include "editor/TlvxLinkDialog.h"
#include "project/ApplicationSettings.h"
#include "project/WebProject.h"
#include "shop/market/ExtraShippingText.h"
#include "shop/market/TabTaxes.h"
#include "shop/market/TypePaymentListWidget.h"
#include "shop/market/TypePayment_generic_Dialog.h"
#include "shop/market/UIExtraShippingEdit.h"
#include "shop/market/UIMarketOptionsTab.h"
#include "shop/market/UIMarketPaymentFormEditor.h"
#include "shop/market/UIPromotionalCodesOptions.h"
#include "ui_UIMarketOptions.h"
#include "widgets/GUI_ItemViewUtils.h"
#include "widgets/GUI_ValidationUtils.h"
#include "widgets/GUI_WidgetUtils.h"
#include "widgets/HelpTopic.h"
#include "widgets/StylizedButton.h"
#include "widgets/StylizedGroupButton.h"
#include "widgets/StylizedMessageBox.h"

#include <QButtonGroup>
#include <QDebug>
#include <QDir>
#include <QFileInfo>
#include <QLabel>
#include <QRegularExpressionValidator>

namespace {

const QString paypalKey = QStringLiteral("paypal");
const QString editIcon = QStringLiteral(":/normal_mac_icones/edit.png");

// A shipping rate as the country list shows it: ">threshold unit = amount currency".
QString shippingPointText(const ProgressiveValuePair &pair, const QString &unit,
                          const QString &currency)
{
    return QStringLiteral(">%1 %2 = %3 %4")
        .arg(DecimalText::fromDouble(pair.first), unit, DecimalText::fromDouble(pair.second),
             currency);
}

} // namespace

UIMarketOptions::UIMarketOptions(QWidget *parent)
    : QDialog(parent)
    , ui(std::make_unique<Ui::UIMarketOptions>())
    , m_interfaceLanguage(LanguageManager::currentLanguage())
{
    ui->setupUi(this);
    // The payment list is given the addresses of these two members; loads assign into them, so the
    // addresses stay valid for the dialog's life.
    ui->tplwTypesPayment->init(&workingOptions, &paymentValues);
    // The validator matches the whole text: "shop-01" passes, while "ab" is merely incomplete and
    // can still be typed, which is why applyOptions() checks again.
    ui->leCommandNumberPrefix->setValidator(new QRegularExpressionValidator(
        QRegularExpression(QStringLiteral("(?:[a-z0-9-_]){3,10}")), this));

    // The page has to be in the tab widget before loadOptions() runs, because refreshTaxesTab()
    // looks for it there.
    auto *taxes = new TabTaxes(&workingOptions, this);
    taxes->setObjectName(QStringLiteral("wTaxes"));
    ui->twPages->insertTab(ui->twPages->indexOf(ui->wShipping) + 1, taxes, tr("Taxes"));

    ui->pbEditShipping->setEngravedIcon(QPixmap(editIcon));
    ui->pbResetDefaultCountry->setEngravedIcon(
        QPixmap(QStringLiteral(":/normal_mac_icones/minus.png")));

    // The ids 1 and 2 are the values stored in shipping_mode and the ones currentExtraShipping()
    // tests.
    shippingModeGroup = new QButtonGroup(ui->gbShipping);
    shippingModeGroup->addButton(ui->rbShippingPrice, 1);
    shippingModeGroup->addButton(ui->rbShippingWeight, 2);

    ProgressiveValuesSettings price;
    price.useDefaultToolTips = false;
    price.addToolTip = tr("Add a new shipping price");
    price.editToolTip = tr("Edit selected element");
    price.removeToolTip = tr("Remove selected element");
    price.useDefaultLabels = true;
    price.thresholdLabel = tr("price");
    price.thresholdDecimals = 2;
    // The copy takes over the shared tooltips and the two decimals; refreshShippingWeight() raises
    // the weight thresholds to three.
    ProgressiveValuesSettings weight = price;
    weight.addToolTip = tr("Add a new shipping weight");
    weight.thresholdLabel = tr("weight");
    ui->pveShippingPrice->setup(price);
    ui->pveShippingWeight->setup(weight);

    createListButtons();
    // The label must exist before the options load, since refreshGeneral() ends up in
    // updateOrderWarning(), which writes to it.
    m_orderWarning = new QLabel(ui->wGeneral);
    m_orderWarning->setObjectName(QStringLiteral("lOrderWarning"));
    m_orderWarning->setWordWrap(true);
    m_orderWarning->setStyleSheet(QStringLiteral("*{color:#b00000}"));
    m_orderWarning->hide();
    ui->gridLayout_3->addWidget(m_orderWarning, ui->gridLayout_3->rowCount(), 0, 1,
                                ui->gridLayout_3->columnCount());

    // These connections are live while the currency box is filled below, so what their slots use,
    // such as shippingModeGroup, has to be created above.
    connect(shippingModeGroup, &QButtonGroup::idClicked, this,
            &UIMarketOptions::bgGroupShipping_buttonClicked);
    connect(ui->lwShippingCountries, &QListWidget::itemDoubleClicked, this,
            &UIMarketOptions::on_pbEditShipping_clicked);
    connect(ui->cbUsedCurrency, &QComboBox::currentIndexChanged, this,
            &UIMarketOptions::refreshShipping);
    connect(ui->cbUsedCurrency, &QComboBox::currentIndexChanged, this,
            &UIMarketOptions::refreshShippingPrice);
    connect(ui->cbUsedCurrency, &QComboBox::currentIndexChanged, this,
            &UIMarketOptions::refreshShippingWeight);
    connect(ui->cbWeightType, &QComboBox::currentIndexChanged, this,
            &UIMarketOptions::refreshShipping);
    connect(ui->cbWeightType, &QComboBox::currentIndexChanged, this,
            &UIMarketOptions::refreshShippingWeight);
    connect(ui->lwPCPriority, &QListWidget::itemSelectionChanged, this,
            &UIMarketOptions::lwPCPriority_lwPCPreferred_itemSelectionChanged);
    connect(ui->lwPCPreferred, &QListWidget::itemSelectionChanged, this,
            &UIMarketOptions::lwPCPriority_lwPCPreferred_itemSelectionChanged);

    fillCurrencies();
    // activated fires on a user's choice and not on setCurrentIndex(), so loading options does not
    // run onCurrencyChange().
    connect(ui->cbUsedCurrency, &QComboBox::activated, this, &UIMarketOptions::onCurrencyChange);

    // SLOT() names the method in a string resolved at run time: renaming the slot without this
    // text still compiles but cuts the shortcut.
    GUI_ItemViewUtils::installDeleteShortcuts(ui->lwPCPriority, this, SLOT(onPCPriorityRemove()),
                                              nullptr, Qt::WidgetShortcut);
    GUI_ItemViewUtils::installDeleteShortcuts(ui->lwPCPreferred, this, SLOT(onPCPreferredRemove()),
                                              nullptr, Qt::WidgetShortcut);

    ui->pbLoadDefault->setEnabled(QFileInfo(defaultsFilePath()).isFile());

    loadOptions(QString());

    GUI_WidgetUtils::setFontSize(ui->gbExtraShipping, 11, false);
    GUI_WidgetUtils::fixDialogSize(this);
}

UIMarketOptions::~UIMarketOptions() = default;

QString UIMarketOptions::defaultsFilePath()
{
    return QDir(ApplicationSettings::dataFolderPath()).filePath(MarketOptions::fileName);
}

StylizedButton *UIMarketOptions::createListButton(const char *name, const QString &icon,
                                                  const QString &toolTip)
{
    auto *button = new StylizedButton(this);
    button->setObjectName(QLatin1String(name));
    button->setEngravedIcon(QPixmap(icon));
    button->setToolTip(toolTip);
    return button;
}

void UIMarketOptions::createListButtons()
{
    const QString right = QStringLiteral(":/normal_mac_icones/right.png");
    const QString left = QStringLiteral(":/normal_mac_icones/left.png");
    const QString add = tr("Add a new element");
    const QString remove = tr("Remove selected element");
    pbPCPriorityAdd = createListButton("pbPCPriorityAdd", right, add);
    pbPCPriorityRemove = createListButton("pbPCPriorityRemove", left, remove);
    pbPCPriorityUp
        = createListButton("pbPCPriorityUp", QStringLiteral(":/normal_mac_icones/up.png"),
                           tr("Move up selected element"));
    pbPCPriorityDown
        = createListButton("pbPCPriorityDown", QStringLiteral(":/normal_mac_icones/down.png"),
                           tr("Move down selected element"));
    pbPCPreferredAdd = createListButton("pbPCPreferredAdd", right, add);
    pbPCPreferredRemove = createListButton("pbPCPreferredRemove", left, remove);
    pbFormEntryAdd = createListButton("pbFormEntryAdd", right, add);
    pbFormEntryRemove = createListButton("pbFormEntryRemove", left, remove);

    const struct
    {
        StylizedGroupButton *group;
        StylizedButton *button;
        void (UIMarketOptions::*slot)();
    } buttons[] = {
        {ui->sgbPCPriority, pbPCPriorityAdd, &UIMarketOptions::onPCPriorityAdd},
        {ui->sgbPCPriority, pbPCPriorityRemove, &UIMarketOptions::onPCPriorityRemove},
        {ui->sgbPCPriorityRight, pbPCPriorityUp, &UIMarketOptions::onPCPriorityUp},
        {ui->sgbPCPriorityRight, pbPCPriorityDown, &UIMarketOptions::onPCPriorityDown},
        {ui->sgbPCPreferred, pbPCPreferredAdd, &UIMarketOptions::onPCPreferredAdd},
        {ui->sgbPCPreferred, pbPCPreferredRemove, &UIMarketOptions::onPCPreferredRemove},
        {ui->sgbFormEntries, pbFormEntryAdd, &UIMarketOptions::onFormEntryAdd},
        {ui->sgbFormEntries, pbFormEntryRemove, &UIMarketOptions::onFormEntryRemove},
    };
    for (const auto &entry : buttons) {
        entry.group->addButton(entry.button);
        connect(entry.button, &StylizedButton::clicked, this, entry.slot);
    }
    for (StylizedGroupButton *group :
         {ui->sgbPCPriority, ui->sgbPCPriorityRight, ui->sgbPCPreferred, ui->sgbFormEntries})
        group->setOrientation(Qt::Vertical);
}

// Collects the codes of both lists into one map, so a code found in both gets one entry in the
// sorted part.
void UIMarketOptions::fillCurrencies()
{
    for (const QStringList &codes :
         {MarketOptions::paypalCurrencies(), MarketOptions::otherCurrencies()}) {
        for (const QString &code : codes)
            currencyNames.insert(code, MarketOptions::currencyName(code));
    }
    for (auto it = currencyNames.cbegin(); it != currencyNames.cend(); ++it)
        ui->cbUsedCurrency->addItem(it.value() + QStringLiteral(" (%1)").arg(it.key()), it.key());
    // Sorting comes before the fixed entries are inserted, or it would scatter them among the
    // names.
    ui->cbUsedCurrency->model()->sort(0);
    // The separator line stands for the euro.
    ui->cbUsedCurrency->insertItem(0, QStringLiteral("-----------"), QStringLiteral("EUR"));
    // Each insert goes to the top, so the final order is EUR at 0, USD at 1, BRL at 2 and the
    // separator at 3. findData() returns the first match, so EUR selects row 0 and not the
    // separator or a later duplicate.
    for (const char *code : {"BRL", "USD", "EUR"}) {
        const QString key = QLatin1String(code);
        ui->cbUsedCurrency->insertItem(
            0, MarketOptions::currencyName(key) + QStringLiteral(" (%1)").arg(key), key);
    }
}

void UIMarketOptions::forEachTab(const std::function<void(UIMarketOptionsTab *)> &action) const
{
    for (int index = 0; index < ui->twPages->count(); ++index) {
        if (auto *tab = qobject_cast<UIMarketOptionsTab *>(ui->twPages->widget(index)))
            action(tab);
    }
}

// ---------------------------------------------------------------------------------------------
// Loading

bool UIMarketOptions::loadOptions(const QString &path)
{
    // With an empty path the project's options are reloaded and copied; a read failure is
    // reported, but the form is still filled and true is returned. With a path, failure returns
    // false before the form changes.
    if (path.isEmpty()) {
        WebProject *project = WebProject::currentProject();
        MarketOptions::reload(project);
        workingOptions = *MarketOptions::options(project);
        if (workingOptions.loadFailed()) {
            const QString copy = workingOptions.corruptedCopy();
            StylizedMessageBox::information(
                this, tr("Market Options"), tr("The e-shop options of this site cannot be read."),
                copy.isEmpty() ? tr("The default options are shown.")
                               : tr("The file was kept as \"%1\"; the default options are shown.")
                                     .arg(QDir::toNativeSeparators(copy)),
                QString(), QDialogButtonBox::Ok, QDialogButtonBox::NoButton);
        }
    } else {
        // Loading goes into a separate copy, so a failed read leaves workingOptions as it was.
        MarketOptions loaded = workingOptions;
        if (!loaded.loadFromFile(path, MarketOptions::rootName)) {
            StylizedMessageBox::information(
                this, tr("No default options..."),
                tr("It seem you never save some default options."),
                tr("You need at least call one time 'Save as default' button to be able to use "
                   "this feature."),
                QString(), QDialogButtonBox::Ok, QDialogButtonBox::NoButton);
            return false;
        }
        workingOptions = loaded;
    }
    // initGlobal() creates what refreshGlobal() fills or places, such as the form field items, so
    // the two stay in this order.
    initGlobal();
    refreshGlobal();
    return true;
}

void UIMarketOptions::initGlobal()
{
    initGeneral();
    forEachTab([](UIMarketOptionsTab *tab) { tab->init(); });
    // The click inside initShipping() already redraws the shipping list, using whatever countries
    // the two lists hold then; refreshGlobal() redraws it after they are refilled.
    initShipping();
    initShippingPrice();
    initShippingWeight();
    initPCAll();
    initForm();
}

void UIMarketOptions::refreshGlobal()
{
    forEachTab([](UIMarketOptionsTab *tab) { tab->refresh(); });
    refreshGeneral();
    refreshShipping();
    refreshShippingPrice();
    refreshShippingWeight();
    refreshPCAll();
    refreshPCPriority();
    refreshPCPreferred();
    refreshForm();
    refreshExtra();
    for (int index = 0; index < 3; ++index)
        ui->tplwTypesPayment->button(index)->setEnabled(false);
    // These buttons act on a selection and start disabled after a load; the selection slots of
    // their lists enable them again. pbResetDefaultCountry is left out because refreshPCAll() sets
    // it from the stored default.
    for (QWidget *button : std::initializer_list<QWidget *>{
             ui->pbEditShipping, ui->pbDefaultCountry, pbPCPriorityAdd, pbPCPriorityRemove,
             pbPCPriorityUp, pbPCPriorityDown, pbPCPreferredAdd, pbPCPreferredRemove,
             pbFormEntryAdd, pbFormEntryRemove})
        button->setEnabled(false);
}

// ---------------------------------------------------------------------------------------------
// General and extra

void UIMarketOptions::initGeneral()
{
    ui->cbWeightType->clear();
    ui->cbWeightType->addItem(tr("Kilogram"), 0);
    ui->cbWeightType->addItem(tr("Pound"), 1);
    ui->lSaleConditionLinkInfos->clear();
    ui->cbCurrencyDecimalSymbol->clear();
    ui->cbCurrencyDecimalSymbol->addItem(QStringLiteral("."), QStringLiteral("."));
    ui->cbCurrencyDecimalSymbol->addItem(QStringLiteral(","), QStringLiteral(","));
    // An unknown stored symbol gives -1 and leaves the first entry, the point, selected.
    const int symbol
        = ui->cbCurrencyDecimalSymbol->findData(workingOptions.currency_decimal_symbol);
    if (symbol >= 0)
        ui->cbCurrencyDecimalSymbol->setCurrentIndex(symbol);
    ui->leCommandNumberPrefix->setText(workingOptions.prefix_order_number);
}

void UIMarketOptions::refreshGeneral()
{
    // The payment dialogs edit this map and not workingOptions; applyOptions() copies the six
    // values back once the payment checks pass.
    paymentValues.insert(SellerAddress, workingOptions.seller_address);
    paymentValues.insert(BankAccountInformations, workingOptions.bank_account_informations);
    paymentValues.insert(EmailPaypalAccount, workingOptions.email_paypal_account);
    paymentValues.insert(UseNativePaypalCart, workingOptions.use_native_paypal_cart);
    paymentValues.insert(PagseguroEmail, workingOptions.pagseguro_email);
    paymentValues.insert(PagseguroSecurityToken, workingOptions.pagseguro_security_token.value());

    ui->cb_pick_up_in_store->setChecked(workingOptions.order_can_be_pick_up_in_store);
    ui->leEmailMarketNotification->setText(workingOptions.email_market_notification);
    ui->cbCopyToBuyer->setChecked(workingOptions.send_copy_email_to_buyer);

    // A code missing from the box gives -1 and clears the choice; chosenCurrencyCode() then falls
    // back to the stored code.
    ui->cbUsedCurrency->setCurrentIndex(
        ui->cbUsedCurrency->findData(workingOptions.currencyCode()));
    ui->cbWeightType->setCurrentIndex(ui->cbWeightType->findData(workingOptions.weight_type));

    // Accepted methods are moved to their stored index and ticked: for {"pagseguro", "paypal"}
    // they end up in rows 0 and 1, ahead of the unticked ones.
    ui->tplwTypesPayment->resetItems();
    for (int row = 0; row < workingOptions.list_type_payment.size(); ++row) {
        const QString &key = workingOptions.list_type_payment.at(row);
        ui->tplwTypesPayment->movePayment(key, row);
        ui->tplwTypesPayment->setPaymentChecked(key, true);
    }

    ui->lSaleConditionLinkInfos->setText(
        workingOptions.link_sale_condition.description(WebProject::currentProject(), false));

    // The warnings read the ticks and paymentValues, so both have to be filled by now.
    updatePaypalWarning(workingOptions.currencyCode());
    updateOrderWarning();
    updatePagSeguroState();
}

void UIMarketOptions::refreshExtra()
{
    ui->gb_promo_codes->setChecked(workingOptions.use_promo_codes);
    promotionalCodes = workingOptions.list_promotional_codes;
    // Undefined slots are dropped, so a stored A, empty, C becomes the list A, C, and
    // applyOptions() later writes it back without the gap.
    QList<HyperLink> links;
    for (const HyperLink &link : workingOptions.custom_payment_form_script_attached_files) {
        if (link.isDefined())
            links.append(link);
    }
    ui->gbUseCustomPaymentForm->setChecked(workingOptions.use_custom_payment_form_script);
    paymentFormValues.insert(PaymentFormScript, workingOptions.custom_ayment_form_script);
    paymentFormValues.insert(PaymentFormAttachedFiles, QVariant::fromValue(links));
}

QStringList UIMarketOptions::acceptedPaymentTypes() const
{
    return ui->tplwTypesPayment->checkedPayments();
}

// Reads the picked currency, not the stored one, so the units follow the box before anything is
// applied.
QString UIMarketOptions::currentCurrencySymbol() const
{
    return MarketOptions::currencySymbol(ui->cbUsedCurrency->currentData().toString());
}

// Shows the label when a currency is known, PayPal is ticked and paypalCurrencies() lacks the
// code. It is hidden first, so that a case which no longer applies clears an old message.
void UIMarketOptions::updatePaypalWarning(const QString &currency)
{
    ui->label_paypal_not_available_wit_currency->hide();
    if (!currency.isEmpty() && acceptedPaymentTypes().contains(paypalKey)
        && !MarketOptions::paypalCurrencies().contains(currency)) {
        ui->label_paypal_not_available_wit_currency->setText(
            tr("Paypal Payment is not available for currency %1")
                .arg(MarketOptions::currencySymbol(currency)));
        ui->label_paypal_not_available_wit_currency->show();
    }
    ui->tplwTypesPayment->updateButtonsState();
}

void UIMarketOptions::updateOrderWarning()
{
    // A scratch options object carries just the ticked methods and the edited address, so the
    // obstacles describe the form as it stands without touching workingOptions.
    MarketOptions ticked;
    ticked.list_type_payment = acceptedPaymentTypes();
    ticked.seller_address = paymentValues.value(SellerAddress).toString();
    const QStringList obstacles = ticked.orderObstacles();
    m_orderWarning->setText(obstacles.join(QLatin1Char('\n')));
    m_orderWarning->setVisible(!obstacles.isEmpty());
}

void UIMarketOptions::updatePagSeguroState()
{
    const QString pagseguro = QStringLiteral("pagseguro");
    // The method is offered for Brazilian reais and nothing else. Leaving that currency also
    // unticks it, and coming back enables it without restoring the tick.
    const bool enabled
        = ui->cbUsedCurrency->currentData().toString().toUpper() == QLatin1String("BRL");
    ui->tplwTypesPayment->setPaymentEnabled(pagseguro, enabled);
    if (!enabled)
        ui->tplwTypesPayment->setPaymentChecked(pagseguro, false);
}

QString UIMarketOptions::chosenCurrencyCode()
{
    return ui->cbUsedCurrency->currentIndex() >= 0 ? ui->cbUsedCurrency->currentData().toString()
                                                   : workingOptions.currencyCode();
}

void UIMarketOptions::on_tplwTypesPayment_paymentChanged()
{
    // The options take the picked currency only when applied: until then the dialog's counts.
    updatePaypalWarning(chosenCurrencyCode());
    updateOrderWarning();
}

void UIMarketOptions::onCurrencyChange(int index)
{
    updatePaypalWarning(ui->cbUsedCurrency->itemData(index).toString());
}

void UIMarketOptions::on_cbUsedCurrency_currentIndexChanged(int)
{
    // Unlike onCurrencyChange(), this also runs when code changes the index, so loading options
    // updates the PagSeguro row too.
    updatePagSeguroState();
}

void UIMarketOptions::on_pbEditSaleConditionLink_clicked()
{
    TlvxLinkDialog dialog(this, workingOptions.link_sale_condition, 45, nullptr);
    if (dialog.exec() != QDialog::Accepted)
        return;
    workingOptions.link_sale_condition = dialog.link();
    ui->lSaleConditionLinkInfos->setText(
        workingOptions.link_sale_condition.description(WebProject::currentProject(), false));
}

void UIMarketOptions::on_sbPromotionOptions_clicked()
{
    UIPromotionalCodesOptions dialog(promotionalCodes, this);
    if (dialog.exec() == QDialog::Accepted)
        promotionalCodes = dialog.codes();
}

void UIMarketOptions::on_pbEditCustomPaymentForm_clicked()
{
    // The script and its links stay in paymentFormValues until applyOptions() stores them, so
    // cancelling the main dialog drops them.
    UIMarketPaymentFormEditor editor(tr("Edit payment form"), &paymentFormValues, &workingOptions,
                                     this);
    if (editor.exec() == QDialog::Accepted)
        paymentFormValues = editor.values();
}

void UIMarketOptions::on_dbbButtons_helpRequested()
{
    HelpTopic::show(HelpTopic::shopOptions);
}

// ---------------------------------------------------------------------------------------------
// Defaults

void UIMarketOptions::on_pbSaveDefault_clicked()
{
    // Saving defaults runs the full apply, so the form must pass the same checks as OK; with this
    // path the project's own file is not written.
    if (!applyOptions(defaultsFilePath()))
        return;
    StylizedMessageBox::information(
        this, tr("Save as default") + QStringLiteral("..."),
        tr("You succesfully save your default settings."),
        tr("You will be able to import them from others web sites using the 'Load from default' "
           "button."),
        QString(), QDialogButtonBox::Ok, QDialogButtonBox::NoButton);
    ui->pbLoadDefault->setEnabled(true);
}

void UIMarketOptions::on_pbLoadDefault_clicked()
{
    // Replaces what the form shows; the project's file changes after OK, and a missing defaults
    // file is reported by loadOptions().
    loadOptions(defaultsFilePath());
}

// ---------------------------------------------------------------------------------------------
// Shipping

void UIMarketOptions::initShipping()
{
    // The maps are read before the click below, which leads through
    // bgGroupShipping_buttonClicked() to a redraw that uses them. A stored mode other than 1 or 2
    // has no button, so the current choice stays.
    extraShippingPerPrice = ExtraShippingText::read(workingOptions.shipping_extra_countries);
    extraShippingPerWeight
        = ExtraShippingText::read(workingOptions.shipping_extra_weight_countries);
    ui->gbShipping->setChecked(workingOptions.use_progressive_shipping);
    ui->gbExtraShipping->setChecked(workingOptions.use_extra_shipping);
    if (QAbstractButton *mode = shippingModeGroup->button(workingOptions.shipping_mode))
        mode->click();
}

void UIMarketOptions::initShippingPrice()
{
    ProgressiveValuePairList points;
    for (const QString &entry : std::as_const(workingOptions.shipping_price))
        points.append(ProgressiveValuePairList::pairFromString(entry));
    ui->pveShippingPrice->setValues(points);
}

void UIMarketOptions::initShippingWeight()
{
    ProgressiveValuePairList points;
    for (const QString &entry : std::as_const(workingOptions.shipping_weight))
        points.append(ProgressiveValuePairList::pairFromString(entry));
    ui->pveShippingWeight->setValues(points);
}

QString UIMarketOptions::currentWeightUnitName() const
{
    return MarketOptions::weightUnitName(ui->cbWeightType->currentData().toInt());
}

void UIMarketOptions::refreshShippingPrice()
{
    ProgressiveValuesSettings settings = ui->pveShippingPrice->settings();
    settings.thresholdUnit = currentCurrencySymbol();
    settings.valueUnit = currentCurrencySymbol();
    settings.thresholdDecimals = 2;
    ui->pveShippingPrice->setup(settings);
}

void UIMarketOptions::refreshShippingWeight()
{
    ProgressiveValuesSettings settings = ui->pveShippingWeight->settings();
    settings.thresholdUnit = currentWeightUnitName();
    settings.valueUnit = currentCurrencySymbol();
    // Three decimals allow thresholds such as 1.250, where price thresholds stop at two.
    settings.thresholdDecimals = 3;
    ui->pveShippingWeight->setup(settings);
}

void UIMarketOptions::bgGroupShipping_buttonClicked(int id)
{
    // Ids 1 and 2 map to pages 0 and 1; the list is redrawn because its rates and units depend on
    // the mode.
    if (id == 1)
        ui->swShipping->setCurrentIndex(0);
    else if (id == 2)
        ui->swShipping->setCurrentIndex(1);
    refreshShipping();
}

// Returns the live map of the chosen mode, so writes through the pointer are edits to that map. It
// is null while no mode is checked, which both callers have to test.
QMap<QString, ProgressiveValuePairList> *UIMarketOptions::currentExtraShipping()
{
    switch (shippingModeGroup->checkedId()) {
    case 1:
        return &extraShippingPerPrice;
    case 2:
        return &extraShippingPerWeight;
    default:
        return nullptr;
    }
}

// Rebuilds the country rows in the order of countryCodes(), keeping the countries listed as
// priority or preferred, and adds to each name its rates for the chosen mode.
void UIMarketOptions::refreshShipping()
{
    const QStringList countries = selectedCountries();
    const QString currency = currentCurrencySymbol();
    const QList<QListWidgetItem *> selected = ui->lwShippingCountries->selectedItems();
    // Remembers the first selected row as a position, since clear() deletes the items; -1 means
    // none.
    const int row = selected.isEmpty() ? -1 : ui->lwShippingCountries->row(selected.first());
    const QString unit = shippingModeGroup->checkedId() == 1 ? currency : currentWeightUnitName();
    QMap<QString, ProgressiveValuePairList> *rates = currentExtraShipping();

    // Blocked signals keep the selection slot from running on a half-built list.
    const bool wasBlocked = ui->lwShippingCountries->blockSignals(true);
    ui->lwShippingCountries->clear();
    for (const QString &code : LanguageManager::countryCodes()) {
        if (!countries.contains(code))
            continue;
        QString text = LanguageManager::countryName(code, m_interfaceLanguage);
        // operator[] gives a country without rates an empty list and enters it in the map.
        const ProgressiveValuePairList points = rates ? (*rates)[code] : ProgressiveValuePairList();
        // No points add nothing, one or two are spelled out, and three or more shrink to the star
        // so the row stays short.
        if (points.size() >= 3) {
            text += QStringLiteral(" (*)");
        } else if (!points.isEmpty()) {
            QStringList parts;
            for (const ProgressiveValuePair &pair : points)
                parts.append(shippingPointText(pair, unit, currency));
            text += QStringLiteral(" (") + parts.join(QStringLiteral(" ; ")) + QLatin1Char(')');
        }
        auto *item = new QListWidgetItem(text);
        item->setData(Qt::UserRole, code);
        ui->lwShippingCountries->addItem(item);
    }
    ui->lwShippingCountries->blockSignals(wasBlocked);
    // Done after unblocking, so that restoring a selection reaches the slot that enables the edit
    // button.
    ui->lwShippingCountries->setCurrentRow(row);
}

void UIMarketOptions::on_gbShipping_toggled(bool toggled)
{
    // Written at once because applyOptions() does not read this box.
    workingOptions.use_progressive_shipping = toggled;
}

void UIMarketOptions::on_gbExtraShipping_toggled(bool toggled)
{
    workingOptions.use_extra_shipping = toggled;
}

bool UIMarketOptions::confirmMixedSelection(QWidget *parent)
{
    return StylizedMessageBox::question(
               parent, tr("Need Confirmation..."),
               tr("One or more selected countries have not the same properties, continue anyway ?"),
               tr("Clicking no will cancel the edit, else if you validate the next dialog the "
                  "properties will be applyied to all selected countries."),
               QString(), QDialogButtonBox::Yes | QDialogButtonBox::No, QDialogButtonBox::No)
           == QDialogButtonBox::Yes;
}

void UIMarketOptions::on_lwShippingCountries_itemSelectionChanged()
{
    ui->pbEditShipping->setEnabled(!ui->lwShippingCountries->selectedItems().isEmpty());
}

void UIMarketOptions::on_pbEditShipping_clicked()
{
    // Double-clicking a row also comes here, so the selection is checked even though the button is
    // disabled without one.
    const QList<QListWidgetItem *> selected = ui->lwShippingCountries->selectedItems();
    if (selected.isEmpty())
        return;
    const int mode = shippingModeGroup->checkedId();
    QMap<QString, ProgressiveValuePairList> *rates = currentExtraShipping();
    if (!rates) {
        qWarning() << "** ERROR ** : no shipping mode defined";
        return;
    }
    const QString currency = currentCurrencySymbol();
    const QPair<QString, QString> units(mode == 1 ? currency : currentWeightUnitName(), currency);
    // The first selected country supplies the starting rates and the yardstick for the comparison:
    // with one point for it and none for the second country, the selection counts as mixed and
    // needs a confirmation.
    const ProgressiveValuePairList reference
        = (*rates)[selected.first()->data(Qt::UserRole).toString()];
    bool mixed = false;
    for (const QListWidgetItem *item : selected) {
        if (rates->value(item->data(Qt::UserRole).toString()) != reference) {
            mixed = true;
            break;
        }
    }
    if (mixed && !confirmMixedSelection(this))
        return;
    UIExtraShippingEdit editor(mode, units, reference, this);
    if (editor.exec() != QDialog::Accepted)
        return;
    const ProgressiveValuePairList values = editor.values();
    // The same list replaces the rates of each selected country. This must precede
    // refreshShipping(), which deletes the items held in selected.
    for (const QListWidgetItem *item : selected)
        rates->insert(item->data(Qt::UserRole).toString(), values);
    refreshShipping();
}

// ---------------------------------------------------------------------------------------------
// Countries

QStringList UIMarketOptions::selectedCountries() const
{
    // Reads the two lists as shown, priority first; a country in both is returned once.
    QStringList codes;
    for (const QListWidget *list : {ui->lwPCPriority, ui->lwPCPreferred}) {
        for (int row = 0; row < list->count(); ++row) {
            const QString code = list->item(row)->data(Qt::UserRole).toString();
            if (!codes.contains(code))
                codes.append(code);
        }
    }
    return codes;
}

// Appends without clearing, so callers empty the list first; the name is for display and the code
// in the user data is what the slots use.
void UIMarketOptions::fillCountryList(QListWidget *list, const QStringList &codes)
{
    for (const QString &code : codes) {
        auto *item = new QListWidgetItem(LanguageManager::countryName(code, m_interfaceLanguage));
        item->setData(Qt::UserRole, code);
        list->addItem(item);
    }
}

void UIMarketOptions::initPCAll()
{
    ui->lwPCAll->clear();
    fillCountryList(ui->lwPCAll, LanguageManager::countryCodes());
}

void UIMarketOptions::refreshPCAll()
{
    const QString code = workingOptions.default_selected_country;
    const QString prefix = tr("Default selected country") + QStringLiteral(" : ");
    if (code.isEmpty()) {
        ui->lDefaultCountry->setTextFormat(Qt::PlainText);
        ui->lDefaultCountry->setText(prefix + tr("None"));
    } else {
        ui->lDefaultCountry->setTextFormat(Qt::RichText);
        // The label is parsed as HTML here, so the prefix and the name are escaped to keep a
        // character such as & literal.
        ui->lDefaultCountry->setText(
            prefix.toHtmlEscaped() + QStringLiteral("<b>")
            + LanguageManager::countryName(code, m_interfaceLanguage).toHtmlEscaped()
            + QStringLiteral("</b>"));
    }
    ui->pbResetDefaultCountry->setEnabled(!code.isEmpty());
}

void UIMarketOptions::refreshTaxesTab()
{
    // The taxes page works from the same workingOptions, so it is refreshed after either country
    // list changes; the search stops at the first such page.
    for (int index = 0; index < ui->twPages->count(); ++index) {
        if (auto *taxes = qobject_cast<TabTaxes *>(ui->twPages->widget(index))) {
            taxes->refresh();
            return;
        }
    }
}

void UIMarketOptions::refreshPCPriority()
{
    // Blocking keeps the refill from reaching lwPCPriority_lwPCPreferred_itemSelectionChanged(),
    // which would drop the selection in the other list.
    const bool wasBlocked = ui->lwPCPriority->blockSignals(true);
    ui->lwPCPriority->clear();
    fillCountryList(ui->lwPCPriority, workingOptions.priorityCountries());
    ui->lwPCPriority->blockSignals(wasBlocked);
    refreshShipping();
    refreshTaxesTab();
}

void UIMarketOptions::refreshPCPreferred()
{
    const bool wasBlocked = ui->lwPCPreferred->blockSignals(true);
    ui->lwPCPreferred->clear();
    fillCountryList(ui->lwPCPreferred, workingOptions.preferredCountries());
    ui->lwPCPreferred->blockSignals(wasBlocked);
    refreshShipping();
    refreshTaxesTab();
}

void UIMarketOptions::on_lwPCAll_itemSelectionChanged()
{
    const bool selected = !ui->lwPCAll->selectedItems().isEmpty();
    pbPCPriorityAdd->setEnabled(selected);
    pbPCPreferredAdd->setEnabled(selected);
}

void UIMarketOptions::lwPCPriority_lwPCPreferred_itemSelectionChanged()
{
    // sender() tells which list changed and is null on a direct call, when nothing can be decided.
    auto *changed = qobject_cast<QListWidget *>(sender());
    if (!changed)
        return;
    QListWidget *other = changed == ui->lwPCPriority ? ui->lwPCPreferred : ui->lwPCPriority;
    // Clearing the other list leaves at most one of the two with a selection, so the default
    // country button has one source. Unblocked, it would call this slot again and clear the list
    // the user just clicked.
    const bool wasBlocked = other->blockSignals(true);
    other->clearSelection();
    other->blockSignals(wasBlocked);
    ui->pbDefaultCountry->setEnabled(!changed->selectedItems().isEmpty());

    // The lowest and highest selected rows bound the moves. In a list of four with rows 1 and 3
    // selected, first is 1 and allows Up, while last is 3 and blocks Down.
    int first = -1;
    int last = -1;
    for (const QListWidgetItem *item : ui->lwPCPriority->selectedItems()) {
        const int row = ui->lwPCPriority->row(item);
        first = first < 0 ? row : qMin(first, row);
        last = qMax(last, row);
    }
    const bool priority = first >= 0;
    pbPCPriorityRemove->setEnabled(priority);
    pbPCPriorityUp->setEnabled(priority && first > 0);
    pbPCPriorityDown->setEnabled(priority && last < ui->lwPCPriority->count() - 1);
    pbPCPreferredRemove->setEnabled(!ui->lwPCPreferred->selectedItems().isEmpty());
}

namespace {

// Works on its own copy of the codes and appends the selected ones at the end, skipping those
// already present, so existing ranks do not move.
QStringList withSelectedCodes(QStringList codes, const QListWidget *from)
{
    for (const QListWidgetItem *item : from->selectedItems()) {
        const QString code = item->data(Qt::UserRole).toString();
        if (!codes.contains(code))
            codes.append(code);
    }
    return codes;
}

QStringList withoutSelectedCodes(QStringList codes, const QListWidget *from)
{
    for (const QListWidgetItem *item : from->selectedItems())
        codes.removeAll(item->data(Qt::UserRole).toString());
    return codes;
}

} // namespace

void UIMarketOptions::onPCPriorityAdd()
{
    if (ui->lwPCAll->selectedItems().isEmpty())
        return;
    // workingOptions is changed first and the list redrawn from it, so the widget shows what was
    // stored.
    workingOptions.setPriorityCountries(
        withSelectedCodes(workingOptions.priorityCountries(), ui->lwPCAll));
    refreshPCPriority();
}

void UIMarketOptions::onPCPreferredAdd()
{
    if (ui->lwPCAll->selectedItems().isEmpty())
        return;
    workingOptions.setPreferredCountries(
        withSelectedCodes(workingOptions.preferredCountries(), ui->lwPCAll));
    refreshPCPreferred();
}

void UIMarketOptions::onPCPriorityRemove()
{
    // The delete shortcut reaches this slot as well as the button, possibly with nothing selected.
    if (ui->lwPCPriority->selectedItems().isEmpty())
        return;
    workingOptions.setPriorityCountries(
        withoutSelectedCodes(workingOptions.priorityCountries(), ui->lwPCPriority));
    refreshPCPriority();
}

void UIMarketOptions::onPCPreferredRemove()
{
    if (ui->lwPCPreferred->selectedItems().isEmpty())
        return;
    workingOptions.setPreferredCountries(
        withoutSelectedCodes(workingOptions.preferredCountries(), ui->lwPCPreferred));
    refreshPCPreferred();
}

// Lets the widget move the rows, reads the new order back into workingOptions and redraws. With
// FR, DE, IT and IT selected, Up stores FR, IT, DE and selects row 1 again.
void UIMarketOptions::movePriorityCountries(bool up)
{
    QListWidget *list = ui->lwPCPriority;
    if (list->selectedItems().isEmpty())
        return;
    if (up)
        GUI_ItemViewUtils::moveSelectedItemsUp(list);
    else
        GUI_ItemViewUtils::moveSelectedItemsDown(list);
    QStringList codes;
    // Rows are noted instead of items, because the redraw deletes the items and builds new ones.
    QList<int> selectedRows;
    for (int row = 0; row < list->count(); ++row) {
        codes.append(list->item(row)->data(Qt::UserRole).toString());
        if (list->item(row)->isSelected())
            selectedRows.append(row);
    }
    workingOptions.setPriorityCountries(codes);
    refreshPCPriority();
    // Signals are live again here, so selecting the rows updates the Up and Down buttons for the
    // new position.
    for (int row : std::as_const(selectedRows))
        list->item(row)->setSelected(true);
}

void UIMarketOptions::onPCPriorityUp()
{
    movePriorityCountries(true);
}

void UIMarketOptions::onPCPriorityDown()
{
    movePriorityCountries(false);
}

void UIMarketOptions::on_pbDefaultCountry_clicked()
{
    // A priority selection wins over a preferred one, and the first item counts if several are
    // selected. With nothing selected the stored default stays.
    QList<QListWidgetItem *> selected = ui->lwPCPriority->selectedItems();
    if (selected.isEmpty())
        selected = ui->lwPCPreferred->selectedItems();
    if (!selected.isEmpty())
        workingOptions.default_selected_country = selected.first()->data(Qt::UserRole).toString();
    refreshPCAll();
}

void UIMarketOptions::on_pbResetDefaultCountry_clicked()
{
    workingOptions.default_selected_country.clear();
    refreshPCAll();
}

// ---------------------------------------------------------------------------------------------
// Order form fields

void UIMarketOptions::initForm()
{
    // The map holds plain pointers to items owned by the two lists, so it is emptied together with
    // them.
    formFieldCatalogue.clear();
    requiredFormFields.clear();
    fixedFormFields.clear();
    formFieldItems.clear();
    ui->lwOptionalFormEntries->clear();
    ui->lwFormEntries->clear();
    // The order here is the order of the fields in both lists; insertFormItem() sorts by these
    // positions. QT_TR_NOOP marks the keys for translation, and tr() looks them up at run time
    // below.
    static const char *const catalogue[]
        = {QT_TR_NOOP("firstname"), QT_TR_NOOP("lastname"),     QT_TR_NOOP("company"),
           QT_TR_NOOP("tva"),       QT_TR_NOOP("fiscal_code"),  QT_TR_NOOP("address"),
           QT_TR_NOOP("phone"),     QT_TR_NOOP("mobile_phone"), QT_TR_NOOP("fax"),
           QT_TR_NOOP("email"),     QT_TR_NOOP("comment")};
    for (const char *key : catalogue)
        formFieldCatalogue.append(QLatin1String(key));
    // The required set drives the grey text and the remove button; the fixed set puts its fields
    // in the form even if the stored list lacks them.
    requiredFormFields = {QStringLiteral("firstname"), QStringLiteral("lastname"),
                          QStringLiteral("address"), QStringLiteral("email")};
    fixedFormFields = {QStringLiteral("firstname"), QStringLiteral("lastname")};
    for (const QString &key : std::as_const(formFieldCatalogue)) {
        auto *item = new QListWidgetItem(tr(key.toUtf8().constData()));
        item->setData(Qt::UserRole, key);
        // Role +1 carries the mandatory flag, which moves with the item until applyOptions() reads
        // it.
        item->setData(Qt::UserRole + 1, workingOptions.list_mandatory_form_fields.contains(key));
        if (requiredFormFields.contains(key))
            item->setForeground(QBrush(Qt::gray, Qt::SolidPattern));
        // The items have no owner until refreshForm() puts them in a list.
        formFieldItems.insert(key, item);
    }
}

void UIMarketOptions::refreshForm()
{
    for (const QString &key : std::as_const(formFieldCatalogue)) {
        QListWidgetItem *item = formFieldItems.value(key);
        // An item already in a list is left there, since QListWidget does not allow an item to be
        // added twice.
        if (!item || item->listWidget())
            continue;
        if (workingOptions.list_form_fields.contains(key) || fixedFormFields.contains(key))
            ui->lwFormEntries->addItem(item);
        else
            ui->lwOptionalFormEntries->addItem(item);
    }
}

// Finds the row by catalogue position, assuming the list is already in that order. Putting phone
// (6) into firstname (0), address (5), email (9) passes the first two and stops at row 2. The item
// must have been taken out of its former list.
void UIMarketOptions::insertFormItem(QListWidget *list, QListWidgetItem *item)
{
    const int position = formFieldCatalogue.indexOf(item->data(Qt::UserRole).toString());
    int row = 0;
    while (row < list->count()
           && formFieldCatalogue.indexOf(list->item(row)->data(Qt::UserRole).toString())
                  <= position)
        ++row;
    list->insertItem(row, item);
}

void UIMarketOptions::onFormEntryAdd()
{
    // selectedItems() returns its own list, so items can be taken out during the loop; takeItem()
    // hands over ownership and insertFormItem() passes it to the new list.
    for (QListWidgetItem *item : ui->lwOptionalFormEntries->selectedItems())
        insertFormItem(ui->lwFormEntries,
                       ui->lwOptionalFormEntries->takeItem(ui->lwOptionalFormEntries->row(item)));
}

void UIMarketOptions::onFormEntryRemove()
{
    for (QListWidgetItem *item : ui->lwFormEntries->selectedItems()) {
        QListWidgetItem *taken = ui->lwFormEntries->takeItem(ui->lwFormEntries->row(item));
        // Clearing the flag means a field that is put back starts as not mandatory.
        taken->setData(Qt::UserRole + 1, false);
        insertFormItem(ui->lwOptionalFormEntries, taken);
    }
}

void UIMarketOptions::on_lwOptionalFormEntries_itemSelectionChanged()
{
    pbFormEntryAdd->setEnabled(!ui->lwOptionalFormEntries->selectedItems().isEmpty());
}

void UIMarketOptions::on_lwFormEntries_itemSelectionChanged()
{
    const QList<QListWidgetItem *> selected = ui->lwFormEntries->selectedItems();
    const QString key
        = selected.isEmpty() ? QString() : selected.first()->data(Qt::UserRole).toString();
    // The first selected field decides. For phone both removal and the checkbox are open, for
    // email neither is, and firstname stays in the form but may switch its mandatory flag.
    const bool mandatory = !selected.isEmpty() && selected.first()->data(Qt::UserRole + 1).toBool();
    pbFormEntryRemove->setEnabled(!selected.isEmpty() && !requiredFormFields.contains(key));
    // setChecked() does not emit clicked, so showing the flag does not write it back through
    // on_cbMandatoryFormEntry_clicked().
    ui->cbMandatoryFormEntry->setChecked(mandatory);
    ui->cbMandatoryFormEntry->setEnabled(!requiredFormFields.contains(key)
                                         || fixedFormFields.contains(key));
}

void UIMarketOptions::on_cbMandatoryFormEntry_clicked(bool toggled)
{
    const QList<QListWidgetItem *> selected = ui->lwFormEntries->selectedItems();
    if (!selected.isEmpty())
        selected.first()->setData(Qt::UserRole + 1, toggled);
}

// ---------------------------------------------------------------------------------------------
// Applying

void UIMarketOptions::accept()
{
    if (applyOptions(QString()))
        QDialog::accept();
}

// Checks the payments first, then copies the form into workingOptions, lets the tabs apply theirs
// and writes one file: the project's for an empty path, else the given one. A refusal after the
// copying has started returns false and leaves the copied values in workingOptions while the
// dialog stays open.
bool UIMarketOptions::applyOptions(const QString &path)
{
    const QStringList keys = acceptedPaymentTypes();
    for (const QString &key : keys) {
        // A method without a dialog needs no check. The dialog may open and change paymentValues,
        // so the values are read after this loop; cancelling it stops the apply.
        const std::unique_ptr<TypePayment_generic_Dialog> dialog
            = TypePaymentListWidget::createDialog(key, this, &paymentValues, &workingOptions);
        if (dialog && !dialog->checkOrEdit())
            return false;
    }
    const bool nativeCart = paymentValues.value(UseNativePaypalCart).toBool();
    if (keys.contains(paypalKey) && nativeCart && ui->gb_promo_codes->isChecked()) {
        StylizedMessageBox::information(
            this, tr("Paypal..."),
            tr("It's not possible to use promotional codes with paypal native cart."),
            tr("Do not use paypal native cart or do not use promotional codes."), QString(),
            QDialogButtonBox::Ok, QDialogButtonBox::NoButton);
        return false;
    }
    // The notification address may be left out in one case, when paypal is the sole ticked method
    // and its native cart is on. With paypal and pagseguro both ticked it is required.
    const bool paypalCartOnly = keys == QStringList{paypalKey} && nativeCart;
    if (!paypalCartOnly
        && !GUI_ValidationUtils::validateField(ui->leEmailMarketNotification,
                                               GUI_ValidationUtils::Mandatory
                                                   | GUI_ValidationUtils::Email)) {
        ui->twPages->setCurrentWidget(ui->wGeneral);
        return false;
    }

    workingOptions.list_type_payment = keys;
    workingOptions.email_paypal_account = paymentValues.value(EmailPaypalAccount).toString();
    workingOptions.use_native_paypal_cart = nativeCart;
    workingOptions.pagseguro_email = paymentValues.value(PagseguroEmail).toString();
    workingOptions.pagseguro_security_token.setValue(
        paymentValues.value(PagseguroSecurityToken).toString());
    workingOptions.seller_address = paymentValues.value(SellerAddress).toString();
    workingOptions.bank_account_informations
        = paymentValues.value(BankAccountInformations).toString();
    workingOptions.currency_decimal_symbol = ui->cbCurrencyDecimalSymbol->currentData().toString();
    workingOptions.email_market_notification = ui->leEmailMarketNotification->text();
    workingOptions.send_copy_email_to_buyer = ui->cbCopyToBuyer->isChecked();
    workingOptions.setCurrencyCode(ui->cbUsedCurrency->currentData().toString());
    workingOptions.weight_type = ui->cbWeightType->currentData().toInt();

    // validate() takes references it may change, hence the copy. A text of two characters is
    // Intermediate, which the field accepts while typing but is refused here.
    QString prefix = ui->leCommandNumberPrefix->text();
    int position = 0;
    if (ui->leCommandNumberPrefix->validator()->validate(prefix, position)
        != QValidator::Acceptable) {
        StylizedMessageBox::information(
            this, QString(), tr("The command number prefix is not valid."),
            tr("Please fill correctly the command number prefix, length has to be between 3 and "
               "10."),
            QString(), QDialogButtonBox::Ok, QDialogButtonBox::NoButton);
        ui->twPages->setCurrentWidget(ui->wGeneral);
        ui->leCommandNumberPrefix->setFocus();
        return false;
    }
    workingOptions.prefix_order_number = ui->leCommandNumberPrefix->text();
    workingOptions.order_can_be_pick_up_in_store = ui->cb_pick_up_in_store->isChecked();

    workingOptions.shipping_mode = shippingModeGroup->checkedId();
    // Both maps are stored whatever the mode, so switching modes later finds the other rates
    // again.
    workingOptions.shipping_extra_countries = ExtraShippingText::write(extraShippingPerPrice);
    workingOptions.shipping_extra_weight_countries
        = ExtraShippingText::write(extraShippingPerWeight);
    // Emptied first because the pairs are appended; without it each apply would add the old
    // entries again.
    workingOptions.shipping_price.clear();
    for (const ProgressiveValuePair &pair : ui->pveShippingPrice->values())
        workingOptions.shipping_price.append(ProgressiveValuePairList::pairToString(pair));
    workingOptions.shipping_weight.clear();
    for (const ProgressiveValuePair &pair : ui->pveShippingWeight->values())
        workingOptions.shipping_weight.append(ProgressiveValuePairList::pairToString(pair));

    workingOptions.list_form_fields.clear();
    workingOptions.list_mandatory_form_fields.clear();
    // Walking the rows stores the fields in display order and makes the mandatory list a subset of
    // the form fields.
    for (int row = 0; row < ui->lwFormEntries->count(); ++row) {
        const QListWidgetItem *item = ui->lwFormEntries->item(row);
        const QString key = item->data(Qt::UserRole).toString();
        workingOptions.list_form_fields.append(key);
        if (item->data(Qt::UserRole + 1).toBool())
            workingOptions.list_mandatory_form_fields.append(key);
    }

    workingOptions.use_promo_codes = ui->gb_promo_codes->isChecked();
    workingOptions.list_promotional_codes = promotionalCodes;
    workingOptions.use_custom_payment_form_script = ui->gbUseCustomPaymentForm->isChecked();
    workingOptions.custom_ayment_form_script
        = paymentFormValues.value(PaymentFormScript).toString();
    const QVariant attached = paymentFormValues.value(PaymentFormAttachedFiles);
    // A missing or foreign value converts to an empty list, which clears the slots below.
    const QList<HyperLink> links = attached.canConvert<QList<HyperLink>>()
                                       ? attached.value<QList<HyperLink>>()
                                       : QList<HyperLink>();
    // Goes over the fixed number of slots and not the links: two links fill slots 0 and 1 and
    // clear the rest, and links beyond the last slot are dropped.
    for (int slot = 0; slot < MarketOptions::formAttachedFileCount; ++slot) {
        const HyperLink link = slot < links.size() ? links.at(slot) : HyperLink();
        HyperLink &stored = workingOptions.custom_payment_form_script_attached_files[slot];
        if (link.isDefined())
            stored = link;
        else
            stored.clear();
    }

    bool tabsApplied = true;
    // forEachTab() cannot stop early, so the flag skips the remaining pages after the first
    // refusal.
    forEachTab([&tabsApplied](UIMarketOptionsTab *tab) {
        if (tabsApplied)
            tabsApplied = tab->apply();
    });
    if (!tabsApplied)
        return false;

    WebProject *project = WebProject::currentProject();
    // The project's own file needs an open project; defaults can be saved without one.
    if (path.isEmpty() && !project)
        return false;
    const QString target = path.isEmpty() ? MarketOptions::settingsFilePath(project) : path;
    QString error;
    if (!workingOptions.writeFile(target, &error)) {
        reportWriteFailure(target, error);
        return false;
    }
    // Reloads the options held for the project, so later calls of MarketOptions::options() see the
    // saved values; saved defaults do not concern the open project.
    if (path.isEmpty())
        MarketOptions::reload(project);
    return true;
}

void UIMarketOptions::reportWriteFailure(const QString &path, const QString &error)
{
    StylizedMessageBox::information(
        this, windowTitle(),
        tr("The file \"%1\" cannot be written.").arg(QDir::toNativeSeparators(path)), error,
        QString(), QDialogButtonBox::Ok, QDialogButtonBox::NoButton);
}
