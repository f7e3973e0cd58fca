#pragma once

#include "components/shared/CharStyle.h"

#include <QChar>
#include <QRect>

class QFontMetrics;

// One item of styled text: a character or a line break with its style, its paragraph
// alignment and, after a layout, its place, line descent, visibility and font bearings.
class StyledChar
{
public:
    enum Kind { Empty = 0, Character = 1, LineBreak = 2 };

    StyledChar() = default;
    StyledChar(QChar code, const CharStyle &style, int alignment);
    StyledChar(const CharStyle &style, int alignment);

    QRect rect() const { return m_rect; }
    void setRect(const QRect &rect) { m_rect = rect; }
    int kind() const { return m_kind; }
    int alignment() const { return m_alignment; }
    void setAlignment(int alignment) { m_alignment = alignment; }
    QChar code() const { return m_code; }
    const CharStyle &style() const { return m_style; }
    void setStyle(const CharStyle &style, int alignment);
    int descent() const { return m_descent; }
    void setDescent(int descent) { m_descent = descent; }
    bool isVisible() const { return m_visible; }
    void setVisible(bool visible) { m_visible = visible; }
    qint16 rightBearing() const { return m_rightBearing; }
    qint16 leftBearing() const { return m_leftBearing; }

    bool isBreak() const { return m_kind == LineBreak; }
    bool isCharacter() const { return m_kind == Character; }
    bool isSpace() const { return m_code.isSpace(); }
    int width() const { return m_rect.width(); }
    int height() const { return m_rect.height(); }

    // Sizes the rectangle from the metrics of the item's font, and takes its bearings and the
    // descent of a character.
    void measure(const QFontMetrics &metrics);
    // Moves the rectangle, keeping its width, onto a line of height lineHeight whose bottom is
    // bottom, starting at x.
    void place(int lineDescent, int lineHeight, int x, int bottom);

    // Either may be null: then the alignments count as the same.
    static bool sameAlignment(const StyledChar *a, const StyledChar *b);

private:
    QRect m_rect;
    int m_kind = Empty;
    int m_alignment = -1;
    QChar m_code;
    CharStyle m_style;
    int m_descent = 0;
    bool m_visible = false;
    qint16 m_rightBearing = 0;
    qint16 m_leftBearing = 0;
};
