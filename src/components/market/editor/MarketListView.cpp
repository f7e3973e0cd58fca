/*
 * Turns double clicks and the Return key into signals for whoever holds the list, and hands the
 * moving of rows to the shared item view helpers.
 */
#include "components/market/editor/MarketListView.h"

#include "widgets/GUI_ItemViewUtils.h"

#include <QKeyEvent>

MarketListView::MarketListView(QWidget *parent)
    : QTreeWidget(parent)
{
    connect(this, &QTreeWidget::itemDoubleClicked, this, &MarketListView::onItemDoubleClicked);
}

MarketListView::~MarketListView() = default;

void MarketListView::onItemDoubleClicked(QTreeWidgetItem *it, int)
{
    if (it)
        emit sig_keyDoubleClic();
}

void MarketListView::keyPressEvent(QKeyEvent *event)
{
    // The keypad's Enter is Qt::Key_Enter, so it emits nothing here.
    if (event->key() == Qt::Key_Return)
        emit sig_keyReturn();
    QTreeWidget::keyPressEvent(event);
}

void MarketListView::upCurrentMarketItem()
{
    GUI_ItemViewUtils::moveSelectedItemsUp(this);
}

void MarketListView::downCurrentMarketItem()
{
    GUI_ItemViewUtils::moveSelectedItemsDown(this);
}
