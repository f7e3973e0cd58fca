/*
 * Checks the shop block pictures pixel by pixel: the tests draw a block and compare chosen pixels
 * with fixed coordinates and colours. The helpers in the unnamed namespace draw through
 * renderImage(), scan the result and decode the data URLs of pictureUrl() back into images.
 * initTestCase() registers the PrestaShop hooks before it creates the shared WebProject, and tests
 * that change a style value use another project so that the shared one keeps its defaults. The
 * later tests follow the stored pictures: isPictureReady() must turn false when a colour or the
 * interface language changes, and threads that ask at once must get equal text.
 */
#include "OpenSite.h"
#include "TestMain.h"
#include "core/language/LanguageManager.h"
#include "project/shop/PSExposableProperty.h"
#include "project/shop/PSExposablePropertyGroupList.h"
#include "shop/prestashop/PrestaShopRegistration.h"
#include "shop/prestashop/blocks/PrestaShopPainter.h"

#include <QDir>
#include <QPainter>
#include <QTest>
#include <QThread>
#include <QTranslator>

#include <memory>

namespace {

const QColor white(Qt::white);
const QColor frame(0xb1, 0xb3, 0xb4);

QImage picture(int width, int height, int kind, QObject *project)
{
    // The rectangle starts at (0, 0), so coordinates in the tests are block coordinates as well as
    // image coordinates.
    return PrestaShopPainter::renderImage(QRect(0, 0, width, height), kind, project);
}

QColor pixel(const QImage &image, int x, int y)
{
    return image.pixelColor(x, y);
}

// Looks at alpha alone, so the colour stored under a fully clear pixel doesn't matter. An image
// without pixels counts as transparent, which is why the tests compare sizes separately where the
// size matters.
bool isTransparent(const QImage &image)
{
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x) {
            if (image.pixelColor(x, y).alpha() != 0)
                return false;
        }
    }
    return true;
}

// Whether every pixel of the columns [left..right] of the rows [top..bottom] has the colour.
bool columnsHold(const QImage &image, int left, int right, int top, int bottom, const QColor &color)
{
    // Both bounds are inclusive: left == right tests one column. A range with right < left holds
    // trivially, and coordinates must lie inside the image, since pixelColor() gives an invalid
    // colour outside it, which never equals a real one.
    for (int x = left; x <= right; ++x) {
        for (int y = top; y <= bottom; ++y) {
            if (image.pixelColor(x, y) != color)
                return false;
        }
    }
    return true;
}

// The first column from left on whose rows [top..bottom] a pixel differs from the colour.
int firstColumnOtherThan(const QImage &image, int left, int top, int bottom, const QColor &color)
{
    // Used to find where text begins: scanning starts behind the icon, and the result is the
    // column of the first glyph pixel. Gives -1 when the rows stay plain up to the right edge.
    for (int x = left; x < image.width(); ++x) {
        if (!columnsHold(image, x, x, top, bottom, color))
            return x;
    }
    return -1;
}

// Whether the picture holds the image at (x, y), pixel for pixel where the image is opaque.
bool holdsImage(const QImage &picture, const QImage &image, int x, int y)
{
    // One known format lets JPEG and PNG resources be read alike. Pixels that are not fully opaque
    // are skipped below, because they are blended with whatever lies under them and have no fixed
    // expected colour.
    const QImage expected = image.convertToFormat(QImage::Format_ARGB32);
    for (int row = 0; row < expected.height(); ++row) {
        for (int column = 0; column < expected.width(); ++column) {
            const QColor wanted = expected.pixelColor(column, row);
            if (wanted.alpha() == 255 && picture.pixelColor(x + column, y + row) != wanted)
                return false;
        }
    }
    return true;
}

// Takes the picture out of a CSS url() value. The null image returned for any other wrapping makes
// the callers' pixel comparisons fail instead of reading garbage.
QImage urlImage(const QString &url)
{
    const QString prefix = QStringLiteral("url( data:image/png;base64,");
    if (!url.startsWith(prefix) || !url.endsWith(QStringLiteral(" )")))
        return QImage();
    // After the prefix is cut off, chopped(2) drops the closing blank and bracket, leaving the
    // bare base64 text.
    return QImage::fromData(QByteArray::fromBase64(url.mid(prefix.size()).chopped(2).toLatin1()),
                            "PNG");
}

// Reads the colour from the project's own style properties, so a test can compare the drawn
// background with the value that the painter is expected to have used.
QColor styleColor(WebProject &project, int styleKind, const QString &name)
{
    return project.shopBlockStyleProperties(styleKind)
        ->group(QStringLiteral("general"))
        .property(name)
        .value()
        .value<QColor>();
}

} // namespace

class tst_PrestaShopPainter : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void productListWidths_data();
    void productListWidths();
    void productListRows_data();
    void productListRows();
    void productListFrameAndWarning();
    void cartBox();
    void configuredCartImage();
    void currencyBoxWiderBlock();
    void handles_data();
    void handles();
    void unknownKindLeavesThePainter();
    void withoutProject();
    void pictureUrlIsTransparentAround();
    void pictureUrlFollowsStyleValues();
    void pictureUrlFollowsTheInterfaceLanguage();
    void picturesAskedFromManyThreads();
    void loadingOnlyOnTheGuiThread();

private:
    std::unique_ptr<WebProject> m_project;
};

void tst_PrestaShopPainter::initTestCase()
{
    registerPrestaShopHooks();
    m_project = std::make_unique<WebProject>();
}

// The rows come in pairs around each limit: the name appears at 160, the button at 240 and the
// price at 290, and one pixel less must still leave it out. Parts add up, so a wider block keeps
// the earlier ones.
void tst_PrestaShopPainter::productListWidths_data()
{
    QTest::addColumn<int>("width");
    QTest::addColumn<bool>("name");
    QTest::addColumn<bool>("button");
    QTest::addColumn<bool>("price");
    QTest::newRow("159: images only") << 159 << false << false << false;
    QTest::newRow("160: name") << 160 << true << false << false;
    QTest::newRow("239: name") << 239 << true << false << false;
    QTest::newRow("240: button") << 240 << true << true << false;
    QTest::newRow("289: button") << 289 << true << true << false;
    QTest::newRow("290: price") << 290 << true << true << true;
}

// Each check asks whether a region that would be white without the part holds something else, and
// compares that with the flag of the row. It needs no exact glyph shapes, so it doesn't depend on
// the font.
void tst_PrestaShopPainter::productListWidths()
{
    QFETCH(int, width);
    QFETCH(bool, name);
    QFETCH(bool, button);
    QFETCH(bool, price);
    const QImage image = picture(width, 200, PrestaShopPainter::ProductBlock, m_project.get());
    // The line under the name starts at column 151, 35 rows down (at 160 pixels it runs back to
    // column 149).
    QCOMPARE(!columnsHold(image, 149, 155, 35, 35, white), name);
    // The button ends at the row's bottom-right corner (W - 11, 145).
    QCOMPARE(!columnsHold(image, width - 14, width - 13, 130, 140, white), button);
    // The price stands right-aligned in the title rows 10 to 25; in narrower blocks the name
    // reaches that far.
    if (width >= 280)
        QCOMPARE(!columnsHold(image, width - 20, width - 12, 10, 25, white), price);
}

// The first product picture has its top at row 10 and the second at row 161. The frame takes the
// last row of the block, so a height of 162 puts it on row 161 and hides the second picture's
// first line, while 163 moves it to row 162 and lets that line show.
void tst_PrestaShopPainter::productListRows_data()
{
    QTest::addColumn<int>("height");
    QTest::addColumn<bool>("firstRow");
    QTest::addColumn<bool>("secondRow");
    QTest::newRow("10: no row") << 10 << false << false;
    QTest::newRow("12: the first row begins") << 12 << true << false;
    QTest::newRow("162: the second row under the frame") << 162 << true << false;
    QTest::newRow("163: the second row begins") << 163 << true << true;
}

void tst_PrestaShopPainter::productListRows()
{
    QFETCH(int, height);
    QFETCH(bool, firstRow);
    QFETCH(bool, secondRow);
    const QImage image = picture(300, height, PrestaShopPainter::ProductBlock, m_project.get());
    const QImage product(QStringLiteral(":/prestashop/rendering/products/product-image.jpg"));
    QVERIFY(!product.isNull());
    // Row 10 doesn't exist in a picture 10 rows high, so the comparison is made only where there
    // is such a row. The same goes for row 161 below. Column 20 of the block is column 10 of the
    // product picture, as the picture starts at column 10.
    if (height > 10)
        QCOMPARE(pixel(image, 20, 10) == product.pixelColor(10, 0), firstRow);
    if (height > 161)
        QCOMPARE(pixel(image, 20, 161) == product.pixelColor(10, 0), secondRow);
    QCOMPARE(pixel(image, 0, 0), frame);
    QCOMPARE(pixel(image, 299, height - 1), frame);
    QCOMPARE(pixel(image, 5, 5), white);
}

void tst_PrestaShopPainter::productListFrameAndWarning()
{
    const int width = 400;
    const int height = 300;
    // Drawn through paint() with a painter of its own, because the warning text is an argument of
    // paint(). The fill is needed since a new QImage has undefined pixels.
    QImage image(width, height, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    QPainter painter(&image);
    PrestaShopPainter::paint(&painter, QRect(0, 0, width, height), PrestaShopPainter::ProductBlock,
                             QStringLiteral("No product"), Qt::AlignCenter, m_project.get());
    // The painter must be finished before the image is read, so that all drawing has reached it.
    painter.end();

    QCOMPARE(pixel(image, 0, 0), frame);
    QCOMPARE(pixel(image, width - 1, height - 1), frame);
    // A one-line strip is 42 rows high: the shade's last row is its top, H - 43.
    const QColor shadeBottom(0xce, 0xcd, 0xcd);
    // With a height of 300 the shade covers rows 253 to 257: row 257 has its final colour, 256 a
    // different one, 253 is already tinted and 252 is still white. The strip then runs from row
    // 257 to 298, which is 42 rows, and the frame keeps row 299.
    QCOMPARE(pixel(image, width - 5, height - 43), shadeBottom);
    QVERIFY(pixel(image, width - 5, height - 44) != shadeBottom);
    QVERIFY(pixel(image, width - 5, height - 47) != white);
    QCOMPARE(pixel(image, width - 5, height - 48), white);
    QCOMPARE(pixel(image, width - 5, height - 2), QColor(0xea, 0xea, 0xea));
    QCOMPARE(pixel(image, width - 5, height - 1), frame);
    // The separator and its light edge beside the warning icon, 5 columns in and 5 rows down.
    QCOMPARE(pixel(image, 43, height - 20), frame);
    QCOMPARE(pixel(image, 44, height - 20), white);
    const QImage icon(QStringLiteral(":/prestashop/rendering/products/warning.png"));
    QVERIFY(holdsImage(image, icon, 5, height - 43 + 5));
}

void tst_PrestaShopPainter::cartBox()
{
    // The block is wider and higher than the box in it. The box ends at column 174 and above row
    // 30, and the rest of the block must stay clear rather than take the background colour.
    const QImage image = picture(200, 40, PrestaShopPainter::CartBlock, m_project.get());
    const QColor background = styleColor(*m_project, PSExposablePropertyGroupList::Cart,
                                         QStringLiteral("backgroundColor"));
    QCOMPARE(background, QColor(0xee, 0xee, 0xee));
    QCOMPARE(pixel(image, 165, 15), background);
    QCOMPARE(pixel(image, 174, 15), background);
    QCOMPARE(pixel(image, 175, 15).alpha(), 0);
    QCOMPARE(pixel(image, 100, 30).alpha(), 0);
    const QImage icon(QStringLiteral(":/prestashop/rendering/cart/cart.png"));
    QCOMPARE(icon.size(), QSize(24, 23));
    QVERIFY(holdsImage(image, icon, 10, 3));
    // The icon is 24 columns wide and starts at 10, so it ends at column 33 and the scan starts at
    // 34. The text begins at 44, ten columns after the icon.
    QCOMPARE(firstColumnOtherThan(image, 34, 4, 26, background), 44);
}

void tst_PrestaShopPainter::configuredCartImage()
{
    OpenSite site;
    QVERIFY(site.opened);
    const QString images = site.project.projectContext().imagesPath();
    QVERIFY(QDir().mkpath(images));
    QImage red(40, 40, QImage::Format_ARGB32);
    red.fill(Qt::red);
    // The file goes into the images folder of the site, and the property holds just its name, so
    // the painter has to resolve the name against that folder.
    QVERIFY(red.save(images + QStringLiteral("basket.png")));
    site.project.shopBlockStyleProperties(PSExposablePropertyGroupList::Cart)
        ->findGroup(QStringLiteral("general"))
        ->findProperty(QStringLiteral("cartImage"))
        ->setValue(QStringLiteral("basket.png"));

    // A null project stands for the opened one, here the site's, so the configured image shows
    // although no project is passed.
    const QImage image = picture(200, 40, PrestaShopPainter::CartBlock, nullptr);
    const QColor background(0xee, 0xee, 0xee);
    // The 40 x 40 image is scaled down to 26 x 26: it covers columns 10 to 35 and rows 2 to 27.
    // The text keeps its distance of ten columns and moves from 44 to 46, because this image is
    // two columns wider than the default icon.
    QCOMPARE(pixel(image, 10, 2), QColor(Qt::red));
    QCOMPARE(pixel(image, 35, 27), QColor(Qt::red));
    QCOMPARE(pixel(image, 36, 15), background);
    QCOMPARE(pixel(image, 9, 15), background);
    QCOMPARE(pixel(image, 15, 28), background);
    QCOMPARE(firstColumnOtherThan(image, 36, 4, 26, background), 46);
}

void tst_PrestaShopPainter::currencyBoxWiderBlock()
{
    const QImage image = picture(100, 20, PrestaShopPainter::CurrencyBlock, m_project.get());
    const QColor background = styleColor(*m_project, PSExposablePropertyGroupList::Currency,
                                         QStringLiteral("backgroundColor"));
    // The last column, 92, is coloured in rows 0 to 5 and already clear in row 6. Column 93 is
    // clear from the top, and row 16 is clear in the middle of the box.
    for (int y = 0; y < 6; ++y)
        QCOMPARE(pixel(image, 92, y), background);
    QCOMPARE(pixel(image, 92, 6).alpha(), 0);
    QCOMPARE(pixel(image, 93, 0).alpha(), 0);
    QCOMPARE(pixel(image, 0, 0), background);
    QCOMPARE(pixel(image, 50, 16).alpha(), 0);
}

void tst_PrestaShopPainter::handles_data()
{
    QTest::addColumn<int>("kind");
    QTest::addColumn<QSize>("size");
    QTest::addColumn<QString>("resource");
    QTest::newRow("bottom") << int(PrestaShopPainter::BottomHandle) << QSize(301, 200)
                            << ":/prestashop/rendering/sizehint/handle-bottom.png";
    QTest::newRow("right") << int(PrestaShopPainter::RightHandle) << QSize(250, 401)
                           << ":/prestashop/rendering/sizehint/handle-right.png";
}

void tst_PrestaShopPainter::handles()
{
    QFETCH(int, kind);
    QFETCH(QSize, size);
    QFETCH(QString, resource);
    // Handles need no project.
    const QImage image = picture(size.width(), size.height(), kind, nullptr);
    const QImage handle(resource);
    // Integer halves of the last coordinate give the centre. For 301 x 200 cx is 150, so the
    // bottom handle covers columns 86 to 215 and rows 170 to 199, or 130 x 30 pixels; both corners
    // of a QRect built from points belong to it.
    const int cx = (size.width() - 1) / 2;
    const int cy = (size.height() - 1) / 2;
    const QRect expected
        = kind == PrestaShopPainter::BottomHandle
              ? QRect(QPoint(cx - 64, size.height() - 30), QPoint(cx + 65, size.height() - 1))
              : QRect(QPoint(size.width() - 30, cy - 64), QPoint(size.width() - 1, cy + 65));
    QCOMPARE(handle.size(), expected.size());
    QCOMPARE(PrestaShopPainter::contentRect(QRect(QPoint(0, 0), size), kind), expected);
    QVERIFY(holdsImage(image, handle, expected.left(), expected.top()));
    // The handle's area is erased from a copy, and what is left must be clear, which shows that
    // nothing is drawn beside the handle. The Clear mode is needed because filling with a
    // transparent colour in the default mode would change nothing.
    QImage outside = image;
    QPainter eraser(&outside);
    eraser.setCompositionMode(QPainter::CompositionMode_Clear);
    eraser.fillRect(expected, Qt::transparent);
    eraser.end();
    QVERIFY(isTransparent(outside));
}

void tst_PrestaShopPainter::unknownKindLeavesThePainter()
{
    QImage image(50, 50, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    QPainter painter(&image);
    // The values differ from those of a new painter, including both render hints, so a reset to
    // defaults inside paint() would be noticed as well as a leftover change. The kind 10 passed
    // below is one for which nothing is drawn.
    painter.setPen(QPen(Qt::green, 3));
    painter.setBrush(Qt::blue);
    painter.setFont(QFont(QStringLiteral("DejaVu Sans"), 17));
    painter.setClipRect(QRect(5, 5, 20, 20));
    painter.setRenderHint(QPainter::Antialiasing, true);
    painter.setRenderHint(QPainter::TextAntialiasing, false);
    const QRegion clip = painter.clipRegion();
    PrestaShopPainter::paint(&painter, QRect(0, 0, 50, 50), 10, QStringLiteral("text"),
                             Qt::AlignCenter, m_project.get());
    QCOMPARE(painter.pen(), QPen(Qt::green, 3));
    QCOMPARE(painter.brush(), QBrush(Qt::blue));
    QCOMPARE(painter.font(), QFont(QStringLiteral("DejaVu Sans"), 17));
    QCOMPARE(painter.clipRegion(), clip);
    QVERIFY(painter.testRenderHint(QPainter::Antialiasing));
    QVERIFY(!painter.testRenderHint(QPainter::TextAntialiasing));
    QCOMPARE(painter.transform(), QTransform());
    painter.end();
    QVERIFY(isTransparent(image));
}

void tst_PrestaShopPainter::withoutProject()
{
    // The null project falls back to an opened one, so this test means something only while no
    // project is open. The second check of the loop shows that the same kinds do draw once a
    // project is given.
    QVERIFY(!WebProject::openedProject());
    for (int kind = PrestaShopPainter::ProductBlock; kind <= PrestaShopPainter::CurrencyBlock;
         ++kind) {
        QVERIFY2(isTransparent(picture(200, 100, kind, nullptr)),
                 qPrintable(QString::number(kind)));
        QVERIFY2(!isTransparent(picture(200, 100, kind, m_project.get())),
                 qPrintable(QString::number(kind)));
    }
}

void tst_PrestaShopPainter::pictureUrlIsTransparentAround()
{
    const QString url = PrestaShopPainter::pictureUrl(
        QRect(0, 0, 300, 100), PrestaShopPainter::CartBlock, m_project.get());
    const QString prefix = QStringLiteral("url( data:image/png;base64,");
    QVERIFY(url.startsWith(prefix));
    QVERIFY(url.endsWith(QStringLiteral(" )")));
    const QImage image = QImage::fromData(
        QByteArray::fromBase64(url.mid(prefix.size()).chopped(2).toLatin1()), "PNG");
    // The PNG has the size of the rectangle asked for, not of the box, which is smaller. The area
    // around the box keeps its alpha of 0 through the encoding.
    QCOMPARE(image.size(), QSize(300, 100));
    QCOMPARE(image.pixelColor(165, 15), QColor(0xee, 0xee, 0xee));
    QCOMPARE(image.pixelColor(250, 50).alpha(), 0);
    QCOMPARE(image.pixelColor(100, 60).alpha(), 0);
}

void tst_PrestaShopPainter::pictureUrlFollowsStyleValues()
{
    WebProject project;
    PSExposableProperty *background
        = project.shopBlockStyleProperties(PSExposablePropertyGroupList::Cart)
              ->findGroup(QStringLiteral("general"))
              ->findProperty(QStringLiteral("backgroundColor"));
    QVERIFY(background);
    const QRect rect(0, 0, 180, 30);
    const QString before
        = PrestaShopPainter::pictureUrl(rect, PrestaShopPainter::CartBlock, &project);
    QCOMPARE(urlImage(before).pixelColor(165, 15), QColor(0xee, 0xee, 0xee));

    // Setting another colour must be enough to make the stored picture count as not ready, without
    // any call to the painter. Asking for the URL then draws it anew and makes it ready again.
    background->setValue(QColor(0x20, 0x40, 0x60));
    QVERIFY(!PrestaShopPainter::isPictureReady(rect, PrestaShopPainter::CartBlock, &project));
    const QString after
        = PrestaShopPainter::pictureUrl(rect, PrestaShopPainter::CartBlock, &project);
    QCOMPARE(urlImage(after).pixelColor(165, 15), QColor(0x20, 0x40, 0x60));
    QVERIFY(PrestaShopPainter::isPictureReady(rect, PrestaShopPainter::CartBlock, &project));

    background->setValue(QColor(0xee, 0xee, 0xee));
    // With the first colour back, the text must equal the first one exactly, so a picture depends
    // on the current values and not on the number of changes made.
    QCOMPARE(PrestaShopPainter::pictureUrl(rect, PrestaShopPainter::CartBlock, &project), before);
}

void tst_PrestaShopPainter::pictureUrlFollowsTheInterfaceLanguage()
{
    // The interface language is changed while the program runs: its translators are swapped.
    class CartTranslator : public QTranslator
    {
    public:
        // A null string means "not translated", so every other text falls through to the remaining
        // translators or to its source text.
        QString translate(const char *context, const char *source, const char *, int) const override
        {
            return QByteArray(context) == "PrestaShopPainter"
                           && QByteArray(source) == "Cart: (empty)"
                       ? QStringLiteral("Panier : (vide), rien encore")
                       : QString();
        }
    };
    WebProject project;
    const QRect rect(0, 0, 175, 30);
    const QString code = LanguageManager::currentLanguage();
    const QString english
        = PrestaShopPainter::pictureUrl(rect, PrestaShopPainter::CartBlock, &project);

    CartTranslator translator;
    QCoreApplication::installTranslator(&translator);
    LanguageManager::setCurrentLanguage(QStringLiteral("fr"));
    QVERIFY(!PrestaShopPainter::isPictureReady(rect, PrestaShopPainter::CartBlock, &project));
    const QString french
        = PrestaShopPainter::pictureUrl(rect, PrestaShopPainter::CartBlock, &project);
    const QImage drawn
        = PrestaShopPainter::renderImage(rect, PrestaShopPainter::CartBlock, &project)
              .convertToFormat(QImage::Format_ARGB32);
    // The language is restored before the comparisons below, and the last of them needs it: the
    // picture must be the English one again.
    QCoreApplication::removeTranslator(&translator);
    LanguageManager::setCurrentLanguage(code);

    QVERIFY(french != english);
    // The decoded PNG and the drawn image can differ in format, and images of different formats
    // don't compare equal, so both are converted first.
    QCOMPARE(urlImage(french).convertToFormat(QImage::Format_ARGB32), drawn);
    QCOMPARE(PrestaShopPainter::pictureUrl(rect, PrestaShopPainter::CartBlock, &project), english);
}

void tst_PrestaShopPainter::picturesAskedFromManyThreads()
{
    // As the page writers of a pass do: each prepares the pictures of its page, then asks for
    // them one by one; every picture is the one drawn on its own, whoever drew it.
    WebProject project;
    // The first and the last entry ask for the same picture, so one page also covers a repeated
    // request.
    const QList<PrestaShopPainter::Picture> page{{QSize(175, 30), PrestaShopPainter::CartBlock},
                                                 {QSize(400, 17), PrestaShopPainter::AccountBlock},
                                                 {QSize(92, 16), PrestaShopPainter::CurrencyBlock},
                                                 {QSize(550, 330), PrestaShopPainter::ProductBlock},
                                                 {QSize(175, 30), PrestaShopPainter::CartBlock}};
    constexpr int writers = 8;
    // Sized before the threads start: each writer appends to the list at its own index and the
    // outer list never grows, so the threads share no element and need no lock.
    QList<QStringList> asked(writers);
    QList<QThread *> threads;
    for (int writer = 0; writer < writers; ++writer) {
        // The writer's number is captured by value, because the loop changes it before the thread
        // runs. Even writers prepare the page first and odd ones ask at once, so prepared and
        // direct requests run against each other.
        threads.append(QThread::create([&, writer] {
            if (writer % 2 == 0)
                PrestaShopPainter::preparePictures(page, &project);
            for (const PrestaShopPainter::Picture &picture : page)
                asked[writer].append(PrestaShopPainter::pictureUrl(
                    QRect(QPoint(0, 0), picture.size), picture.kind, &project));
        }));
    }
    for (QThread *thread : threads)
        thread->start();
    for (QThread *thread : threads) {
        QVERIFY(thread->wait(60000));
        delete thread;
    }
    for (int index = 0; index < page.size(); ++index) {
        const PrestaShopPainter::Picture &picture = page.at(index);
        const QRect rect(QPoint(0, 0), picture.size);
        QVERIFY(PrestaShopPainter::isPictureReady(rect, picture.kind, &project));
        const QImage drawn = PrestaShopPainter::renderImage(rect, picture.kind, &project)
                                 .convertToFormat(QImage::Format_ARGB32);
        // The first writer's picture is checked against a fresh drawing and the other writers'
        // text against the first writer's, so all eight are tied to the drawing with one decode
        // for each picture.
        QCOMPARE(urlImage(asked.at(0).at(index)).convertToFormat(QImage::Format_ARGB32), drawn);
        for (int writer = 1; writer < writers; ++writer)
            QCOMPARE(asked.at(writer).at(index), asked.at(0).at(index));
    }
}

void tst_PrestaShopPainter::loadingOnlyOnTheGuiThread()
{
    // The same kind and size are drawn on both threads without a project. A worker must get an
    // image of the full size that is entirely clear, not a null image.
    QVERIFY(!isTransparent(picture(100, 100, PrestaShopPainter::ProductLoading, nullptr)));
    QImage fromWorker;
    QThread *worker = QThread::create([&fromWorker] {
        fromWorker = picture(100, 100, PrestaShopPainter::ProductLoading, nullptr);
    });
    worker->start();
    // Only after a finished wait may the image be read here, since the worker writes it through a
    // reference.
    QVERIFY(worker->wait(30000));
    delete worker;
    QCOMPARE(fromWorker.size(), QSize(100, 100));
    QVERIFY(isTransparent(fromWorker));
}

VELLORIA_TEST_MAIN(tst_PrestaShopPainter)
#include "tst_PrestaShopPainter.moc"
