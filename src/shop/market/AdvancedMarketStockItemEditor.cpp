/*
 * Edits a working copy of the stock lines, one combination of option values at a time. Selecting
 * values builds a key, onItemSelectionChanged() loads that key's line into the controls, and
 * editingFinished() writes the controls back into m_lines. The row itself is not changed here;
 * stockText() filters and joins the lines for the caller. Which groups take part is worked out
 * anew from the check box, the row's flags and the list sizes, so the lists must be filled before
 * activeFlags() means anything.
 */
#include "shop/market/AdvancedMarketStockItemEditor.h"
#include "ui_AdvancedMarketStockItemEditor.h"

#include "components/market/MarketItem.h"
#include "project/shop/MarketCombinationLines.h"
#include "shop/market/MarketStockItem.h"
#include "shop/market/MarketStockOptionDelegate.h"

#include <QCoreApplication>
#include <QSignalBlocker>

#include <limits>

namespace {

constexpr int optionGroupCount = 3;

// A row without an item counts as having no values, which leaves the three lists empty and their
// groups inactive.
QList<int> itemValueCounts(const MarketStockItem *row)
{
    const MarketItem *item = row->item();
    if (!item)
        return {0, 0, 0};
    return {item->nb_option_0_vals, item->nb_option_1_vals, item->nb_option_2_vals};
}

QList<bool> itemStockableFlags(const MarketStockItem *row)
{
    return {row->data(MarketStockItem::Option0StockableRole).toBool(),
            row->data(MarketStockItem::Option1StockableRole).toBool(),
            row->data(MarketStockItem::Option2StockableRole).toBool()};
}

// Narrows a 64-bit quantity to what the spin box can hold: 3000000000 becomes 2147483647.
int clampedToSpinBox(qint64 quantity)
{
    return int(qBound(qint64(0), quantity, qint64(std::numeric_limits<int>::max())));
}

} // namespace

AdvancedMarketStockItemEditor::AdvancedMarketStockItemEditor(MarketStockItem *row, QWidget *parent)
    : AbstractMarketStockItemEditor(row, parent)
    , ui(new Ui::AdvancedMarketStockItemEditor)
{
    ui->setupUi(this);
    setUpStockControls(ui->gbEnableStock, ui->lStock, ui->lState, ui->sbStock, ui->cbState);
    // Skipping empty parts makes an empty stock text give no lines rather than one blank line.
    m_lines = row->data(MarketStockItem::StockTextRole)
                  .toString()
                  .split(QLatin1Char('|'), Qt::SkipEmptyParts);
    fillOptionGroups();
    for (int group = 0; group < optionGroupCount; ++group) {
        optionList(group)->setItemDelegate(new MarketStockOptionDelegate(this, group));
        connect(optionList(group), &QListWidget::itemSelectionChanged, this,
                &AdvancedMarketStockItemEditor::onItemSelectionChanged);
    }
    connect(ui->cbState, &QComboBox::currentIndexChanged, this,
            &AdvancedMarketStockItemEditor::editingFinished);
    connect(ui->sbStock, &QSpinBox::valueChanged, this,
            &AdvancedMarketStockItemEditor::editingFinished);
    // valueChanged is silent when the value stays the same, so this signal is what records a 0
    // confirmed on a combination that has no line yet.
    connect(ui->sbStock, &QSpinBox::editingFinished, this,
            &AdvancedMarketStockItemEditor::editingFinished);
    // Called directly because setting the check box from code emits no clicked(); it sets the
    // groups and the quantity controls to their first state.
    on_gbEnableStock_clicked();
}

AdvancedMarketStockItemEditor::~AdvancedMarketStockItemEditor()
{
    delete ui;
}

// The row of a value in its list is its position in the combination keys, so the lists must stay
// in this order. The item's counts decide how many values appear: surplus names are ignored, and a
// value without a name shows its zero-based position, as in "Option 2" for the third.
void AdvancedMarketStockItemEditor::fillOptionGroups()
{
    const MarketItemLanguageData &texts = m_row->texts();
    const QString titles[optionGroupCount]
        = {texts.options_0_title, texts.options_1_title, texts.options_2_title};
    const QStringList names[optionGroupCount] = {texts.options_0, texts.options_1, texts.options_2};
    const QList<int> counts = itemValueCounts(m_row);
    for (int group = 0; group < optionGroupCount; ++group) {
        optionGroupBox(group)->setTitle(titles[group].simplified());
        QListWidget *list = optionList(group);
        for (int value = 0; value < counts.at(group); ++value) {
            list->addItem(
                value < names[group].size()
                    ? names[group].at(value).simplified()
                    : QCoreApplication::translate("MarketItemEditDlg", "Option %1").arg(value));
        }
    }
}

bool AdvancedMarketStockItemEditor::isStockEnabled() const
{
    return ui->gbEnableStock->isChecked();
}

QString AdvancedMarketStockItemEditor::stockText(bool dropOutOfStock) const
{
    QStringList lines
        = isStockEnabled()
              ? validLines(m_lines, activeFlags())
              : filterCombinationLines(m_lines, itemStockableFlags(m_row), itemValueCounts(m_row));
    // Dropping these loses nothing, since a combination without a line is read as -1 anyway. Of
    // "0/0/-1=5", "0/1/-1=-1" and "1/0/-1=-2" only the second goes: the "=" in the test keeps a -1
    // inside a key from matching.
    if (dropOutOfStock)
        lines.removeIf([](const QString &line) { return line.endsWith(QLatin1String("=-1")); });
    return lines.join(QLatin1Char('|'));
}

QList<bool> AdvancedMarketStockItemEditor::activeFlags() const
{
    const bool enabled = isStockEnabled();
    const QList<bool> stockable = itemStockableFlags(m_row);
    QList<bool> flags;
    for (int group = 0; group < optionGroupCount; ++group)
        flags.append(enabled && stockable.at(group) && optionList(group)->count() >= 1);
    return flags;
}

QStringList AdvancedMarketStockItemEditor::validLines(const QStringList &lines,
                                                      const QList<bool> &flags) const
{
    QList<int> counts;
    for (int group = 0; group < optionGroupCount; ++group)
        counts.append(optionList(group)->count());
    return filterCombinationLines(lines, flags, counts);
}

// With row 0 selected in the first group, row 2 in the second and none in the third, the key is
// "0/2/-1". If the third group is active and requireComplete is set, the result is empty instead,
// which callers take as no combination chosen.
QString AdvancedMarketStockItemEditor::currentKey(bool requireComplete) const
{
    const QList<bool> flags = activeFlags();
    QStringList parts;
    for (int group = 0; group < optionGroupCount; ++group) {
        const int row = selectedRow(group);
        if (requireComplete && row < 0 && flags.at(group) && optionList(group)->count() > 0)
            return QString();
        parts.append(QString::number(row));
    }
    return parts.join(QLatin1Char('/'));
}

QString AdvancedMarketStockItemEditor::findCombinationLine(const QString &key, int *position) const
{
    if (position)
        *position = -1;
    if (key.isEmpty())
        return QString();
    for (int index = 0; index < m_lines.size(); ++index) {
        const QString &line = m_lines.at(index);
        // Compares the whole text before the first "=", so key "1/0/-1" does not match a line for
        // "11/0/-1".
        if (line.section(QLatin1Char('='), 0, 0) == key) {
            if (position)
                *position = index;
            return line;
        }
    }
    return QString();
}

qint64 AdvancedMarketStockItemEditor::combinationCount(QList<bool> flags) const
{
    if (flags.isEmpty())
        flags = activeFlags();
    qint64 count = 0;
    for (int group = 0; group < optionGroupCount; ++group) {
        if (!flags.value(group))
            continue;
        const int values = optionList(group)->count();
        // 0 stands for "no group counted yet", so the first group sets the count and later ones
        // multiply it: lists of 3 and 4 values give 3, then 12.
        count = count == 0 ? values : count * values;
    }
    return count;
}

QListWidget *AdvancedMarketStockItemEditor::optionList(int group) const
{
    switch (group) {
    case 0:
        return ui->lwOption1;
    case 1:
        return ui->lwOption2;
    default:
        return ui->lwOption3;
    }
}

QGroupBox *AdvancedMarketStockItemEditor::optionGroupBox(int group) const
{
    switch (group) {
    case 0:
        return ui->gbOption1;
    case 1:
        return ui->gbOption2;
    default:
        return ui->gbOption3;
    }
}

int AdvancedMarketStockItemEditor::selectedRow(int group) const
{
    // Reads the selection rather than the current row, because a list can have a current row with
    // nothing selected.
    const QModelIndexList selected = optionList(group)->selectionModel()->selectedIndexes();
    return selected.isEmpty() ? -1 : selected.first().row();
}

void AdvancedMarketStockItemEditor::on_gbEnableStock_clicked()
{
    const QList<bool> flags = activeFlags();
    for (int group = 0; group < optionGroupCount; ++group) {
        QGroupBox *box = optionGroupBox(group);
        // A title that was blank after simplified() gets spaces in its place; later calls then
        // find it non-empty and leave it.
        if (box->title().isEmpty())
            box->setTitle(QStringLiteral("     "));
        box->setEnabled(flags.at(group));
    }
    onItemSelectionChanged();
}

// Loads the chosen combination into the controls. A missing line or an incomplete key leaves the
// quantity at -1, so the spin box shows 0 and the list shows the state for -1.
void AdvancedMarketStockItemEditor::onItemSelectionChanged()
{
    const QString key = currentKey(true);
    const QString line = findCombinationLine(key);
    qint64 quantity = -1;
    {
        // Without the blockers, filling the controls would call editingFinished() and store a line
        // for a combination the user has merely looked at.
        const QSignalBlocker stateBlocker(ui->cbState);
        const QSignalBlocker stockBlocker(ui->sbStock);
        // Skips the key and its "=": for "0/2/-1=5" the key has 6 characters, so the quantity
        // starts at 7.
        if (!line.isEmpty())
            quantity = readStockQuantity(line.mid(key.size() + 1));
        if (quantity > 0) {
            ui->sbStock->setValue(clampedToSpinBox(quantity));
        } else {
            ui->sbStock->setValue(0);
            selectState(ui->cbState, quantity);
        }
    }
    // A non-empty key is not enough: with no active group and nothing selected the key is
    // "-1/-1/-1".
    const bool editable = !key.isEmpty() && activeFlags().contains(true);
    ui->sbStock->setEnabled(editable);
    ui->cbState->setEnabled(editable);
    showStateControls(ui->lState, ui->lState1, ui->cbState, quantity <= 0);
    updateInformations();
}

void AdvancedMarketStockItemEditor::editingFinished()
{
    const QString key = currentKey(true);
    if (key.isEmpty())
        return;
    int position = -1;
    findCombinationLine(key, &position);
    qint64 value = ui->sbStock->value();
    showStateControls(ui->lState, ui->lState1, ui->cbState, value <= 0);
    // A spin box at 0 is stored as the state's value, never as 0: key "0/2/-1" with the first
    // state chosen gives "0/2/-1=-2". When no state is selected, the one for -1 is picked, with
    // signals blocked so that this slot is not entered again.
    if (value == 0) {
        if (ui->cbState->currentIndex() < 0) {
            const QSignalBlocker blocker(ui->cbState);
            selectState(ui->cbState, 0);
        }
        value = ui->cbState->currentData().toInt();
    }
    const QString newLine = QStringLiteral("%1=%2").arg(key).arg(value);
    // Replacing the line in place keeps one line per key and makes repeated calls for the same
    // edit harmless.
    if (position >= 0)
        m_lines[position] = newLine;
    else
        m_lines.append(newLine);
    updateInformations();
}

void AdvancedMarketStockItemEditor::updateInformations()
{
    emit updateListWidgetsRequested();
    qint64 inStock = 0;
    // Counts the lines with a positive quantity and takes them from the total, so combinations
    // without a line also count as having no stock: 12 combinations with 5 such lines show "7/12".
    // The lower bound of 0 holds if there are more lines than combinations.
    for (const QString &line : validLines(m_lines, activeFlags())) {
        if (combinationLineQuantity(line) > 0)
            ++inStock;
    }
    const qint64 count = combinationCount();
    ui->lInformations->setText(
        tr("%1/%2 combination(s) with no stock.").arg(qMax<qint64>(0, count - inStock)).arg(count));
}
