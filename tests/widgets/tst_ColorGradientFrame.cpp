/*
 * Checks the colour grid widget from geometry to signals: which cell lies under a point, which
 * colour it has, and what is emitted on hover, press, click and leave. Most tests fill a frame
 * through setUpDefault or with a small picture from createColorGridImage, then ask it directly or
 * send it events with sendFrameMouse and count signals with spies. Expected colours are read from
 * the picture itself by opaquePixel or written out as numbers. Cells are numbered row by row, and
 * the grid lines between them take part in the hit rules. The static helpers for pictures, colour
 * comparison and theme colours are tested without events.
 */
#include "TestMain.h"
#include "widgets/ColorGradientFrame.h"
#include "widgets/ThemePalette.h"

#include <QColorDialog>
#include <QMouseEvent>
#include <QSignalSpy>
#include <QTest>

namespace {

void sendFrameMouse(QWidget *widget, QEvent::Type type, const QPoint &pos,
                    Qt::MouseButton button = Qt::NoButton)
{
    // Only a press reports its button as held. For a release Qt leaves the released button out of
    // buttons(), and a move here is plain hovering.
    const Qt::MouseButtons buttons
        = type == QEvent::MouseButtonPress ? Qt::MouseButtons(button) : Qt::MouseButtons();
    QMouseEvent event(type, QPointF(pos), QPointF(widget->mapToGlobal(pos)), button, buttons,
                      Qt::NoModifier);
    // sendEvent delivers at once, so the signals can be counted right after the call and the event
    // may live on the stack.
    QCoreApplication::sendEvent(widget, &event);
}

// A frame showing the standard colour picture at its natural size, optionally with a border.
void setUpDefault(ColorGradientFrame &frame, int lineWidth = 0)
{
    if (lineWidth > 0) {
        frame.setFrameShape(QFrame::Box);
        frame.setLineWidth(lineWidth);
    }
    frame.setGridSize(ColorGradientFrame::defaultGridSize());
    frame.setImage(ColorGradientFrame::defaultImage());
    // Comes last, so that the size hint is read with border, grid and picture already in place.
    frame.resize(frame.sizeHint());
}

QColor opaquePixel(const QImage &image, const QPoint &p)
{
    QColor c = image.pixelColor(p);
    // The frame's colours are expected to be opaque, so any alpha in the picture is dropped before
    // comparing.
    c.setAlpha(255);
    return c;
}

} // namespace

class tst_ColorGradientFrame : public QObject
{
    Q_OBJECT

private slots:
    void defaultPicture();
    // Qt Test takes the rows for a test from the slot of the same name with _data added, and runs
    // the test once for each row.
    void pointsAndCells_data();
    void pointsAndCells();
    void cellCentres_data();
    void cellCentres();
    void nothingBeforeGridAndPicture();
    void leavingAndComingBack();
    void findCellTakesFirstMatch();
    void colorsEqual_data();
    void colorsEqual();
    void gridPictures();
    void customColorsGrid();
    void paletteShadesOfQt();
    void findThemeColor_data();
    void findThemeColor();
    void initialColorIsOutlined();
};

void tst_ColorGradientFrame::defaultPicture()
{
    const QImage image = ColorGradientFrame::defaultImage();
    // Cells are 10 pixels apart and share their lines, with one more line to close the grid: 27 *
    // 10 + 1 = 271 and 9 * 10 + 1 = 91.
    QCOMPARE(image.size(), QSize(271, 91));

    // The picture is exactly the grid picture of its own cell colours.
    ColorGradientFrame frame;
    setUpDefault(frame);
    QList<QColor> colors;
    for (int i = 0; i < 27 * 9; ++i)
        colors << frame.colorOfCell(i);
    const QImage rebuilt = ColorGradientFrame::createColorGridImage(
        colors, ColorGradientFrame::defaultGridSize(), ColorGradientFrame::defaultCellSize());
    // Both sides go to one format first, so that a difference in storage does not count as a
    // difference in the picture.
    QCOMPARE(rebuilt.convertToFormat(QImage::Format_ARGB32),
             image.convertToFormat(QImage::Format_ARGB32));
}

void tst_ColorGradientFrame::pointsAndCells_data()
{
    QTest::addColumn<int>("lineWidth");
    QTest::addColumn<QPoint>("point");
    QTest::addColumn<QRect>("cell");   // widget coordinates; null: no cell
    QTest::addColumn<QPoint>("pixel"); // where the colour is read, in picture coordinates

    const QRect none;
    // Column 35 / 10 = 3 and row 47 / 10 = 4 give the cell at (30, 40); its colour is read 5
    // pixels in from the corner, at (35, 45).
    QTest::newRow("inside") << 0 << QPoint(35, 47) << QRect(30, 40, 10, 10) << QPoint(35, 45);
    QTest::newRow("first cell") << 0 << QPoint(1, 1) << QRect(0, 0, 10, 10) << QPoint(5, 5);
    QTest::newRow("last cell") << 0 << QPoint(269, 89) << QRect(260, 80, 10, 10) << QPoint(265, 85);
    // An inner line belongs to the cell on its right or below it, so x = 30 already counts as
    // column 3.
    QTest::newRow("inner vertical line")
        << 0 << QPoint(30, 47) << QRect(30, 40, 10, 10) << QPoint(35, 45);
    QTest::newRow("inner horizontal line")
        << 0 << QPoint(35, 40) << QRect(30, 40, 10, 10) << QPoint(35, 45);
    // The outermost lines, x = 0 and 270, y = 0 and 90, belong to no cell, although 0 / 10 would
    // give a valid column.
    QTest::newRow("left edge") << 0 << QPoint(0, 47) << none << QPoint();
    QTest::newRow("top edge") << 0 << QPoint(35, 0) << none << QPoint();
    QTest::newRow("right edge") << 0 << QPoint(270, 47) << none << QPoint();
    QTest::newRow("bottom edge") << 0 << QPoint(35, 90) << none << QPoint();
    QTest::newRow("outside") << 0 << QPoint(300, 47) << none << QPoint();
    // The border shifts everything by 3: (38, 50) is picture point (35, 47), so the cell is again
    // column 3, row 4, now at (33, 43) in the widget.
    QTest::newRow("bordered inside")
        << 3 << QPoint(38, 50) << QRect(33, 43, 10, 10) << QPoint(35, 45);
    QTest::newRow("bordered on border") << 3 << QPoint(2, 50) << none << QPoint();
    // Just inside the border, but picture x = 3 - 3 = 0 is the left edge line, so there is still
    // no cell.
    QTest::newRow("bordered first pixel") << 3 << QPoint(3, 50) << none << QPoint();
}

void tst_ColorGradientFrame::pointsAndCells()
{
    QFETCH(int, lineWidth);
    QFETCH(QPoint, point);
    QFETCH(QRect, cell);
    QFETCH(QPoint, pixel);

    ColorGradientFrame frame;
    setUpDefault(frame, lineWidth);
    QCOMPARE(frame.cellRectAt(point), cell);

    // A null cell stands for a miss; the frame must then return an invalid colour, not black or
    // white.
    const QColor expected
        = cell.isNull() ? QColor() : opaquePixel(ColorGradientFrame::defaultImage(), pixel);
    QCOMPARE(frame.colorAt(point), expected);

    QSignalSpy highlighted(&frame, &ColorGradientFrame::colorHighlighted);
    // colorPressed and colorClicked are overloaded, so the wanted signature has to be picked for
    // each spy.
    QSignalSpy pressed(&frame, qOverload<const QColor &>(&ColorGradientFrame::colorPressed));
    QSignalSpy clicked(&frame, qOverload<const QColor &>(&ColorGradientFrame::colorClicked));
    QSignalSpy clickedFull(
        &frame, qOverload<const QColor &, Qt::MouseButton, Qt::MouseButtons, Qt::KeyboardModifiers>(
                    &ColorGradientFrame::colorClicked));
    // The press comes before the release at the same point, which makes up a click. One click has
    // to emit both forms of colorClicked.
    sendFrameMouse(&frame, QEvent::MouseMove, point);
    sendFrameMouse(&frame, QEvent::MouseButtonPress, point, Qt::LeftButton);
    sendFrameMouse(&frame, QEvent::MouseButtonRelease, point, Qt::LeftButton);

    // On a miss even the move stays silent, because this fresh frame had no highlighted cell to
    // give up.
    const int expectedCount = cell.isNull() ? 0 : 1;
    QCOMPARE(highlighted.count(), expectedCount);
    QCOMPARE(pressed.count(), expectedCount);
    QCOMPARE(clicked.count(), expectedCount);
    QCOMPARE(clickedFull.count(), expectedCount);
    if (expectedCount) {
        QCOMPARE(highlighted.at(0).at(0).value<QColor>(), expected);
        QCOMPARE(pressed.at(0).at(0).value<QColor>(), expected);
        QCOMPARE(clicked.at(0).at(0).value<QColor>(), expected);
        QCOMPARE(clickedFull.at(0).at(1).value<Qt::MouseButton>(), Qt::LeftButton);
    }
}

void tst_ColorGradientFrame::cellCentres_data()
{
    QTest::addColumn<int>("index");
    QTest::addColumn<QPoint>("centre");
    // The centre is that of a QRect, rounded down: a cell from 0 to 9 gives 4, not 5. Index 242 =
    // 8 * 27 + 26 is row 8, column 26, hence (264, 84).
    QTest::newRow("first") << 0 << QPoint(4, 4);
    QTest::newRow("row 0 column 3") << 3 << QPoint(34, 4);
    QTest::newRow("column 0 row 1") << 27 << QPoint(4, 14);
    QTest::newRow("last") << 242 << QPoint(264, 84);
    QTest::newRow("negative") << -1 << QPoint(-1, -1);
    QTest::newRow("past the end") << 243 << QPoint(-1, -1);
}

void tst_ColorGradientFrame::cellCentres()
{
    QFETCH(int, index);
    QFETCH(QPoint, centre);
    ColorGradientFrame frame;
    setUpDefault(frame);
    QCOMPARE(frame.cellCenter(index), centre);
    if (centre.x() < 0) {
        QVERIFY(!frame.colorOfCell(index).isValid());
    } else {
        // Integer division goes back to the cell's corner: 34 / 10 * 10 + 5 = 35, the point where
        // the picture is sampled, one pixel past the reported centre.
        const QPoint pixel(centre.x() / 10 * 10 + 5, centre.y() / 10 * 10 + 5);
        QCOMPARE(frame.colorOfCell(index), opaquePixel(ColorGradientFrame::defaultImage(), pixel));
    }
}

void tst_ColorGradientFrame::nothingBeforeGridAndPicture()
{
    ColorGradientFrame frame;
    frame.resize(271, 91);
    // This is the default QSize, which is invalid, and means that no grid has been set.
    QCOMPARE(frame.gridSize(), QSize(-1, -1));
    QSignalSpy highlighted(&frame, &ColorGradientFrame::colorHighlighted);
    QSignalSpy pressed(&frame, qOverload<const QColor &>(&ColorGradientFrame::colorPressed));
    QSignalSpy clicked(&frame, qOverload<const QColor &>(&ColorGradientFrame::colorClicked));

    // With grid and picture set, this point would hit a cell, as the frame has the size of the
    // standard picture.
    sendFrameMouse(&frame, QEvent::MouseMove, QPoint(35, 47));
    sendFrameMouse(&frame, QEvent::MouseButtonPress, QPoint(35, 47), Qt::LeftButton);
    sendFrameMouse(&frame, QEvent::MouseButtonRelease, QPoint(35, 47), Qt::LeftButton);
    QCOMPARE(highlighted.count(), 0);
    QCOMPARE(pressed.count(), 0);
    QCOMPARE(clicked.count(), 0);
    QCOMPARE(frame.findCell(Qt::white), -1);

    // A grid without a picture still has no cell.
    frame.setGridSize(ColorGradientFrame::defaultGridSize());
    // Filled with other values first, so that the null check proves the failed search has reset
    // it.
    QRect rect(1, 2, 3, 4);
    QCOMPARE(frame.findCell(Qt::white, &rect), -1);
    QVERIFY(rect.isNull());
    QCOMPARE(frame.cellCenter(5), QPoint(-1, -1));
}

void tst_ColorGradientFrame::leavingAndComingBack()
{
    ColorGradientFrame frame;
    setUpDefault(frame);
    QSignalSpy highlighted(&frame, &ColorGradientFrame::colorHighlighted);

    QEvent leave(QEvent::Leave);
    QCoreApplication::sendEvent(&frame, &leave); // nothing highlighted yet: still reported
    QCOMPARE(highlighted.count(), 1);
    QVERIFY(!highlighted.at(0).at(0).value<QColor>().isValid());

    // Entering a cell is reported once; moving on within it is not.
    sendFrameMouse(&frame, QEvent::MouseMove, QPoint(35, 47));
    QCOMPARE(highlighted.count(), 2);
    sendFrameMouse(&frame, QEvent::MouseMove, QPoint(36, 48)); // same cell
    QCOMPARE(highlighted.count(), 2);

    QCoreApplication::sendEvent(&frame, &leave);
    QCOMPARE(highlighted.count(), 3);
    QVERIFY(!highlighted.last().at(0).value<QColor>().isValid());

    sendFrameMouse(&frame, QEvent::MouseMove, QPoint(35, 47)); // back onto the same cell
    // The count stays at 3: coming back onto the cell that was highlighted before the leave is not
    // reported again.
    QCOMPARE(highlighted.count(), 3);

    // (0, 0) lies on the outer lines. Since a cell was known before, the move off it is reported,
    // with an invalid colour.
    sendFrameMouse(&frame, QEvent::MouseMove, QPoint(0, 0)); // off the cells
    QCOMPARE(highlighted.count(), 4);
    QVERIFY(!highlighted.last().at(0).value<QColor>().isValid());
}

void tst_ColorGradientFrame::findCellTakesFirstMatch()
{
    const QList<QColor> colors{Qt::red, Qt::green, Qt::blue, Qt::green};
    ColorGradientFrame frame;
    // Row by row this gives red and green above blue and green, so green is in cells 1 and 3, and
    // the search must return 1.
    frame.setGridSize(QSize(2, 2));
    frame.setImage(ColorGradientFrame::createColorGridImage(colors, QSize(2, 2), QSize(10, 10)));
    frame.resize(frame.sizeHint());
    QCOMPARE(frame.sizeHint(), QSize(21, 21));

    QRect rect;
    QCOMPARE(frame.findCell(QColor(Qt::green), &rect), 1);
    QCOMPARE(rect, QRect(10, 0, 10, 10));
    // Index 2 is column 0, row 1, so its rectangle starts at (0, 10).
    QCOMPARE(frame.findCell(QColor(Qt::blue), &rect), 2);
    QCOMPARE(rect, QRect(0, 10, 10, 10));
    // Alpha counts in the search: half-transparent green does not match the opaque cells, and the
    // rectangle from the last hit is cleared.
    QCOMPARE(frame.findCell(QColor(0, 255, 0, 128), &rect), -1);
    QVERIFY(rect.isNull());
    QCOMPARE(frame.findCell(QColor(), &rect), -1);
}

void tst_ColorGradientFrame::colorsEqual_data()
{
    QTest::addColumn<QColor>("a");
    QTest::addColumn<QColor>("b");
    QTest::addColumn<bool>("equal");
    QTest::newRow("same") << QColor("#AbC000") << QColor("#abc000") << true;
    QTest::newRow("alpha differs") << QColor(10, 20, 30, 255) << QColor(10, 20, 30, 254) << false;
    // QColor's own comparison treats colours of different specs as unequal, so the values have to
    // be compared in a common form.
    QTest::newRow("other spec") << QColor::fromHsv(0, 255, 255) << QColor(255, 0, 0) << true;
    QTest::newRow("rgb differs") << QColor(10, 20, 30) << QColor(10, 20, 31) << false;
    // An invalid QColor also has red, green and blue of 0, so validity must be compared as well as
    // the channels.
    QTest::newRow("invalid and black") << QColor() << QColor(Qt::black) << false;
    QTest::newRow("both invalid") << QColor() << QColor() << true;
}

void tst_ColorGradientFrame::colorsEqual()
{
    QFETCH(QColor, a);
    QFETCH(QColor, b);
    QFETCH(bool, equal);
    QCOMPARE(ColorGradientFrame::colorsEqual(a, b), equal);
    // Swapped arguments must give the same answer.
    QCOMPARE(ColorGradientFrame::colorsEqual(b, a), equal);
}

void tst_ColorGradientFrame::gridPictures()
{
    // An empty list is allowed; the grid is still drawn at full size, 20 * 10 + 1 by 3 * 10 + 1.
    const QImage custom = ColorGradientFrame::createColorGridImage({}, QSize(20, 3), QSize(10, 10));
    QCOMPARE(custom.size(), QSize(201, 31));
    QCOMPARE(custom.format(), QImage::Format_ARGB32);

    const QList<QColor> colors{QColor(Qt::red), QColor(), QColor(0, 0, 255)};
    // Five cells of width 40 have their lines at multiples of 40 and their centres at 20, 60, 100,
    // 140 and 180. With three colours given, cells 3 and 4 lie past the list.
    const QImage row = ColorGradientFrame::createColorGridImage(colors, QSize(5, 1), QSize(40, 10));
    QCOMPARE(row.size(), QSize(201, 11));
    QCOMPARE(row.pixelColor(20, 5), QColor(Qt::red));
    QCOMPARE(row.pixelColor(60, 5), QColor(Qt::white)); // invalid colour: white
    QCOMPARE(row.pixelColor(100, 5), QColor(0, 0, 255));
    QCOMPARE(row.pixelColor(180, 5), QColor(Qt::white)); // past the list: white
    for (int x : {0, 40, 80, 120, 160, 200})
        QCOMPARE(row.pixelColor(x, 5), QColor(Qt::black));
    // Top and bottom lines are drawn for cells without a colour too.
    QCOMPARE(row.pixelColor(180, 0), QColor(Qt::black));
    QCOMPARE(row.pixelColor(180, 10), QColor(Qt::black));
}

void tst_ColorGradientFrame::customColorsGrid()
{
    QCOMPARE(QColorDialog::customCount(), 16);
    // Each slot gets its own colour, so a wrong order shows up. The alpha of 80 must be gone in
    // the grid. These colours are shared by the whole application, so they outlast this test.
    for (int i = 0; i < 16; ++i)
        QColorDialog::setCustomColor(i, QColor(i * 15, 255 - i * 15, 100, 80));

    ColorGradientFrame frame(QSize(20, 3));
    // Made after the loop, because the picture is a snapshot of the custom colours at the time of
    // the call.
    frame.setImage(ColorGradientFrame::createCustomColorsImage(QSize(20, 3), QSize(10, 10)));
    frame.resize(frame.sizeHint());
    QCOMPARE(frame.sizeHint(), QSize(201, 31));
    for (int i = 0; i < 60; ++i) {
        // The 16 custom colours fill most of the first row of 20; the other 44 cells of the 60
        // stay white.
        const QColor expected = i < 16 ? QColor(i * 15, 255 - i * 15, 100) : QColor(Qt::white);
        QCOMPARE(frame.colorOfCell(i), expected);
    }
}

void tst_ColorGradientFrame::paletteShadesOfQt()
{
    // The theme grids and the colours of sites depend on how Qt derives its shades.
    const QMap<int, QColor> shades = ThemePalette::current().shades(2);
    QCOMPARE(ThemePalette::current().colors().at(2).name(), QStringLiteral("#feaf3f"));
    // The numbers can be retraced on the base #feaf3f: Dark is about half of it (fe to 7f), Mid
    // about two thirds (fe to a9), and Midlight lies halfway to Light (af and e4 give c9).
    QCOMPARE(shades.value(QPalette::Light).name(), QStringLiteral("#ffe4bd"));
    QCOMPARE(shades.value(QPalette::Midlight).name(), QStringLiteral("#fec97e"));
    QCOMPARE(shades.value(QPalette::Dark).name(), QStringLiteral("#7f5720"));
    QCOMPARE(shades.value(QPalette::Mid).name(), QStringLiteral("#a9752a"));

    QCOMPARE(ColorGradientFrame::paletteColors(ThemePalette::current(), true).size(), 5);
    const QList<QColor> all = ColorGradientFrame::paletteColors(ThemePalette::current(), false);
    // Five colours with four shades each; the base colours themselves are not in this list. The
    // shades of colour 2 start at 2 * 4 = 8 with Light and end at 11 with Mid.
    QCOMPARE(all.size(), 20);
    QCOMPARE(all.at(8).name(), QStringLiteral("#ffe4bd"));
    QCOMPARE(all.at(11).name(), QStringLiteral("#a9752a"));
}

void tst_ColorGradientFrame::findThemeColor_data()
{
    QTest::addColumn<QColor>("color");
    QTest::addColumn<bool>("baseOnly");
    QTest::addColumn<int>("index");
    QTest::addColumn<int>("role");
    // Roles are QPalette::ColorRole values: 2 is Light, 4 is Dark and 17 is NoRole. NoRole goes
    // with a found base colour as well as with a miss, so only the index tells the two apart.
    QTest::newRow("base colour") << QColor("#feaf3f") << true << 2 << 17;
    // The two modes exclude each other: base colours are not found among shades, nor shades among
    // base colours.
    QTest::newRow("base colour among shades") << QColor("#feaf3f") << false << -1 << 17;
    QTest::newRow("light shade") << QColor("#ffe4bd") << false << 2 << 2;
    QTest::newRow("dark shade") << QColor("#7f5720") << false << 2 << 4;
    QTest::newRow("shade among base colours") << QColor("#ffe4bd") << true << -1 << 17;
    QTest::newRow("base colour with alpha") << QColor(0x71, 0xa4, 0x34, 128) << true << -1 << 17;
    QTest::newRow("unknown") << QColor(1, 2, 3) << false << -1 << 17;
}

void tst_ColorGradientFrame::findThemeColor()
{
    QFETCH(QColor, color);
    QFETCH(bool, baseOnly);
    QFETCH(int, index);
    QFETCH(int, role);
    // Start values that no row expects, so a miss must write both results too and not leave them
    // untouched.
    int foundIndex = 99;
    int foundRole = 99;
    ColorGradientFrame::findThemeColor(color, ThemePalette::current(), baseOnly, &foundIndex,
                                       &foundRole);
    QCOMPARE(foundIndex, index);
    QCOMPARE(foundRole, role);
}

void tst_ColorGradientFrame::initialColorIsOutlined()
{
    ColorGradientFrame frame;
    setUpDefault(frame);
    frame.setCellBorderColor(Qt::transparent); // no hover outline wherever the cursor is
    frame.setInitialCellBorderColor(QColor(0, 0, 255));
    // Cell 27 * 4 + 13 is row 4, column 13, so its corner is at (130, 40). The frame gets the
    // colour, not the index, and has to find the cell itself.
    frame.setInitialColor(frame.colorOfCell(27 * 4 + 13));

    // grab renders the widget without its being shown.
    const QImage shot = frame.grab().toImage();
    const QRect cell(130, 40, 10, 10);
    QCOMPARE(shot.pixelColor(cell.topLeft()), QColor(0, 0, 255));
    // QRect's right() is 139 and bottom() is 49, so this is (140, 50): the outline also covers the
    // lines shared with the next column and row.
    QCOMPARE(shot.pixelColor(cell.right() + 1, cell.bottom() + 1), QColor(0, 0, 255));
    // Only the lines change; the inside of the cell keeps its colour.
    QCOMPARE(shot.pixelColor(cell.center()), frame.colorOfCell(27 * 4 + 13));
}

VELLORIA_TEST_MAIN(tst_ColorGradientFrame)
#include "tst_ColorGradientFrame.moc"
