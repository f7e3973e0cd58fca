#pragma once

#include <QRect>

class TlvxDataMarketPlace;

// Where the product boxes of a catalogue go: the number of box columns, the grid and the link
// bar above it, and the zones of the one box being written (image, description, price band,
// title bar). Rectangles have inclusive corners; absent ones are null.
class MarketItemLayout
{
public:
    // Sets columns, gridRect and linkBarRect for the component.
    void compute(const TlvxDataMarketPlace &data);
    bool hasDescriptionZone() const { return !descriptionZone.isNull(); }

    int columns = 0;
    QRect gridRect;
    QRect linkBarRect;
    QRect boxZone;
    QRect imageZone;
    QRect descriptionZone;
    QRect descriptionTextZone;
    QRect priceZone;
    QRect titleZone;
};
