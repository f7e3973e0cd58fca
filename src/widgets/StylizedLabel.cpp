/*
 * Paints the whole label itself, background, border and then the text twice, taking only the text,
 * margin, indent and palette from QLabel.
 */
#include "widgets/StylizedLabel.h"

#include "core/util/Util.h"

#include <QLinearGradient>
#include <QPainter>

StylizedLabel::StylizedLabel(QWidget *parent)
    : QLabel(parent)
{
    setMargin(2);
    setIndent(5);
}

void StylizedLabel::paintEvent(QPaintEvent *)
{
    const int w = width();
    const int h = height();
    QPainter painter(this);

    // At a height of 50 the gradient runs from y 10 to y 50, and the strip above it keeps the
    // first colour.
    QLinearGradient gradient(0, 0.2 * h, 0, h);
    gradient.setColorAt(0, Util::colorFromHex(QStringLiteral("#f6f7fa")));
    gradient.setColorAt(1, Util::colorFromHex(QStringLiteral("#959595")));
    painter.fillRect(QRect(0, 0, w, h), gradient);

    painter.setPen(QPen(Qt::gray, 1));
    painter.drawRect(QRect(0, 0, w - 1, h - 1));

    const int left = indent() + margin();
    painter.setPen(Qt::white);
    painter.drawText(QRectF(left, margin() + 1, w, h), text(), QTextOption());
    painter.setPen(palette().color(QPalette::WindowText));
    painter.drawText(QRectF(left, margin(), w, h), text(), QTextOption());
}
