#pragma once

#include <QColor>
#include <QPixmap>
#include <QSize>
#include <QString>

// How a preview page tells that it shows its final state. Once the page has loaded, its fonts are
// ready and its pictures decoded, its own script paints a strip in the mark's colour below the
// component's picture, along the bottom of the view, and reports it through the console two
// frames later. Every load gets a colour of its own, so a picture whose strip shows that colour
// was painted after the page settled; whatever the page holds, opaque or empty, the strip
// changes and a frame showing it comes.
//
// The view draws each frame of a page over the last one, so that a part that turned transparent
// keeps what was there; only a frame of a new size is taken whole. The view is therefore one
// pixel taller than the picture while the page loads, and two once the page has reported: the
// picture is taken from a frame of that final size.
class PaintDoneMark
{
public:
    PaintDoneMark() = default;
    // A mark whose colour differs from the previous one's, for a picture of the given size.
    static PaintDoneMark next(const QSize &pictureSize);

    bool isNull() const { return !m_colour.isValid(); }
    QSize loadingViewSize() const { return m_pictureSize + QSize(0, 1); }
    QSize finalViewSize() const { return m_pictureSize + QSize(0, 2); }
    // The script the page runs from its creation on.
    QString script() const;
    // The console message of the page's report.
    QString message() const;
    // The picture of the view is a frame of the final size that shows the strip in this mark's
    // colour.
    bool isShownIn(const QImage &viewPicture) const;
    // The picture of the view without the strip.
    QPixmap picture(const QPixmap &viewPicture) const;

private:
    PaintDoneMark(const QColor &colour, const QSize &pictureSize)
        : m_colour(colour)
        , m_pictureSize(pictureSize)
    {}

    QColor m_colour;
    QSize m_pictureSize;
};
