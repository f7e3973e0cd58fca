/*
 * Tests a segmented button and the row that holds it, mostly by painting buttons and reading
 * single pixels back. initTestCase writes a skin of plain-coloured pictures into a temporary
 * folder, so the colour of a pixel tells which picture was drawn there. Tests that look for those
 * colours select this folder, while the others keep the skin a new button starts with. Flags, size
 * hints and borders depend on a button's place, so the tests first build the row and then look at
 * its buttons.
 */
#include "TestMain.h"
#include "widgets/StylizedButton.h"
#include "widgets/StylizedGroupButton.h"

#include <QLayout>
#include <QPainter>
#include <QStyle>
#include <QTemporaryDir>
#include <QTest>

namespace {

// All seven colours differ, so one sampled pixel identifies the picture, and for the checked
// state's separator even the half of it, that was painted there.
const QColor startNormal(200, 0, 0);
const QColor startDown(120, 0, 0);
const QColor centreNormal(0, 200, 0);
const QColor centreDown(0, 120, 0);
const QColor separatorNormal(0, 0, 200);
const QColor separatorOuter(255, 0, 255); // right edge of the down state's right border
const QColor separatorInner(255, 255, 0);

// The height of 22 matches the pictures of the built-in skin. The format follows from the suffix
// of the path, and false comes back when the file can't be written.
bool writeSolid(const QString &path, int width, const QColor &color)
{
    QImage image(width, 22, QImage::Format_ARGB32);
    image.fill(color);
    return image.save(path);
}

// Grabs the whole widget anew at each call, so the result reflects its present state. The
// coordinates are those of the grabbed image and equal widget coordinates at a device pixel ratio
// of 1.
QColor pixel(QWidget *widget, int x, int y)
{
    return widget->grab().toImage().pixelColor(x, y);
}

} // namespace

// QtTest runs the private slots in the order of declaration, initTestCase before the tests. A slot
// ending in _data fills the table whose rows are fed one by one to the test of the same name.
class tst_StylizedButton : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void sizeHint_data();
    void sizeHint();
    void flagsFollowRow();
    void repeatedAndDeletedButtons();
    void trailingStretch();
    void painting_data();
    void painting();
    void verticalRotatesPictures();
    void defaultSkinDraws();
    void engravedIcon();
    void sharedWindowsStyle();

private:
    QTemporaryDir m_dir;
    // Set by initTestCase and valid as long as m_dir lives, since the temporary folder is removed
    // together with that member.
    QString m_skin;
};

void tst_StylizedButton::initTestCase()
{
    QVERIFY(m_dir.isValid());
    m_skin = m_dir.filePath(QStringLiteral("skin"));
    QVERIFY(QDir().mkpath(m_skin));
    QVERIFY(writeSolid(m_skin + "/left_border1.png", 3, startNormal));
    QVERIFY(writeSolid(m_skin + "/left_border2.png", 3, startDown));
    QVERIFY(writeSolid(m_skin + "/center1.png", 2, centreNormal));
    QVERIFY(writeSolid(m_skin + "/center2.png", 2, centreDown));
    QVERIFY(writeSolid(m_skin + "/right_border1.png", 3, separatorNormal));
    // Two colours so that mirroring shows: inner half left, outer half right.
    QImage downBorder(4, 22, QImage::Format_ARGB32);
    downBorder.fill(separatorInner);
    // Columns 0 and 1 keep the inner colour, 2 and 3 get the outer one. The temporary painter is
    // destroyed at the end of this statement, so painting is over before the image is saved.
    QPainter(&downBorder).fillRect(2, 0, 2, 22, separatorOuter);
    QVERIFY(downBorder.save(m_skin + "/right_border2.png"));
}

void tst_StylizedButton::sizeHint_data()
{
    QTest::addColumn<int>("count");
    QTest::addColumn<int>("orientation");
    QTest::addColumn<QList<QSize>>("hints");

    // The hints depend on the place in the row: 28 along the row for a lone button, 27 for the
    // first of three and 26 for the two after it. A column has the same figures with width and
    // height swapped.
    QTest::newRow("lone") << 1 << int(Qt::Horizontal) << QList<QSize>{{28, 23}};
    QTest::newRow("row of three") << 3 << int(Qt::Horizontal)
                                  << QList<QSize>{{27, 23}, {26, 23}, {26, 23}};
    QTest::newRow("column of three")
        << 3 << int(Qt::Vertical) << QList<QSize>{{23, 27}, {23, 26}, {23, 26}};
    QTest::newRow("lone vertical") << 1 << int(Qt::Vertical) << QList<QSize>{{23, 28}};
}

void tst_StylizedButton::sizeHint()
{
    QFETCH(int, count);
    QFETCH(int, orientation);
    QFETCH(QList<QSize>, hints);

    StylizedGroupButton row(nullptr, orientation);
    for (int i = 0; i < count; ++i) {
        // The row is the parent and deletes the button, so the test has nothing to free.
        auto *button = new StylizedButton(&row);
        row.addButton(button);
    }
    QCOMPARE(row.orientation(), orientation);
    const QList<StylizedButton *> buttons = row.buttons();
    // Stops the test on a mismatch, before the loop below indexes both lists by count.
    QCOMPARE(buttons.size(), hints.size());
    for (int i = 0; i < count; ++i) {
        QCOMPARE(buttons.at(i)->sizeHint(), hints.at(i));
        QCOMPARE(buttons.at(i)->minimumSizeHint(), hints.at(i));
    }
}

void tst_StylizedButton::flagsFollowRow()
{
    StylizedGroupButton row;
    auto *first = new StylizedButton(&row);
    first->setSkinFolder(m_skin);
    row.addButton(first);
    // A lone button is both ends of the row. Adding a second one takes the last flag away from the
    // first, which therefore has to be updated although it was added earlier.
    QCOMPARE(first->segmentFlags(), StylizedButton::FirstSegment | StylizedButton::LastSegment);

    auto *second = new StylizedButton(&row);
    second->setSkinFolder(m_skin);
    row.addButton(second);
    QCOMPARE(first->segmentFlags(), int(StylizedButton::FirstSegment));
    QCOMPARE(second->segmentFlags(), int(StylizedButton::LastSegment));

    // The first button's end is now a separator: its pictures were reloaded.
    first->resize(first->sizeHint());
    QCOMPARE(pixel(first, first->width() - 1, 5), separatorNormal);
    second->resize(second->sizeHint());
    // The far end of the last button shows the colour of the left border, not that of the
    // separator.
    QCOMPARE(pixel(second, second->width() - 1, 5), startNormal);
    QCOMPARE(row.minimumSize(), row.sizeHint());
}

void tst_StylizedButton::repeatedAndDeletedButtons()
{
    StylizedGroupButton row;
    auto *a = new StylizedButton(&row);
    auto *b = new StylizedButton(&row);
    auto *c = new StylizedButton(&row);
    row.addButton(a);
    row.addButton(b);
    row.addButton(a);
    row.addButton(nullptr);
    row.addButton(c);
    // Adding a button twice keeps its first place and a null pointer is skipped, so five calls
    // leave three buttons. The list is in parentheses because the macro would otherwise split it
    // at its commas.
    QCOMPARE(row.buttons(), (QList<StylizedButton *>{a, b, c}));

    delete c;
    QCOMPARE(row.buttons(), (QList<StylizedButton *>{a, b}));
    QCOMPARE(b->segmentFlags(), int(StylizedButton::LastSegment));
    delete a;
    QCOMPARE(row.buttons(), QList<StylizedButton *>{b});
    // With both neighbours gone, the button that was in the middle has become first and last at
    // once.
    QCOMPARE(b->segmentFlags(), StylizedButton::FirstSegment | StylizedButton::LastSegment);
    // Button and trailing stretch are what remains of the layout.
    QCOMPARE(row.layout()->count(), 2);
    QCOMPARE(row.layout()->itemAt(0)->widget(), b);
}

void tst_StylizedButton::trailingStretch()
{
    StylizedGroupButton row;
    QVERIFY(row.hasTrailingStretch());
    auto *a = new StylizedButton(&row);
    auto *b = new StylizedButton(&row);
    row.addButton(a);
    row.addButton(b);
    QCOMPARE(row.layout()->count(), 3);
    QCOMPARE(row.layout()->itemAt(1)->widget(), b);
    // Two buttons sit at 0 and 1, so the third item is the stretch, which stays behind the buttons
    // as they are added.
    QVERIFY(row.layout()->itemAt(2)->spacerItem());

    row.setTrailingStretch(false);
    // The repeated call must change nothing: removing the last item a second time would take out a
    // button and leave a count of 1.
    row.setTrailingStretch(false);
    QCOMPARE(row.layout()->count(), 2);
    auto *c = new StylizedButton(&row);
    row.addButton(c);
    QCOMPARE(row.layout()->itemAt(2)->widget(), c);
}

void tst_StylizedButton::painting_data()
{
    QTest::addColumn<int>("index");
    QTest::addColumn<bool>("checked");
    QTest::addColumn<QColor>("atStart");
    QTest::addColumn<QColor>("afterStart");
    QTest::addColumn<QColor>("middle");
    QTest::addColumn<QColor>("atEnd");
    QTest::addColumn<QColor>("beforeEnd");

    QTest::newRow("first") << 0 << false << startNormal << startNormal << centreNormal
                           << separatorNormal << separatorNormal;
    QTest::newRow("middle") << 1 << false << centreNormal << centreNormal << centreNormal
                            << separatorNormal << separatorNormal;
    // The mirrored right border of the down state marks the start of a checked middle button.
    QTest::newRow("middle checked") << 1 << true << separatorOuter << separatorInner << centreDown
                                    << separatorOuter << separatorInner;
    QTest::newRow("last") << 2 << false << centreNormal << centreNormal << centreNormal
                          << startNormal << startNormal;
    QTest::newRow("last checked") << 2 << true << separatorOuter << separatorInner << centreDown
                                  << startDown << startDown;
}

void tst_StylizedButton::painting()
{
    QFETCH(int, index);
    QFETCH(bool, checked);
    QFETCH(QColor, atStart);
    QFETCH(QColor, afterStart);
    QFETCH(QColor, middle);
    QFETCH(QColor, atEnd);
    QFETCH(QColor, beforeEnd);

    StylizedGroupButton row;
    for (int i = 0; i < 3; ++i) {
        auto *button = new StylizedButton(&row);
        button->setSkinFolder(m_skin);
        button->setCheckable(true);
        row.addButton(button);
    }
    // Picked after all three have been added, because its segment flags are final only then.
    StylizedButton *button = row.buttons().at(index);
    button->setChecked(checked);
    // The width of 40 fixes the sample points. The separator of a checked button is 4 wide and
    // covers columns 36 to 39, so 37 hits its inner half and 39 its outer half. Mirrored at the
    // start it covers 0 to 3, with 0 in the outer half and 2 in the inner one.
    button->setFixedSize(40, StylizedButton::buttonThickness);
    const QImage image = button->grab().toImage();
    QCOMPARE(image.pixelColor(0, 10), atStart);
    QCOMPARE(image.pixelColor(2, 10), afterStart);
    QCOMPARE(image.pixelColor(20, 10), middle);
    QCOMPARE(image.pixelColor(39, 10), atEnd);
    QCOMPARE(image.pixelColor(37, 10), beforeEnd);
}

void tst_StylizedButton::verticalRotatesPictures()
{
    StylizedGroupButton column(nullptr, Qt::Vertical);
    for (int i = 0; i < 2; ++i) {
        auto *button = new StylizedButton(&column);
        button->setSkinFolder(m_skin);
        column.addButton(button);
    }
    StylizedButton *second = column.buttons().at(1);
    second->setCheckable(true);
    second->setChecked(true);
    QCOMPARE(second->orientation(), Qt::Vertical);
    second->setFixedSize(StylizedButton::buttonThickness, 40);
    const QImage image = second->grab().toImage();
    // Rotated by 90 degrees: the mirrored separator lies across the top rows.
    QCOMPARE(image.pixelColor(10, 0), separatorOuter);
    // Rows 0 and 1 carry the outer colour and rows 2 and 3 the inner one, as columns do in a
    // horizontal button.
    QCOMPARE(image.pixelColor(10, 3), separatorInner);
    QCOMPARE(image.pixelColor(10, 20), centreDown);
    QCOMPARE(image.pixelColor(10, 39), startDown);
}

void tst_StylizedButton::defaultSkinDraws()
{
    StylizedButton button;
    QCOMPARE(button.skinFolder(), QStringLiteral(":/styled_button"));
    // A picture missing from the resources would load as a null image with an empty size, so this
    // also proves that it was built in.
    QCOMPARE(QImage(":/styled_button/left_border2.png").size(), QSize(9, 22));
    QCOMPARE(QImage(":/styled_button-new/center1.png").height(), 22);
    button.resize(button.sizeHint());
    QImage image(button.size(), QImage::Format_ARGB32);
    image.fill(Qt::transparent);
    // Without the window background flag, whatever the button leaves unpainted stays transparent,
    // which is what the alpha checks rely on.
    button.render(&image, QPoint(), QRegion(), QWidget::DrawChildren);
    QVERIFY(qAlpha(image.pixel(button.width() / 2, 10)) > 0);
    QCOMPARE(qAlpha(image.pixel(button.width() / 2, StylizedButton::buttonThickness - 1)), 0);
}

void tst_StylizedButton::engravedIcon()
{
    QPixmap symbol(16, 16);
    symbol.fill(Qt::transparent);
    QPainter(&symbol).fillRect(4, 4, 8, 8, Qt::red);

    StylizedButton button;
    button.setEngravedIcon(symbol);
    const QList<QSize> sizes = button.icon().availableSizes();
    // The icon is one pixel larger each way than the 16 by 16 symbol.
    QCOMPARE(sizes, QList<QSize>{QSize(17, 17)});
    const QImage icon = button.icon().pixmap(QSize(17, 17)).toImage();
    QCOMPARE(icon.pixelColor(8, 8), QColor(Qt::red));
    // The white shadow shows just below the symbol.
    QCOMPARE(icon.pixelColor(8, 13).rgb(), QColor(Qt::white).rgb());
    QCOMPARE(qAlpha(icon.pixel(8, 3)), 0);
}

void tst_StylizedButton::sharedWindowsStyle()
{
    StylizedButton a;
    StylizedButton b;
    QCOMPARE(a.style(), b.style());
    // One style object serves all buttons and belongs to the application, so it outlives any
    // single button.
    QCOMPARE(a.style()->parent(), QCoreApplication::instance());
    QVERIFY(a.testAttribute(Qt::WA_Hover));
}

VELLORIA_TEST_MAIN(tst_StylizedButton)
#include "tst_StylizedButton.moc"
