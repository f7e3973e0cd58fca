#pragma once

#include <QRectF>
#include <QSize>
#include <QString>

// One image for the thumbnail loader to decode: where it is, the box it is scaled into and how.
class ImageLoadRequest
{
public:
    // Caller's identifier, handed back with the image.
    QString key;
    QString fileName;
    QSize size{-1, -1};
    // 1 fits inside the box keeping the aspect ratio, 2 fills the box and crops.
    int scaleMode = 1;
    // x, y, width and height in percent of the image; all zero crops nothing.
    QRectF cropRect;
    // Clockwise degrees; 0 rotates nothing.
    int rotation = 0;
    // JPEG files are decoded at a reduced scale close to the box, which makes thumbnails of
    // large photographs cheap.
    bool fastJpeg = true;
};
