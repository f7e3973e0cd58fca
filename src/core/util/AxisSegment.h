#pragma once

#include <QPoint>
#include <QRect>

// A line segment meant to be horizontal (y1 == y2) or vertical (x1 == x2). A segment that is
// neither is called diagonal and has no extent for the queries below.
class AxisSegment
{
public:
    explicit AxisSegment(const QPoint &p1 = QPoint(), const QPoint &p2 = QPoint());

    QPoint p1() const { return QPoint(m_x1, m_y1); }
    QPoint p2() const { return QPoint(m_x2, m_y2); }

    void reverse();
    // One side of rect, walked clockwise: 0 top, 1 right, 2 bottom, 3 left; the side is taken
    // modulo 4 and a negative remainder leaves the segment unchanged.
    void fromRectSide(const QRect &rect, int side);

    // The segment's extent grown by margin on every side; the null rectangle for a diagonal.
    QRect boundingRect(int margin) const;
    bool crossesRect(const QRect &rect) const;
    // Displacement from this segment to a parallel one: the offset across the axis plus the gap
    // along it (0 when the two overlap or touch); (0, 0) when they are not parallel.
    QPoint offsetTo(const AxisSegment &other) const;
    int distanceTo(const AxisSegment &other) const;

private:
    bool isVertical() const { return m_x1 == m_x2; }
    bool isHorizontal() const { return m_y1 == m_y2; }
    bool isDiagonal() const { return !isVertical() && !isHorizontal(); }

    int m_x1;
    int m_y1;
    int m_x2;
    int m_y2;
};
