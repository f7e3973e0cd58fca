/*
 * Draws an icon, a title and a description on top of what StylizedButtonV2 paints. The setters
 * store their value and ask for a repaint; positions are worked out anew in each paintEvent() from
 * the current size, so no geometry can go stale. textRectangles() measures with the same fonts and
 * flags that paintEvent() draws with, and a change to one must be made in the other.
 */
#include "users/UsersChoiceButton.h"

#include <QFontMetrics>
#include <QPainter>

namespace {

constexpr int textFlags = Qt::AlignLeft | Qt::AlignTop | Qt::TextWordWrap;
constexpr int titleSpacing = 6;
// The light square of the themes' pictures: its horizontal centre and the picture's side.
constexpr int tileSquareCentre = 50;
constexpr int tileIconSide = 40;

} // namespace

UsersChoiceButton::UsersChoiceButton(QWidget *parent)
    : StylizedButtonV2(parent)
{}

UsersChoiceButton::~UsersChoiceButton() = default;

void UsersChoiceButton::setTextMargins(const QMargins &margins)
{
    m_textMargins = margins;
    update();
}

void UsersChoiceButton::setTitle(const QString &title)
{
    m_title = title;
    update();
}

void UsersChoiceButton::setDescription(const QString &description)
{
    m_description = description;
    update();
}

void UsersChoiceButton::setTileIcon(const QIcon &icon)
{
    m_tileIcon = icon;
    update();
}

// Only the vertical place follows the button: at a height of 80 the square covers x 31 to 70 and y
// 21 to 60.
QRect UsersChoiceButton::tileIconRect() const
{
    QRect square(0, 0, tileIconSide, tileIconSide);
    square.moveCenter(QPoint(tileSquareCentre, height() / 2));
    return square;
}

QFont UsersChoiceButton::titleFont()
{
    QFont font(QStringLiteral("Arial"));
    font.setPixelSize(14);
    font.setWeight(QFont::Bold);
    return font;
}

QFont UsersChoiceButton::descriptionFont()
{
    QFont font(QStringLiteral("Arial"));
    font.setPixelSize(13);
    font.setWeight(QFont::Normal);
    return font;
}

// Measures both texts first, then centres them as one block, so a short description does not leave
// the title stuck at the top.
void UsersChoiceButton::textRectangles(QRect *titleRect, QRect *descriptionRect) const
{
    // A QRect made from two points includes both, hence the 1 taken off width and height.
    const QRect area(
        QPoint(m_textMargins.left(), m_textMargins.top()),
        QPoint(width() - 1 - m_textMargins.right(), height() - 1 - m_textMargins.bottom()));
    QRect title = QFontMetrics(titleFont()).boundingRect(area, textFlags, m_title);
    QRect descriptionArea = area;
    // The title's wrapped height decides how much room the description is measured in; its final
    // place is set further down.
    descriptionArea.setTop(area.top() + title.height() + titleSpacing);
    QRect description
        = QFontMetrics(descriptionFont()).boundingRect(descriptionArea, textFlags, m_description);

    // With an area from y 10 to 69, a title of 17 and a description of 15, the block is 38 high
    // and covers 21 to 58: the title ends at 37 and the description starts at 44.
    QRect block(0, 0, area.width(), title.height() + titleSpacing + description.height());
    block.moveCenter(area.center());
    title.moveTop(block.top());
    description.moveBottom(block.bottom());
    *titleRect = title;
    *descriptionRect = description;
}

void UsersChoiceButton::paintEvent(QPaintEvent *event)
{
    // The base class paints first, both to lie beneath the texts and to be finished before another
    // painter opens on this widget.
    StylizedButtonV2::paintEvent(event);
    QRect title;
    QRect description;
    textRectangles(&title, &description);
    QPainter painter(this);
    if (!m_tileIcon.isNull())
        m_tileIcon.paint(&painter, tileIconRect(), Qt::AlignCenter,
                         isEnabled() ? QIcon::Normal : QIcon::Disabled);
    painter.setPen(Qt::white);
    painter.setBrush(Qt::NoBrush);
    painter.setFont(titleFont());
    painter.drawText(title, textFlags, m_title);
    painter.setFont(descriptionFont());
    painter.drawText(description, textFlags, m_description);
}
