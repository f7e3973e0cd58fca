/*
 * Offers two field types; a left press on an entry starts a drag carrying its text, and a left
 * release over the entry remembered from that press emits the same text as the type to insert.
 */
#include "components/forms/editor/FormListWidget.h"

#include "components/forms/editor/FormWebView.h"

#include <QDrag>
#include <QMimeData>
#include <QMouseEvent>
#include <QPixmap>

FormListWidget::FormListWidget(QWidget *parent)
    : QListWidget(parent)
{
    setDragEnabled(true);
    setDragDropMode(QAbstractItemView::DragOnly);
    addItem(QStringLiteral("inputText"));
    addItem(QStringLiteral("staticText"));
}

void FormListWidget::mousePressEvent(QMouseEvent *event)
{
    // Cleared before any early return, so a press with another button or on blank space leaves no
    // older entry for a later release to insert.
    m_pressedItem = nullptr;
    if (event->button() != Qt::LeftButton)
        return;
    QListWidgetItem *item = itemAt(event->position().toPoint());
    if (!item)
        return;
    m_pressedItem = item;
    auto *drag = new QDrag(this);
    auto *mime = new QMimeData;
    mime->setData(FormWebView::dragFormat, item->text().toUtf8());
    drag->setMimeData(mime);
    drag->setPixmap(QPixmap(QStringLiteral(":/images/infos.png")));
    // Blocks in a nested event loop until the drag ends.
    drag->exec(Qt::MoveAction);
}

void FormListWidget::mouseReleaseEvent(QMouseEvent *event)
{
    if (event->button() != Qt::LeftButton || !m_pressedItem)
        return;
    if (itemAt(event->position().toPoint()) == m_pressedItem)
        emit sig_insertNewFormElement(m_pressedItem->text());
}
