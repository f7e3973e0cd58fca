/*
 * Holds the geometry of one item in two steps: measure gives it a size from its font, then place
 * moves it onto a finished line. The order matters, because place takes the width from the
 * measured rectangle.
 */
#include "components/shared/StyledChar.h"

#include <QFontMetrics>

StyledChar::StyledChar(QChar code, const CharStyle &style, int alignment)
    : m_kind(Character)
    , m_alignment(alignment)
    , m_code(code)
    , m_style(style)
    , m_visible(true)
{}

// The code 'z' keeps isSpace false for a break.
StyledChar::StyledChar(const CharStyle &style, int alignment)
    : m_kind(LineBreak)
    , m_alignment(alignment)
    , m_code(QLatin1Char('z'))
    , m_style(style)
    , m_visible(true)
{}

void StyledChar::setStyle(const CharStyle &style, int alignment)
{
    m_style = style;
    m_alignment = alignment;
}

void StyledChar::measure(const QFontMetrics &metrics)
{
    // A font height of 20 gives a rectangle 19 high, since QRect counts both edges.
    const int h = metrics.height() - 1;
    m_rect.setBottom(m_rect.top() + h - 1);
    m_rightBearing = 0;
    m_leftBearing = 0;
    if (m_kind == LineBreak) {
        // Right edge one before the left: width 0.
        m_rect.setRight(m_rect.left() - 1);
        return;
    }
    m_rect.setRight(m_rect.left() + metrics.horizontalAdvance(m_code) - 1);
    m_descent = metrics.descent();
    m_rightBearing = qint16(metrics.rightBearing(m_code));
    m_leftBearing = qint16(metrics.leftBearing(m_code));
}

void StyledChar::place(int lineDescent, int lineHeight, int x, int bottom)
{
    const int w = m_rect.width();
    m_rect = QRect(QPoint(x, bottom - lineHeight + 1), QPoint(x + w - 1, bottom));
    m_descent = m_kind == Character ? lineDescent : 0;
}

bool StyledChar::sameAlignment(const StyledChar *a, const StyledChar *b)
{
    return !a || !b || a->m_alignment == b->m_alignment;
}
