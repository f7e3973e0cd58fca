#pragma once

#include <QImage>
#include <QPixmap>

// Static painting and image helpers shared by the widgets, the image tools and the components.
// They keep no state; an image passed by changeable reference is changed in place.
class GUI_PaintUtils
{
public:
    // Turns the image grey: 32-bit pixels get red = green = blue = their grey value, indexed
    // images have their colour table greyed. The alpha is kept.
    static void grayImage(QImage &image);
    // Same as grayImage.
    static void grayscale(QImage &image);
    static void grayPixmap(QPixmap &pixmap);
};
