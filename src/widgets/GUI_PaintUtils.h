#pragma once

#include <QColor>
#include <QIcon>
#include <QImage>
#include <QList>
#include <QPainterPath>
#include <QPixmap>
#include <QRect>
#include <QRectF>
#include <QSize>
#include <QString>

class QPainter;

// Static painting and image helpers shared by the widgets, the image tools and the components.
// They keep no state; an image passed by changeable reference is changed in place.
class GUI_PaintUtils
{
public:
    // 0 delete, 1 rename, 2 reload, 3 to 6 text left, centre, right and justified, 7 new folder.
    using StandardIconType = int;

    // Turns the image grey: 32-bit pixels get red = green = blue = their grey value, indexed
    // images have their colour table greyed. The alpha is kept.
    static void grayImage(QImage &image);
    // Same as grayImage.
    static void grayscale(QImage &image);
    static void grayPixmap(QPixmap &pixmap);

    // Radii in the order top-left, top-right, bottom-right, bottom-left, limited to the rectangle.
    static QPainterPath roundedRectPath(const QRect &rect, int topLeft, int topRight,
                                        int bottomRight, int bottomLeft);
    // Radii from a list: none gives a plain rectangle, one is used for every corner, further ones
    // follow the order above.
    static QPainterPath roundedRectPath(const QRect &rect, const QList<int> &radii);
    static QPainterPath roundedRectPath(const QRectF &rect, int radius);
    // The fractions say how much of each side is straight: 1 and 1 give the rectangle, 0 and 0
    // an ellipse.
    static QPainterPath cornerFactorPath(const QRectF &rect, double xFraction, double yFraction);

    static void drawRoundedRect(QPainter *painter, const QRect &rect, int radius);
    static void drawCornerFactorRect(QPainter *painter, const QRect &rect, double xFraction,
                                     double yFraction);
    static void drawCornerFactorRect(QPainter *painter, const QRect &rect);
    // Strokes the rectangle so that the whole pen width lies inside it.
    static void drawInnerBorder(QPainter *painter, const QRect &rect, int width,
                                const QColor &color);
    // Draws the characters one below the other, starting at the given point.
    static void drawVerticalText(QPainter *painter, const QPointF &start, const QString &text);

    static QIcon standardIcon(StandardIconType type);
    // The program's own icon (":/images/velloria_app.png").
    static QIcon applicationIcon();

    // Paints folder + overlay onto folder + base and writes the result as a PNG to folder +
    // output. False when either picture cannot be read or the result cannot be written.
    static bool overlayImageFiles(const QString &folder, const QString &baseName,
                                  const QString &overlayName, const QColor &color,
                                  const QString &outputName);

    // Makes an opaque image percent % opaque; 100 or more leaves the image as it is.
    static bool withOpacity(QImage &image, int percent);
    // The source drawn over the background colour, then made percent % opaque; a null image
    // when the percent is outside 1 to 100.
    static QImage flattenOnColor(const QImage &source, const QColor &background, int percent);
    static void tintImage(QImage &image, const QColor &color);
    // Lightens every pixel as QColor::lighter does; a factor of 0 or less does nothing.
    static void lightenImage(QImage &image, int factor);

    // Stack blur over all four channels of a 32-bit image.
    static void blur(QImage &image, int radius);
    // Stack blur of the colour channels; the result is opaque.
    static void blurOpaque(QImage &image, int radius);
    // A blurred grey silhouette of the source on a canvas 2 × radius larger in each direction.
    static QImage dropShadowImage(const QImage &source, int radius);
    // Makes the shadow of the source and gives the rectangle it covers for a light from the angle.
    static QRect shadowGeometry(const QRect &rect, const QImage &source, QImage &shadow, int angle);

    static QSize scaledToWidth(const QSize &size, int width);
    static QSize scaledToHeight(const QSize &size, int height);
};
