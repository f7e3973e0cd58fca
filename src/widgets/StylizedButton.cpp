/*
 * Draws an icon-only tool button from three pictures, a start, a repeated centre and an end, held
 * once for the up and once for the down state. loadSkin chooses the pictures by the segment flags
 * and turns them for the orientation, and paintEvent only places what was loaded. The setters for
 * flags and orientation load nothing, so reloadSkin or setSkinFolder has to run after them for the
 * pictures to follow.
 */
#include "widgets/StylizedButton.h"

#include "widgets/StylizedButtonResources.h"

#include <QApplication>
#include <QPainter>
#include <QPointer>
#include <QStyle>
#include <QStyleFactory>
#include <QTransform>

namespace {

// One "windows" style for every skinned button: setStyle does not take ownership, so the
// application owns it.
QStyle *sharedWindowsStyle()
{
    static QPointer<QStyle> style;
    // The pointer turns null when the application deletes the style, so a later application object
    // gets a new one.
    if (!style) {
        style = QStyleFactory::create(QStringLiteral("windows"));
        if (style)
            style->setParent(QCoreApplication::instance());
    }
    return style;
}

QImage skinPicture(const QString &folder, const QString &pattern, int number, bool mirrored)
{
    // The pattern takes the folder first and the number second, giving for example
    // ":/styled_button/left_border1.png". A file that cannot be read gives a null image, which
    // takes no room when painted.
    const QImage image(pattern.arg(folder).arg(number));
    return mirrored ? image.mirrored(true, false) : image;
}

} // namespace

StylizedButton::StylizedButton(QWidget *parent)
    : QToolButton(parent)
{
    StylizedButtonResources::ensureLoaded();
    // If the style cannot be created, the button keeps the one it has.
    if (QStyle *windowsStyle = sharedWindowsStyle())
        setStyle(windowsStyle);
    // Makes Qt repaint the button when the mouse enters or leaves, so that paintEvent can switch
    // to the active icon.
    setAttribute(Qt::WA_Hover);
    setSkinFolder(QStringLiteral(":/styled_button"));
}

void StylizedButton::setSkinFolder(const QString &folder)
{
    m_skinFolder = folder;
    reloadSkin();
    updateGeometry();
}

void StylizedButton::reloadSkin()
{
    loadSkin(NormalState);
    loadSkin(DownState);
}

void StylizedButton::loadSkin(int state)
{
    // The state indexes m_skin, which has two rows, so other values must stop here.
    if (state != NormalState && state != DownState)
        return;
    const QString leftBorder = QStringLiteral("%1/left_border%2.png");
    const QString centre = QStringLiteral("%1/center%2.png");
    const QString rightBorder = QStringLiteral("%1/right_border%2.png");
    // Pictures are numbered from 1: the normal state uses 1, the down state 2.
    const int number = state + 1;
    QImage *pieces = m_skin[state];

    // The first segment starts with the outer border. A later one has a start picture only while
    // down, the right border mirrored; in the normal state it is null, and the neighbour's end
    // picture forms the separator.
    if (isFirstSegment())
        pieces[StartPiece] = skinPicture(m_skinFolder, leftBorder, number, false);
    else if (state == DownState)
        pieces[StartPiece] = skinPicture(m_skinFolder, rightBorder, 2, true);
    else
        pieces[StartPiece] = QImage();
    pieces[CentrePiece] = skinPicture(m_skinFolder, centre, number, false);
    // The last segment closes with the left border mirrored, so one file serves both outer ends.
    pieces[EndPiece] = isLastSegment() ? skinPicture(m_skinFolder, leftBorder, number, true)
                                       : skinPicture(m_skinFolder, rightBorder, number, false);

    if (m_orientation == Qt::Vertical) {
        for (int piece = StartPiece; piece <= EndPiece; ++piece) {
            // Turning clockwise brings the left end of a picture to the top, so the start piece
            // stays the start of a column.
            if (!pieces[piece].isNull())
                pieces[piece] = pieces[piece].transformed(QTransform().rotate(90));
        }
    }
}

void StylizedButton::setOrientation(Qt::Orientation orientation)
{
    // The pictures already loaded are not turned here; that takes a reloadSkin.
    m_orientation = orientation;
    updateGeometry();
}

void StylizedButton::setEngravedIcon(const QPixmap &pixmap)
{
    // One pixel larger each way, as the symbol is drawn at (1, 1): a 16 x 16 picture gives a 17 x
    // 17 icon.
    QPixmap canvas(pixmap.width() + 1, pixmap.height() + 1);
    canvas.fill(Qt::transparent);
    QPixmap shadow(pixmap.size());
    shadow.fill(Qt::white);
    // The mask is guessed from the picture's background, leaving a white silhouette of the symbol.
    shadow.setMask(pixmap.createHeuristicMask(true));
    {
        QPainter painter(&canvas);
        // The shadow is drawn first and 1.5 pixels lower, so it shows only beneath the symbol. The
        // block ends the painter before the canvas is copied into the icon.
        painter.drawPixmap(QPointF(1.0, 2.5), shadow);
        painter.drawPixmap(QPointF(1.0, 1.0), pixmap);
    }
    setIcon(QIcon(canvas));
}

QSize StylizedButton::sizeHint() const
{
    int length = 26;
    if (isFirstSegment() && isLastSegment())
        length = 28;
    else if (isFirstSegment())
        length = 27;
    if (m_orientation == Qt::Horizontal)
        return QSize(length, buttonThickness);
    if (m_orientation == Qt::Vertical)
        return QSize(buttonThickness, length);
    return QSize(-1, -1);
}

QSize StylizedButton::minimumSizeHint() const
{
    return sizeHint();
}

void StylizedButton::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    const bool down = isDown() || isChecked();
    const QImage *pieces = m_skin[down ? DownState : NormalState];
    const bool horizontal = m_orientation == Qt::Horizontal;

    int inset = 0;
    if (isFirstSegment() || down) {
        // A button inside a row shows the separator at its start only while it is down.
        const QImage &start = pieces[StartPiece];
        painter.drawImage(0, 0, start);
        inset = horizontal ? start.width() : start.height();
    }

    const QImage &end = pieces[EndPiece];
    if (horizontal)
        painter.drawImage(width() - end.width(), 0, end);
    else
        painter.drawImage(0, height() - end.height(), end);

    // The last row (column) of the button is left unpainted.
    const int strip = buttonThickness - 1;
    // The corners are inclusive, hence the - 1. With a button 28 wide, a start of 3 and an end of
    // 4, the centre covers x 3 to 23 and y 0 to 21.
    const QRect centreStrip
        = horizontal ? QRect(QPoint(inset, 0), QPoint(width() - end.width() - 1, strip - 1))
                     : QRect(QPoint(0, inset), QPoint(strip - 1, height() - end.height() - 1));
    if (!pieces[CentrePiece].isNull() && centreStrip.isValid())
        painter.drawTiledPixmap(centreStrip, QPixmap::fromImage(pieces[CentrePiece]));

    if (icon().isNull())
        return;
    QSize size = iconSize();
    if (!size.isValid() || size.isNull())
        size = QSize(16, 16);
    QIcon::Mode mode = QIcon::Normal;
    // On stands for the button that is up; Off is used while it is down or disabled.
    QIcon::State state = QIcon::On;
    if (!isEnabled()) {
        mode = QIcon::Disabled;
        state = QIcon::Off;
    } else if (down) {
        state = QIcon::Off;
    } else if (underMouse()) {
        mode = QIcon::Active;
    }
    const QPixmap picture = icon().pixmap(size, mode, state);
    // The size in logical pixels, so that the icon is also centred on high-density screens.
    const QSize pictureSize = picture.deviceIndependentSize().toSize();
    // The icon is centred between the end pieces, not on the whole widget.
    const QPoint centre((centreStrip.left() + centreStrip.right()) / 2,
                        (centreStrip.top() + centreStrip.bottom()) / 2);
    painter.drawPixmap(centre - QPoint(pictureSize.width() / 2, pictureSize.height() / 2), picture);
}
