/*
 * Answers geometric queries about a segment from its four end coordinates. The queries take the
 * smaller and larger coordinate on each axis first, so a segment gives the same answers in either
 * direction. A distance is the length of the displacement that offsetTo() finds.
 */
#include "core/util/AxisSegment.h"

#include <algorithm>
#include <cstdlib>
#include <utility>

namespace {

// Distance from the extent [aMin, aMax] to [bMin, bMax]: positive when b lies after a, negative
// when it lies before, 0 when they overlap or touch.
int gap(int aMin, int aMax, int bMin, int bMax)
{
    if (bMin > aMax)
        return bMin - aMax;
    if (bMax < aMin)
        return bMax - aMin;
    return 0;
}

} // namespace

AxisSegment::AxisSegment(const QPoint &p1, const QPoint &p2)
    : m_x1(p1.x())
    , m_y1(p1.y())
    , m_x2(p2.x())
    , m_y2(p2.y())
{}

void AxisSegment::reverse()
{
    std::swap(m_x1, m_x2);
    std::swap(m_y1, m_y2);
}

// QRect counts pixels, so its right and bottom edges lie one short of left + width and top +
// height: the top side of QRect(0, 0, 10, 5) runs from (0, 0) to (9, 0).
void AxisSegment::fromRectSide(const QRect &rect, int side)
{
    switch (side % 4) {
    case 0:
        *this = AxisSegment(rect.topLeft(), rect.topRight());
        break;
    case 1:
        *this = AxisSegment(rect.topRight(), rect.bottomRight());
        break;
    case 2:
        *this = AxisSegment(rect.bottomRight(), rect.bottomLeft());
        break;
    case 3:
        *this = AxisSegment(rect.bottomLeft(), rect.topLeft());
        break;
    default:
        break;
    }
}

QRect AxisSegment::boundingRect(int margin) const
{
    if (isDiagonal())
        return QRect(0, 0, 0, 0);
    const int left = std::min(m_x1, m_x2);
    const int top = std::min(m_y1, m_y2);
    return QRect(left - margin, top - margin, std::abs(m_x2 - m_x1) + 2 * margin,
                 std::abs(m_y2 - m_y1) + 2 * margin);
}

bool AxisSegment::crossesRect(const QRect &rect) const
{
    if (isDiagonal())
        return false;
    // Left and top are compared strictly, right and bottom are not: a horizontal segment at y =
    // rect.top() does not cross, one at rect.bottom() can.
    return std::min(m_x1, m_x2) <= rect.right() && rect.left() < std::max(m_x1, m_x2)
           && std::min(m_y1, m_y2) <= rect.bottom() && rect.top() < std::max(m_y1, m_y2);
}

QPoint AxisSegment::offsetTo(const AxisSegment &other) const
{
    // A single point counts as both vertical and horizontal. From x = 2, y 0 to 5, to x = 6, y 8
    // to 9, the offset is (4, 3) and the distance 7.
    if (isVertical() && other.isVertical()) {
        return QPoint(other.m_x1 - m_x1,
                      gap(std::min(m_y1, m_y2), std::max(m_y1, m_y2),
                          std::min(other.m_y1, other.m_y2), std::max(other.m_y1, other.m_y2)));
    }
    if (isHorizontal() && other.isHorizontal()) {
        return QPoint(gap(std::min(m_x1, m_x2), std::max(m_x1, m_x2),
                          std::min(other.m_x1, other.m_x2), std::max(other.m_x1, other.m_x2)),
                      other.m_y1 - m_y1);
    }
    return QPoint(0, 0);
}

int AxisSegment::distanceTo(const AxisSegment &other) const
{
    return offsetTo(other).manhattanLength();
}
