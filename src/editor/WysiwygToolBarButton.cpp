/*
 * Paints each tab entirely by hand: a checked tab gets a gradient, any other just a separator line
 * at its right edge, and the icon goes on top. The separator's colour depends on the next visible
 * neighbour, so a change of the checked tab affects more than the two tabs involved; the container
 * repaints the row after a click for that reason.
 */
#include "editor/WysiwygToolBarButton.h"

#include <QLayout>
#include <QLinearGradient>
#include <QPainter>

WysiwygToolBarButton::WysiwygToolBarButton(QWidget *parent)
    : QToolButton(parent)
{
    setIconSize(QSize(32, 32));
}

QSize WysiwygToolBarButton::sizeHint() const
{
    return QSize(43, 43);
}

bool WysiwygToolBarButton::isLeftOfCheckedTab() const
{
    QLayout *row = parentWidget() ? parentWidget()->layout() : nullptr;
    if (!row)
        return false;
    for (int i = row->indexOf(const_cast<WysiwygToolBarButton *>(this)) + 1; i < row->count();
         ++i) {
        QWidget *next = row->itemAt(i)->widget();
        // Hidden tabs and the row's trailing stretch, which has no widget, are passed over: with
        // A, a hidden B and a checked C, A is left of the checked tab.
        if (!next || next->isHidden())
            continue;
        auto *tab = qobject_cast<WysiwygToolBarButton *>(next);
        return tab && tab->isChecked();
    }
    return false;
}

void WysiwygToolBarButton::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    const int w = width();
    const int h = height();
    if (isChecked()) {
        QLinearGradient fill(0, 0, 0, 42);
        fill.setColorAt(0, QColor(QStringLiteral("#656565")));
        fill.setColorAt(1, QColor(QStringLiteral("#2b2f2e")));
        painter.fillRect(rect(), fill);
        painter.setPen(QColor(QStringLiteral("#000000")));
        painter.drawLine(w - 1, 0, w - 1, h - 2);
        painter.setPen(QColor(QStringLiteral("#2b2f2e")));
        painter.drawLine(0, 0, w - 2, 0);
    } else {
        painter.setPen(
            QColor(isLeftOfCheckedTab() ? QStringLiteral("#000000") : QStringLiteral("#414444")));
        painter.drawLine(w - 1, 1, w - 1, h - 3);
    }
    if (!icon().isNull())
        icon().paint(&painter, rect().adjusted(5, 5, -5, -5), Qt::AlignCenter, QIcon::Normal,
                     QIcon::Off);
}
