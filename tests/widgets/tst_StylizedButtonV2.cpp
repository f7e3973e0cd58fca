/*
 * Tests a button that paints itself from a folder of pictures whose file names say which style and
 * states they are for. setTheme reads and checks a folder, themePixmap then looks a picture up
 * among the loaded folders, and painting fits the result to the button's size. The tests write
 * small folders in which the width of a picture tells which file was found, or compare painted
 * pixels with the built-in pictures. Accepted folders stay in memory for the whole run, so tests
 * with different pictures use different folder names.
 */
#include "TestMain.h"
#include "widgets/GUI_PaintUtils.h"
#include "widgets/StylizedButtonV2.h"

#include <QPixmapCache>
#include <QRandomGenerator>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>

namespace {

const QString defaultTheme = QStringLiteral(":/StylizedButtonV2");

// A picture whose width tells which file a lookup found.
bool writePicture(const QString &path, int width, int height = 17)
{
    QImage image(width, height, QImage::Format_ARGB32);
    image.fill(QColor(40, 90, 160));
    return image.save(path, "PNG");
}

// Leaves out the window background, so pixels that the button doesn't paint stay transparent. The
// image format has to match that of picture(), because images of different formats never compare
// equal.
QImage rendered(QWidget &widget)
{
    QImage image(widget.size(), QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    widget.render(&image, QPoint(), QRegion(), QWidget::DrawChildren);
    return image;
}

QImage picture(const QString &name)
{
    return QImage(defaultTheme + "/" + name).convertToFormat(QImage::Format_ARGB32_Premultiplied);
}

} // namespace

// initTestCase runs first and checks the temporary folder that makeFolder writes to. Slots ending
// in _data supply the rows for the test of the same name.
class tst_StylizedButtonV2 : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void defaultLook_data();
    void defaultLook();
    void verticalLook();
    void nameTokens_data();
    void nameTokens();
    void fallback_data();
    void fallback();
    void textColorFallback();
    void themeValidity_data();
    void themeValidity();
    void missingStyleWarnsAtEachPaint();
    void folderReadOncePerSpelling();
    void sizeHint_data();
    void sizeHint();
    void composedBackground();
    void keys_data();
    void keys();

private:
    QString makeFolder(const QString &name, const QMap<QString, int> &files);

    QTemporaryDir m_dir;
};

void tst_StylizedButtonV2::initTestCase()
{
    QVERIFY(m_dir.isValid());
}

// Maps file names to picture widths and returns the full path of the folder, or an empty string if
// the folder or one of its pictures can't be written. A name must not be used again with other
// pictures, since a theme that was accepted once is not read from disk again.
QString tst_StylizedButtonV2::makeFolder(const QString &name, const QMap<QString, int> &files)
{
    const QString folder = m_dir.filePath(name);
    if (!QDir().mkpath(folder))
        return QString();
    for (auto it = files.cbegin(); it != files.cend(); ++it) {
        if (!writePicture(folder + "/" + it.key(), it.value()))
            return QString();
    }
    return folder;
}

void tst_StylizedButtonV2::defaultLook_data()
{
    QTest::addColumn<QString>("look");
    QTest::addColumn<QImage>("expected");

    QImage grey = picture("single-released.png");
    // Changes the image in place. The result stands for the disabled look, which is derived from
    // the released picture.
    GUI_PaintUtils::grayscale(grey);
    QTest::newRow("released") << "released" << picture("single-released.png");
    QTest::newRow("pressed") << "pressed" << picture("single-pressed.png");
    // A checked button looks like a pressed one, so both rows expect the same picture.
    QTest::newRow("checked") << "checked" << picture("single-pressed.png");
    QTest::newRow("disabled") << "disabled" << grey;
}

void tst_StylizedButtonV2::defaultLook()
{
    QFETCH(QString, look);
    QFETCH(QImage, expected);

    StylizedButtonV2 button;
    QCOMPARE(button.theme(), defaultTheme);
    QCOMPARE(button.sizeHint(), QSize(32, 17));
    QCOMPARE(button.minimumSizeHint(), QSize(32, 17));
    QCOMPARE(button.focusPolicy(), Qt::TabFocus);
    // At this size the picture fits exactly and is painted unchanged, which allows a comparison of
    // whole images. The look "released" matches none of the branches below and leaves the button
    // as it was created.
    button.resize(button.sizeHint());
    if (look == "pressed")
        button.setDown(true);
    else if (look == "checked")
        button.setCheckable(true), button.setChecked(true);
    else if (look == "disabled")
        button.setEnabled(false);
    QCOMPARE(rendered(button), expected);
}

void tst_StylizedButtonV2::verticalLook()
{
    StylizedButtonV2 button;
    button.setOrientation(Qt::Vertical);
    QCOMPARE(button.sizeHint(), QSize(17, 32));
    button.resize(button.sizeHint());
    // The picture is turned clockwise, so its left end comes to lie at the top and 32 by 17
    // becomes 17 by 32.
    QCOMPARE(rendered(button), picture("single-released.png").transformed(QTransform().rotate(90)));
}

void tst_StylizedButtonV2::nameTokens_data()
{
    QTest::addColumn<QString>("fileName");
    QTest::addColumn<int>("style");
    QTest::addColumn<int>("states");

    // Names are split at hyphens and read without regard to case, the suffix included.
    QTest::newRow("any case") << "Left-Hovered.PNG" << int(StylizedButtonV2::Left)
                              << int(StylizedButtonV2::Hovered);
    // Both "in" and "center" stand for the Center style.
    QTest::newRow("in") << "in-pressed.png" << int(StylizedButtonV2::Center)
                        << int(StylizedButtonV2::Pressed);
    QTest::newRow("center") << "center-focused.png" << int(StylizedButtonV2::Center)
                            << int(StylizedButtonV2::Focused);
    QTest::newRow("flags add up") << "single-hovered-pressed.png" << int(StylizedButtonV2::Single)
                                  << int(StylizedButtonV2::Hovered | StylizedButtonV2::Pressed);
    QTest::newRow("last style wins") << "center-right-disabled.png" << int(StylizedButtonV2::Right)
                                     << int(StylizedButtonV2::Disabled);
    // The unknown "x" and the empty part between the two hyphens are skipped. No style is named,
    // so Single applies, and "Normal" adds no state to Disabled.
    QTest::newRow("unknown and empty parts")
        << "x--Normal-disabled.png" << int(StylizedButtonV2::Single)
        << int(StylizedButtonV2::Disabled);
    QTest::newRow("no token") << "button.png" << int(StylizedButtonV2::Single)
                              << int(StylizedButtonV2::Normal);
    QTest::newRow("base name ends at the first dot")
        << "single.pressed.png" << int(StylizedButtonV2::Single) << int(StylizedButtonV2::Normal);
}

void tst_StylizedButtonV2::nameTokens()
{
    QFETCH(QString, fileName);
    QFETCH(int, style);
    QFETCH(int, states);

    // A valid left and right pair beside the file under test, which is 50 pixels wide.
    const QString folder
        = makeFolder(QTest::currentDataTag(),
                     {{"left-released.png", 32}, {"right-released.png", 31}, {fileName, 50}});
    QVERIFY(!folder.isEmpty());
    StylizedButtonV2 button;
    QVERIFY(button.setTheme(folder));
    bool exact = false;
    // This static lookup doesn't read the disk, so setTheme must have loaded the folder before.
    const QPixmap *found = StylizedButtonV2::themePixmap(
        StylizedButtonV2::Style(style), StylizedButtonV2::States(states), folder, &exact);
    QVERIFY(found);
    QVERIFY(exact);
    QCOMPARE(found->width(), 50);
}

void tst_StylizedButtonV2::fallback_data()
{
    QTest::addColumn<int>("style");
    QTest::addColumn<int>("states");
    QTest::addColumn<int>("width"); // of the picture found, 0 for none
    QTest::addColumn<bool>("exact");

    using B = StylizedButtonV2;
    QTest::newRow("normal") << int(B::Single) << int(B::Normal) << 40 << true;
    QTest::newRow("hovered") << int(B::Single) << int(B::Hovered) << 41 << true;
    // States are dropped one after another until a picture fits: Focused first, then Hovered, then
    // Pressed. Here Focused goes and the hovered picture, 41 wide, is left.
    QTest::newRow("focused dropped first")
        << int(B::Single) << int(B::Hovered | B::Focused) << 41 << false;
    QTest::newRow("focused alone") << int(B::Single) << int(B::Focused) << 40 << false;
    QTest::newRow("hovered dropped before pressed")
        << int(B::Single) << int(B::Hovered | B::Pressed) << 42 << false;
    // Focused is dropped, but there is no picture for Disabled with Pressed. Pressed is dropped as
    // well, and Disabled alone finds the one that is 43 wide.
    QTest::newRow("removals accumulate")
        << int(B::Single) << int(B::Disabled | B::Pressed | B::Focused) << 43 << false;
    QTest::newRow("disabled hovered")
        << int(B::Single) << int(B::Disabled | B::Hovered) << 43 << false;
    // The folder has only Single pictures. Dropping states never leads to another style, so
    // nothing is found, not even for Normal.
    QTest::newRow("style never changes") << int(B::Left) << int(B::Hovered) << 0 << false;
    QTest::newRow("missing normal") << int(B::Center) << int(B::Normal) << 0 << false;
}

void tst_StylizedButtonV2::fallback()
{
    QFETCH(int, style);
    QFETCH(int, states);
    QFETCH(int, width);
    QFETCH(bool, exact);

    const QString folder = makeFolder("fallback", {{"single-released.png", 40},
                                                   {"single-hovered.png", 41},
                                                   {"single-pressed.png", 42},
                                                   {"single-disabled.png", 43}});
    StylizedButtonV2 button;
    QVERIFY(button.setTheme(folder));
    // Starts with the opposite of the expected value, so the test fails if the call doesn't write
    // to it.
    bool wasExact = !exact;
    const QPixmap *found = StylizedButtonV2::themePixmap(
        StylizedButtonV2::Style(style), StylizedButtonV2::States(states), folder, &wasExact);
    QCOMPARE(found ? found->width() : 0, width);
    QCOMPARE(wasExact, exact);
    // A folder that no button has loaded gives a null pointer instead of being read on demand.
    QCOMPARE(StylizedButtonV2::themePixmap(StylizedButtonV2::Single, StylizedButtonV2::Normal,
                                           m_dir.filePath("not loaded")),
             nullptr);
}

void tst_StylizedButtonV2::textColorFallback()
{
    StylizedButtonV2 button;
    const QPalette palette = button.palette();
    QCOMPARE(button.textColor(StylizedButtonV2::Normal),
             palette.color(QPalette::Active, QPalette::ButtonText));
    // By default a pressed button takes its text colour from AlternateBase, not from ButtonText.
    QCOMPARE(button.textColor(StylizedButtonV2::Pressed),
             palette.color(QPalette::Active, QPalette::AlternateBase));
    QCOMPARE(button.textColor(StylizedButtonV2::Disabled),
             palette.color(QPalette::Disabled, QPalette::ButtonText));

    button.setTextColors({{StylizedButtonV2::Normal, Qt::black},
                          {StylizedButtonV2::Hovered, Qt::red},
                          {StylizedButtonV2::Pressed, Qt::blue}});
    bool exact = true;
    // No colour is set for this pair of states. As with the pictures, Focused is dropped first, so
    // the colour for Hovered is used and exact becomes false.
    QCOMPARE(
        button.resolvedTextColor(StylizedButtonV2::Hovered | StylizedButtonV2::Focused, &exact),
        QColor(Qt::red));
    QVERIFY(!exact);
    // Hovered is dropped before Pressed, hence blue and not red.
    QCOMPARE(button.resolvedTextColor(StylizedButtonV2::Hovered | StylizedButtonV2::Pressed),
             QColor(Qt::blue));
    button.setTextColor(StylizedButtonV2::Hovered | StylizedButtonV2::Pressed, Qt::green);
    QCOMPARE(
        button.resolvedTextColor(StylizedButtonV2::Hovered | StylizedButtonV2::Pressed, &exact),
        QColor(Qt::green));
    QVERIFY(exact);
    // Replaces the whole set. With no colours left there is nothing to fall back on, not even for
    // Normal, and the result is an invalid colour.
    button.setTextColors({});
    QVERIFY(!button.resolvedTextColor(StylizedButtonV2::Normal).isValid());
}

void tst_StylizedButtonV2::themeValidity_data()
{
    QTest::addColumn<QStringList>("files");
    QTest::addColumn<bool>("valid");

    // A theme needs either a released Single picture or released pictures for both Left and Right.
    // Pictures for other states don't count, and a missing Center is no obstacle.
    QTest::newRow("single released only") << QStringList{"single-released.png"} << true;
    QTest::newRow("left and right")
        << QStringList{"left-released.png", "right-released.png"} << true;
    QTest::newRow("left released only") << QStringList{"left-released.png"} << false;
    QTest::newRow("single pressed only") << QStringList{"single-pressed.png"} << false;
    QTest::newRow("no pictures") << QStringList{"notes.txt"} << false;
}

void tst_StylizedButtonV2::themeValidity()
{
    QFETCH(QStringList, files);
    QFETCH(bool, valid);

    QMap<QString, int> widths;
    for (const QString &file : files)
        widths.insert(file, 32);
    const QString folder
        = makeFolder(QStringLiteral("validity %1").arg(QTest::currentDataTag()), widths);
    QVERIFY(!folder.isEmpty());

    StylizedButtonV2 button;
    const QByteArray warning = "Invalid theme \"" + folder.toUtf8() + "\"";
    // A rejected folder is read again at the next attempt.
    for (int attempt = 0; attempt < 2; ++attempt) {
        // The message has to be announced before each attempt. An announced message that doesn't
        // arrive fails the test, which proves that the second attempt reads the folder again.
        if (!valid)
            QTest::ignoreMessage(QtWarningMsg, warning.constData());
        QCOMPARE(button.setTheme(folder), valid);
        // A rejected folder leaves the theme that was set before, here the built-in one.
        QCOMPARE(button.theme(), valid ? folder : defaultTheme);
    }
    QVERIFY(!button.setTheme(m_dir.filePath("missing")));
    QCOMPARE(button.theme(), valid ? folder : defaultTheme);
}

void tst_StylizedButtonV2::missingStyleWarnsAtEachPaint()
{
    const QString folder = makeFolder("single only", {{"single-released.png", 32}});
    StylizedButtonV2 button;
    QVERIFY(button.setTheme(folder));
    // The grey disabled picture is made from the released one.
    bool exact = false;
    const QPixmap *disabled = StylizedButtonV2::themePixmap(
        StylizedButtonV2::Single, StylizedButtonV2::Disabled, folder, &exact);
    // The folder has no disabled file, yet the match counts as exact, because the grey copy is
    // stored like a picture of its own.
    QVERIFY(disabled && exact);
    const QColor grey = disabled->toImage().pixelColor(0, 0);
    QCOMPARE(grey.red(), grey.green());
    QCOMPARE(grey.green(), grey.blue());

    // This folder has no picture for the Left style, so from now on the button has no background
    // to paint.
    button.setButtonStyle(StylizedButtonV2::Left);
    button.setIcon(QIcon(QPixmap(":/StylizedButtonV2/single-pressed.png")));
    button.resize(40, 17);
    // Announced twice because each of the two paints below must warn; a warning given just once
    // would fail the test.
    QTest::ignoreMessage(QtWarningMsg, "Can't found pixmap");
    QTest::ignoreMessage(QtWarningMsg, "Can't found pixmap");
    rendered(button);
    const QImage image = rendered(button);
    // No background, but the icon is still drawn.
    QCOMPARE(qAlpha(image.pixel(0, 0)), 0);
    // The middle of the 40 by 17 button, where the icon is painted.
    QVERIFY(qAlpha(image.pixel(20, 8)) > 0);
}

void tst_StylizedButtonV2::folderReadOncePerSpelling()
{
    const QString folder = makeFolder("read once", {{"single-released.png", 44}});
    StylizedButtonV2 button;
    QVERIFY(button.setTheme(folder));
    // From here on the folder on disk holds nothing but a left picture and would be rejected if it
    // were read again.
    QVERIFY(QFile::remove(folder + "/single-released.png"));
    QVERIFY(writePicture(folder + "/left-released.png", 45));

    // Succeeds from memory: the lookup still finds the picture that is 44 wide, although its file
    // is gone.
    QVERIFY(button.setTheme(folder));
    QCOMPARE(
        StylizedButtonV2::themePixmap(StylizedButtonV2::Single, StylizedButtonV2::Normal, folder)
            ->width(),
        44);
    // Paths are compared as written. The added slash makes this an unknown folder, which is read
    // from disk and turned down because its right picture is missing.
    const QString otherSpelling = folder + "/";
    QTest::ignoreMessage(QtWarningMsg, ("Invalid theme \"" + otherSpelling + "\"").toUtf8());
    QVERIFY(!button.setTheme(otherSpelling));
}

void tst_StylizedButtonV2::sizeHint_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<bool>("textVisible");
    QTest::addColumn<bool>("withIcon");
    QTest::addColumn<bool>("vertical");

    QTest::newRow("hidden text") << "A much longer caption" << false << false << false;
    QTest::newRow("short text") << "OK" << true << false << false;
    QTest::newRow("long text") << "A much longer caption" << true << false << false;
    QTest::newRow("long text vertical") << "A much longer caption" << true << false << true;
    QTest::newRow("text and icon") << "Open" << true << true << false;
    QTest::newRow("empty text") << "" << true << false << false;
}

void tst_StylizedButtonV2::sizeHint()
{
    QFETCH(QString, text);
    QFETCH(bool, textVisible);
    QFETCH(bool, withIcon);
    QFETCH(bool, vertical);

    StylizedButtonV2 button;
    button.setFont(QFont(QStringLiteral("DejaVu Sans"), 10));
    button.setText(text);
    button.setTextVisible(textVisible);
    button.setIconSize(QSize(24, 24));
    if (withIcon)
        button.setIcon(QIcon(QPixmap(":/StylizedButtonV2/single-pressed.png")));
    if (vertical)
        button.setOrientation(Qt::Vertical);

    QSize expected(32, 17);
    // Without visible text the hint is the size of the picture, and the icon size plays no part.
    if (textVisible && !text.isEmpty()) {
        const QRect bounds = QFontMetrics(button.font()).boundingRect(QRect(0, 0, 32, 17), 0, text);
        int width = bounds.width() + (withIcon ? 24 : 0);
        int height = withIcon ? qMax(bounds.height(), 24) : bounds.height();
        // The picture size is the lower limit. Text 100 wide and 14 high gives 130 by 18. With the
        // 24 pixel icon it becomes 100 + 24 + 30 = 154 by 24 + 4 = 28. A vertical button swaps the
        // two values.
        expected = QSize(qMax(width + 30, 32), qMax(height + 4, 17));
        // Makes sure that the row really tests the text, which it wouldn't if the picture size
        // were the answer anyway.
        QVERIFY(expected != QSize(32, 17));
    }
    QCOMPARE(button.sizeHint(), vertical ? expected.transposed() : expected);
}

void tst_StylizedButtonV2::composedBackground()
{
    // Every column of the source has its own colour.
    const QString folder = m_dir.filePath("composed");
    QVERIFY(QDir().mkpath(folder));
    // 34 columns are 15 for the left end, 4 for the middle and 15 for the right end.
    QImage source(34, 17, QImage::Format_ARGB32_Premultiplied);
    for (int x = 0; x < source.width(); ++x) {
        const QColor colour(x * 7, 255 - x * 7, (x * 53) % 256);
        for (int y = 0; y < source.height(); ++y)
            source.setPixelColor(x, y, colour);
    }
    QVERIFY(source.save(folder + "/single-released.png"));

    StylizedButtonV2 button;
    QVERIFY(button.setTheme(folder));
    const QPixmap *picture
        = StylizedButtonV2::themePixmap(StylizedButtonV2::Single, StylizedButtonV2::Normal, folder);
    QVERIFY(picture);
    // Empties the cache, so that the entry looked up at the end can only come from the call below.
    QPixmapCache::clear();
    const QImage composed = button
                                .createPixmap(StylizedButtonV2::Single, StylizedButtonV2::Normal,
                                              folder, QSize(61, 17), *picture)
                                .toImage()
                                .convertToFormat(QImage::Format_ARGB32_Premultiplied);
    QCOMPARE(composed.size(), QSize(61, 17));
    for (int x = 0; x < 61; ++x) {
        // The middle of the result runs from 15 to 45. Column 18 shows source column 18, column 19
        // starts again at 15, and column 45 shows 30 % 4 + 15 = 17, so the last tile is cut short.
        int sourceX = (x - 15) % 4 + 15; // the middle four columns are tiled
        if (x < 15)
            sourceX = x;
        else if (x >= 46)
            sourceX = x - 27;
        QCOMPARE(composed.pixelColor(x, 8), source.pixelColor(sourceX, 8));
    }
    QPixmap cached;
    // The key contains the folder and the target size, so results for other themes or sizes don't
    // overwrite each other. It is spelled out here, so a change to its form has to be made in this
    // test too.
    QVERIFY(QPixmapCache::find(
        QStringLiteral("0-0-%1-61-17:StylizedButtonV2::createPixmap").arg(folder), &cached));
    QCOMPARE(cached.size(), QSize(61, 17));
}

void tst_StylizedButtonV2::keys_data()
{
    QTest::addColumn<int>("key");
    QTest::addColumn<int>("clicks");

    QTest::newRow("Return") << int(Qt::Key_Return) << 1;
    QTest::newRow("Enter") << int(Qt::Key_Enter) << 1;
    QTest::newRow("Space") << int(Qt::Key_Space) << 1;
    QTest::newRow("other key") << int(Qt::Key_A) << 0;
}

void tst_StylizedButtonV2::keys()
{
    QFETCH(int, key);
    QFETCH(int, clicks);

    StylizedButtonV2 button;
    QSignalSpy clicked(&button, &StylizedButtonV2::clicked);
    QTest::keyClick(&button, Qt::Key(key));
    // keyClick sends a press and a release, and the two together must count as one click.
    QCOMPARE(clicked.count(), clicks);
}

VELLORIA_TEST_MAIN(tst_StylizedButtonV2)
#include "tst_StylizedButtonV2.moc"
