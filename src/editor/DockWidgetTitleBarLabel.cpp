/*
 * Draws one centred line of text, shortened to the current width at each paint, while the full
 * text is kept and sets the preferred size.
 */
#include "editor/DockWidgetTitleBarLabel.h"

#include <QPainter>

DockWidgetTitleBarLabel::DockWidgetTitleBarLabel(QWidget *parent, const QString &text)
    : QWidget(parent)
    , m_text(text)
{
    QPalette pal = palette();
    pal.setBrush(QPalette::All, foregroundRole(), QBrush(Qt::white));
    setPalette(pal);
    QFont titleFont = font();
    titleFont.setPixelSize(11);
    titleFont.setWeight(QFont::Bold);
    setFont(titleFont);
    // Takes spare width from the layout, but grows no higher than the hint.
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Maximum);
}

void DockWidgetTitleBarLabel::setText(const QString &text)
{
    m_text = text;
    // The hint depends on the text, so the layout must ask for it again.
    updateGeometry();
    update();
}

QSize DockWidgetTitleBarLabel::sizeHint() const
{
    // An invalid size means no preference; otherwise a text of 40 by 13 pixels gives 42 by 15.
    if (m_text.isEmpty())
        return QSize(-1, -1);
    const QFontMetrics metrics = fontMetrics();
    return QSize(2 * m_margin + metrics.horizontalAdvance(m_text), 2 * m_margin + metrics.height());
}

void DockWidgetTitleBarLabel::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    const QString shown = fontMetrics().elidedText(m_text, Qt::ElideRight, width() - 2 * m_margin);
    painter.setPen(palette().color(foregroundRole()));
    painter.setBrush(Qt::NoBrush);
    painter.drawText(rect().adjusted(m_margin, m_margin, -m_margin, -m_margin), Qt::AlignCenter,
                     shown);
}
