/*
 * Shows the payment kinds as a checkable list whose row order is part of the setting, with buttons
 * to edit and move the selected rows. Rows are addressed by text keys through m_items, which holds
 * the item pointers, so moving a row does not disturb the lookup. Check states and order live in
 * the list widget alone and are read with checkedPayments(). The account settings and script
 * records belong to the caller: init() must hand them over before a row can open its dialog.
 */
#include "shop/market/TypePaymentListWidget.h"

#include "core/language/LanguageManager.h"
#include "project/shop/MarketOptions.h"
#include "shop/market/TypePayment_Check_Dialog.h"
#include "shop/market/TypePayment_Pagseguro_Dialog.h"
#include "shop/market/TypePayment_Paypal_Dialog.h"
#include "shop/market/TypePayment_Script_Dialog.h"
#include "shop/market/TypePayment_Wire_Dialog.h"
#include "widgets/GUI_ItemViewUtils.h"
#include "widgets/StylizedButton.h"
#include "widgets/StylizedGroupButton.h"

#include <QHBoxLayout>
#include <QListWidget>

namespace {

// Completed by the script's index from 0; createDialog() takes the key apart again with the same
// prefix.
const QString customScriptPrefix = QStringLiteral("custom_script_");

StylizedButton *paymentListButton(const QString &name, const QString &icon, const QString &toolTip,
                                  QWidget *parent)
{
    auto *button = new StylizedButton(parent);
    button->setObjectName(name);
    button->setIcon(QIcon(icon));
    button->setToolTip(toolTip);
    return button;
}

} // namespace

TypePaymentListWidget::TypePaymentListWidget(QWidget *parent)
    : QWidget(parent)
{
    resize(400, 300);
    auto *layout = new QHBoxLayout(this);
    layout->setObjectName(QStringLiteral("horizontalLayout"));
    layout->setContentsMargins(0, 0, 0, 0);
    lwAcceptedPayment = new QListWidget(this);
    lwAcceptedPayment->setObjectName(QStringLiteral("lwAcceptedPayment"));
    lwAcceptedPayment->setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Expanding);
    lwAcceptedPayment->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    lwAcceptedPayment->setSelectionMode(QAbstractItemView::ExtendedSelection);
    lwAcceptedPayment->setSelectionBehavior(QAbstractItemView::SelectRows);
    layout->addWidget(lwAcceptedPayment);
    sgbPaymentList = new StylizedGroupButton(this);
    sgbPaymentList->setObjectName(QStringLiteral("sgbPaymentList"));
    sgbPaymentList->setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Preferred);
    sgbPaymentList->setMinimumWidth(25);
    layout->addWidget(sgbPaymentList);
    sbPaymentListEdit = paymentListButton(QStringLiteral("sbPaymentListEdit"),
                                          QStringLiteral(":/normal_mac_icones/edit.png"),
                                          tr("Edit selected element"), sgbPaymentList);
    sbPaymentListUp = paymentListButton(QStringLiteral("sbPaymentListUp"),
                                        QStringLiteral(":/normal_mac_icones/up.png"),
                                        tr("Move up selected element"), sgbPaymentList);
    sbPaymentListDown = paymentListButton(QStringLiteral("sbPaymentListDown"),
                                          QStringLiteral(":/normal_mac_icones/down.png"),
                                          tr("Move down selected element"), sgbPaymentList);

    // Filled before the signals are connected, so building the first rows does not emit
    // paymentChanged().
    resetItems();
    for (StylizedButton *b : {sbPaymentListEdit, sbPaymentListUp, sbPaymentListDown})
        sgbPaymentList->addButton(b);
    sgbPaymentList->setOrientation(Qt::Vertical);

    // Changes of check state made by code also pass through itemChanged, not just clicks of the
    // user.
    connect(lwAcceptedPayment, &QListWidget::itemChanged, this,
            &TypePaymentListWidget::paymentChanged);
    // These slots are connected explicitly, as no connectSlotsByName() runs here; adding that call
    // would run them twice for one signal.
    connect(lwAcceptedPayment, &QListWidget::itemActivated, this,
            &TypePaymentListWidget::on_lwAcceptedPayment_itemActivated);
    connect(lwAcceptedPayment, &QListWidget::itemSelectionChanged, this,
            &TypePaymentListWidget::on_lwAcceptedPayment_itemSelectionChanged);
    connect(sbPaymentListEdit, &StylizedButton::clicked, this,
            &TypePaymentListWidget::on_sbPaymentListEdit_clicked);
    connect(sbPaymentListUp, &StylizedButton::clicked, this,
            &TypePaymentListWidget::on_sbPaymentListUp_clicked);
    connect(sbPaymentListDown, &StylizedButton::clicked, this,
            &TypePaymentListWidget::on_sbPaymentListDown_clicked);
}

TypePaymentListWidget::~TypePaymentListWidget() = default;

// Stores the bare pointers without taking ownership, so both objects must outlive their use by the
// dialogs opened here.
void TypePaymentListWidget::init(MarketOptions *options, PaymentValueMap *values)
{
    m_options = options;
    m_values = values;
}

// Takes a script's bare index, not its full key: "0" gives "Custom Script 1". Longer keys become a
// message name, as "wire" gives "label_market_type_payment_wire".
QString TypePaymentListWidget::paymentLabel(const QString &key)
{
    if (key.size() == 1)
        return tr("Custom Script %1").arg(key.toInt() + 1);
    // Held in a variable because constData() points into it during the call.
    const QByteArray source = QByteArrayLiteral("label_market_type_payment_") + key.toUtf8();
    return LanguageManager::translateTo("WebCommonMessages", source.constData(),
                                        LanguageManager::currentLanguage());
}

void TypePaymentListWidget::addRow(const QString &key, const QString &label)
{
    auto *item = new QListWidgetItem(label, lwAcceptedPayment);
    // Entered before the check state is set, since that emits itemChanged and a listener may
    // already ask for the row's key.
    m_items.insert(key, item);
    item->setCheckState(Qt::Unchecked);
}

// Puts the rows back in the default order, all unchecked. Callers must set order and check states
// again afterwards.
void TypePaymentListWidget::resetItems()
{
    // Deletes the items, so the pointers in m_items are invalid until the map is cleared too.
    lwAcceptedPayment->clear();
    m_items.clear();
    for (const char *key : {"check", "wire", "paypal", "pagseguro"})
        addRow(QLatin1String(key), paymentLabel(QLatin1String(key)));
    for (int n = 0; n < MarketOptions::customScriptCount; ++n)
        addRow(customScriptPrefix + QString::number(n), paymentLabel(QString::number(n)));
    lwAcceptedPayment->update();
    lwAcceptedPayment->viewport()->update();
}

// Accepts stray blanks and capitals, so " PayPal " finds "paypal"; this works because the stored
// keys are lower case. Null for an unknown key, which the callers test for.
QListWidgetItem *TypePaymentListWidget::itemOf(const QString &key) const
{
    return m_items.value(key.trimmed().toLower());
}

// The map leads from key to item, so the way back is a search, cheap for so few rows. Empty when
// the item is not one of the rows.
QString TypePaymentListWidget::keyOf(const QListWidgetItem *item) const
{
    for (auto it = m_items.cbegin(); it != m_items.cend(); ++it) {
        if (it.value() == item)
            return it.key();
    }
    return QString();
}

// The keys come in row order, so the user's arrangement is carried by the result. A checked row
// counts even when it is disabled.
QStringList TypePaymentListWidget::checkedPayments() const
{
    QStringList keys;
    for (int row = 0; row < lwAcceptedPayment->count(); ++row) {
        const QListWidgetItem *item = lwAcceptedPayment->item(row);
        if (item->checkState() == Qt::Checked)
            keys.append(keyOf(item));
    }
    return keys;
}

// The row is the position the payment has after the move. Unknown keys and rows outside the list
// change nothing.
void TypePaymentListWidget::movePayment(const QString &key, int row)
{
    QListWidgetItem *item = itemOf(key);
    if (!item)
        return;
    const int from = lwAcceptedPayment->row(item);
    const int count = lwAcceptedPayment->count();
    if (from == row || from < 0 || from >= count || row < 0 || row >= count)
        return;
    // The item is taken out before it is inserted, so the index needs no correction: moving A to
    // row 2 in A, B, C, D leaves B, C, D and then gives B, C, A, D. takeItem() does not delete the
    // item, so its m_items entry stays valid.
    lwAcceptedPayment->insertItem(row, lwAcceptedPayment->takeItem(from));
}

void TypePaymentListWidget::setPaymentChecked(const QString &key, bool checked)
{
    if (QListWidgetItem *item = itemOf(key))
        item->setCheckState(checked ? Qt::Checked : Qt::Unchecked);
}

// Switches the one flag and keeps the others; the check state is not touched, so a payment enabled
// again has its earlier mark.
void TypePaymentListWidget::setPaymentEnabled(const QString &key, bool enabled)
{
    if (QListWidgetItem *item = itemOf(key))
        item->setFlags(enabled ? item->flags() | Qt::ItemIsEnabled
                               : item->flags() & ~Qt::ItemIsEnabled);
}

bool TypePaymentListWidget::isPaymentEnabled(const QString &key) const
{
    const QListWidgetItem *item = itemOf(key);
    return item && item->flags().testFlag(Qt::ItemIsEnabled);
}

// The indexes follow the order in which the constructor adds the buttons; null for any other
// index.
StylizedButton *TypePaymentListWidget::button(int index) const
{
    switch (index) {
    case 0:
        return sbPaymentListEdit;
    case 1:
        return sbPaymentListUp;
    case 2:
        return sbPaymentListDown;
    default:
        return nullptr;
    }
}

// For callers that move rows by code: the ends of the list may then matter differently although no
// selection signal was sent.
void TypePaymentListWidget::updateButtonsState()
{
    on_lwAcceptedPayment_itemSelectionChanged();
}

void TypePaymentListWidget::on_lwAcceptedPayment_itemSelectionChanged()
{
    // The selected items come in no promised order, so the outermost rows are searched for; -1
    // stands for no selection.
    int first = -1;
    int last = -1;
    for (const QListWidgetItem *item : lwAcceptedPayment->selectedItems()) {
        const int row = lwAcceptedPayment->row(item);
        // The first row found must replace -1, which would otherwise win each qMin(); for qMax()
        // it is a harmless start.
        first = first < 0 ? row : qMin(first, row);
        last = qMax(last, row);
    }
    const bool selected = first >= 0;
    sbPaymentListEdit->setEnabled(selected);
    // A group can move only while its outermost row has space. With rows 2 and 6 of seven
    // selected, Up is enabled and Down is not, as 6 is the last row.
    sbPaymentListUp->setEnabled(selected && first > 0);
    sbPaymentListDown->setEnabled(selected && last < lwAcceptedPayment->count() - 1);
}

void TypePaymentListWidget::on_sbPaymentListEdit_clicked()
{
    // With several rows selected, one dialog opens, for the first item returned.
    const QList<QListWidgetItem *> selected = lwAcceptedPayment->selectedItems();
    if (!selected.isEmpty())
        on_lwAcceptedPayment_itemActivated(selected.first());
}

void TypePaymentListWidget::on_sbPaymentListUp_clicked()
{
    if (!lwAcceptedPayment->selectedItems().isEmpty())
        GUI_ItemViewUtils::moveSelectedItemsUp(lwAcceptedPayment);
}

void TypePaymentListWidget::on_sbPaymentListDown_clicked()
{
    if (!lwAcceptedPayment->selectedItems().isEmpty())
        GUI_ItemViewUtils::moveSelectedItemsDown(lwAcceptedPayment);
}

// Expects the exact stored key, as keyOf() returns it; unlike itemOf() it does not trim or change
// case. The caller owns the dialog, and gets null for an unknown key or for a script without
// options.
std::unique_ptr<TypePayment_generic_Dialog>
TypePaymentListWidget::createDialog(const QString &key, QWidget *parent, PaymentValueMap *values,
                                    MarketOptions *options)
{
    if (key == QLatin1String("pagseguro"))
        return std::make_unique<TypePayment_Pagseguro_Dialog>(paymentLabel(key), parent, values);
    if (key == QLatin1String("paypal"))
        return std::make_unique<TypePayment_Paypal_Dialog>(paymentLabel(key), parent, values);
    if (key == QLatin1String("check"))
        return std::make_unique<TypePayment_Check_Dialog>(paymentLabel(key), parent, values);
    if (key == QLatin1String("wire"))
        return std::make_unique<TypePayment_Wire_Dialog>(paymentLabel(key), parent, values);
    if (!key.startsWith(customScriptPrefix) || !options)
        return nullptr;
    // Pointers to the records inside the options, not copies, so the dialog is given the caller's
    // own record. The array must have an element for each index below customScriptCount.
    TypePayment *records[]
        = {&options->custom_script_0, &options->custom_script_1, &options->custom_script_2};
    // "custom_script_1" leaves "1", which picks custom_script_1 and the label "Custom Script 2".
    const QString number = key.mid(customScriptPrefix.size());
    const int n = number.toInt();
    // Must stay ahead of the array access below.
    if (n < 0 || n >= MarketOptions::customScriptCount)
        return nullptr;
    return std::make_unique<TypePayment_Script_Dialog>(paymentLabel(number), parent, values,
                                                       records[n]);
}

// Reached by activating a row and by the edit button. Without the value map nothing opens; without
// options only the script rows stay closed.
void TypePaymentListWidget::on_lwAcceptedPayment_itemActivated(QListWidgetItem *item)
{
    if (!item || !m_values)
        return;
    // The dialog has this widget as its parent, but the unique_ptr deletes it as soon as it is
    // closed, so dialogs do not pile up. The result of exec() is not used here.
    if (const std::unique_ptr<TypePayment_generic_Dialog> dialog
        = createDialog(keyOf(item), this, m_values, m_options))
        dialog->exec();
}
