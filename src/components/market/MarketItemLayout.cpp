/*
 * Works out how many box columns fit the component's inner rectangle and places the grid and the
 * link bar in it. When the rows overflow the height, width is given up for a scroll bar and the
 * columns are counted again. The zones of a single box are not touched.
 */
#include "components/market/MarketItemLayout.h"

#include "components/market/TlvxDataMarketPlace.h"

#include <QtGlobal>

namespace {

constexpr int scrollBarWidth = 18;

} // namespace

void MarketItemLayout::compute(const TlvxDataMarketPlace &data)
{
    const QRect inner = data.innerRect();
    const int x1 = inner.left();
    const int y1 = inner.top();
    const int width = inner.width();
    const int n = data.marketItems().count();
    const MarketDesign &design = data.design();
    const QSize outer = design.outerBoxSize();
    // A box without width is taken as one pixel wide rather than dividing by it.
    const int boxWidth = qMax(1, outer.width());
    const qint64 boxHeight = outer.height();
    const int barHeight = design.linkBarHeight();

    int cols = qMax(1, width / boxWidth);
    // Rounded up: 13 articles in 5 columns make (13 + 4) / 5 = 3 rows. 64 bits keep the height
    // product below from overflowing.
    const qint64 rows = (qint64(n) + cols - 1) / cols;
    int available = width;
    if (barHeight + boxHeight * rows > inner.height()) {
        available = width - scrollBarWidth;
        cols = qMax(1, available / boxWidth);
    }
    if (n < cols)
        cols = n;
    // Centres the columns: 4 boxes of 200 in 982 available pixels start 91 from the left.
    const int offset = qMax(0, (available - cols * boxWidth) / 2);
    columns = cols;
    const int left = x1 + offset;
    gridRect = QRect(QPoint(left, y1 + barHeight),
                     QPoint(left + (available - offset) - 1, inner.bottom()));
    linkBarRect = QRect();
    if (!design.display_link_card)
        return;
    const int right = n == 0 ? x1 + width - 1
                             : x1 + qMin(gridRect.left() + cols * boxWidth, gridRect.width()) - 1;
    linkBarRect = QRect(QPoint(x1, y1), QPoint(right, y1 + barHeight - 1));
}
