/*
 * Paints the values of one option group in the stock editor, each with an icon for its stock.
 * paint() asks optionIcon(), which shows the state of a single combination in the last active
 * group and a summary of the combinations below a value in an earlier one. Selections and stock
 * text are read from the editor at each painting, so nothing is cached here and a repaint is
 * enough to follow a change.
 */
#include "shop/market/MarketStockOptionDelegate.h"

#include "project/shop/MarketCombinationLines.h"
#include "shop/market/AdvancedMarketStockItemEditor.h"
#include "shop/market/MarketStockItem.h"

#include <QApplication>
#include <QGroupBox>
#include <QListWidget>
#include <QRegularExpression>

MarketStockOptionDelegate::MarketStockOptionDelegate(AdvancedMarketStockItemEditor *editor,
                                                     int group)
    : QStyledItemDelegate(editor)
    , m_editor(editor)
    , m_group(group)
{
    // An item view draws its items on its viewport, so that is the widget to update.
    QWidget *viewport = editor->optionList(group)->viewport();
    connect(editor, &AdvancedMarketStockItemEditor::updateListWidgetsRequested, viewport,
            qOverload<>(&QWidget::update));
}

MarketStockOptionDelegate::~MarketStockOptionDelegate() = default;

qint64 MarketStockOptionDelegate::combinationQuantity(const QModelIndex &index) const
{
    QStringList parts = m_editor->currentKey(false).split(QLatin1Char('/'));
    // This group's own selection is blanked before counting, since the painted row takes its
    // place. With three active groups the other two must be chosen; otherwise 0 is returned, for
    // which stateIcon() has no picture.
    parts[m_group] = QStringLiteral("-1");
    const qsizetype chosen = parts.size() - parts.count(QStringLiteral("-1"));
    if (chosen < m_editor->activeFlags().count(true) - 1)
        return 0;
    parts[m_group] = QString::number(index.row());
    const QString line = m_editor->findCombinationLine(parts.join(QLatin1Char('/')));
    const QString quantity = line.section(QLatin1Char('='), 1);
    // A combination without a line has an empty quantity and counts as out of stock.
    return quantity.isEmpty() ? -1 : readStockQuantity(quantity);
}

QIcon MarketStockOptionDelegate::optionIcon(const QModelIndex &index) const
{
    const QList<bool> flags = m_editor->activeFlags();
    const int first = flags.indexOf(true);
    const int last = flags.lastIndexOf(true);
    if (first < 0 || !flags.at(m_group))
        return QIcon();
    if (m_group == last) {
        const QString state = MarketStockItem::stateIcon(combinationQuantity(index));
        return state.isEmpty() ? QIcon() : QIcon(state);
    }
    // The last group has already returned, so with all groups active only the one between remains.
    // Its summary covers one value of the first group and needs that value selected.
    const bool middle = !flags.contains(false) && m_group != first;
    const int firstSelected = m_editor->selectedRow(0);
    if (m_group != first && !(middle && firstSelected >= 0))
        return QIcon();

    // Parts left as they are match any value. For row 1 of the middle group with row 2 selected in
    // the first, the pattern is "2/1/-?\d+=-?\d+".
    QStringList parts(flags.size(), QStringLiteral("-?\\d+"));
    if (middle)
        parts[0] = QString::number(firstSelected);
    parts[m_group] = QString::number(index.row());
    const QRegularExpression pattern(QRegularExpression::anchoredPattern(
                                         parts.join(QLatin1Char('/')) + QStringLiteral("=-?\\d+")),
                                     QRegularExpression::CaseInsensitiveOption);
    qint64 inStock = 0;
    for (const QString &line : m_editor->stockText(false).split(QLatin1Char('|'))) {
        if (pattern.match(line).hasMatch() && combinationLineQuantity(line) > 0)
            ++inStock;
    }
    qint64 expected = 0;
    for (int group = m_group + 1; group < flags.size(); ++group) {
        if (!m_editor->optionGroupBox(group)->isEnabled())
            continue;
        const int values = m_editor->optionList(group)->count();
        // Later groups of 3 and 2 values give 6 expected combinations: 6 in stock show green, 2
        // orange and none red.
        expected = expected == 0 ? values : expected * values;
    }
    if (inStock == expected)
        return MarketStockItem::indicatorIcon(0);
    return MarketStockItem::indicatorIcon(inStock <= 0 ? 2 : 1);
}

void MarketStockOptionDelegate::paint(QPainter *painter, const QStyleOptionViewItem &option,
                                      const QModelIndex &index) const
{
    QStyleOptionViewItem item = option;
    initStyleOption(&item, index);
    // Must follow initStyleOption(), which fills in the icon from the model.
    item.icon = optionIcon(index);
    item.text
        = displayText(index.data(Qt::DisplayRole), item.widget ? item.widget->locale() : QLocale());
    // The style goes by these flags, so they have to match the icon and text set above.
    item.features.setFlag(QStyleOptionViewItem::HasDecoration, !item.icon.isNull());
    item.features.setFlag(QStyleOptionViewItem::HasDisplay, !item.text.isEmpty());
    QStyle *style = item.widget ? item.widget->style() : QApplication::style();
    style->drawControl(QStyle::CE_ItemViewItem, &item, painter, item.widget);
}
