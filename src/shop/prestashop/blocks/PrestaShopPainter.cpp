#include "shop/prestashop/blocks/PrestaShopPainter.h"

#include "core/language/LanguageManager.h"
#include "core/util/ImageUtil.h"
#include "project/WebProject.h"
#include "project/shop/PSExposableProperty.h"
#include "project/shop/PSExposablePropertyGroupList.h"
#include "project/shop/PSExposablePropertyList.h"
#include "shop/prestashop/blocks/PrestaShopTextStamps.h"

#include <QCoreApplication>
#include <QHash>
#include <QMovie>
#include <QMutex>
#include <QPainter>
#include <QThread>
#include <QUrl>

#include <algorithm>
#include <chrono>
#include <functional>
#include <future>
#include <iterator>
#include <memory>
#include <vector>

// Stays outside every namespace: Q_INIT_RESOURCE declares an external function, and inside a
// namespace that declaration would name a different symbol and fail to link.
static void initPrestaShopRendering()
{
    Q_INIT_RESOURCE(prestashop_rendering);
}

namespace {

const QString productImage = QStringLiteral(":/prestashop/rendering/products/product-image.jpg");
const QString buttonLeft = QStringLiteral(":/prestashop/rendering/products/button-left.png");
const QString buttonMiddle = QStringLiteral(":/prestashop/rendering/products/button-middle.png");
const QString buttonRight = QStringLiteral(":/prestashop/rendering/products/button-right.png");
const QString warningIcon = QStringLiteral(":/prestashop/rendering/products/warning.png");
const QString warningShade = QStringLiteral(":/prestashop/rendering/products/gradient-bottom.png");
const QString loadingMovie = QStringLiteral(":/prestashop/rendering/products/loading-icon-exe.gif");
const QString cartIcon = QStringLiteral(":/prestashop/rendering/cart/cart.png");
const QString loginIcon = QStringLiteral(":/prestashop/rendering/account/login.gif");
const QString currencyArrow
    = QStringLiteral(":/prestashop/rendering/currency/block_languages_top_p_bg.png");
const QString bottomHandle = QStringLiteral(":/prestashop/rendering/sizehint/handle-bottom.png");
const QString rightHandle = QStringLiteral(":/prestashop/rendering/sizehint/handle-right.png");

const QColor frameColor(0xb1, 0xb3, 0xb4);
const QColor barColor(0xea, 0xea, 0xea);
// Distance between the tops of two product rows: a row is 136 pixels high (top to top + 135),
// which leaves a gap of 15.
constexpr int rowPitch = 151;
constexpr qsizetype maximumCachedPictures = 256;
// Widths of the grey text bars as shares of the title's width, so that they look like lines of
// uneven length.
constexpr double barFractions[] = {0.92, 0.987, 0.903, 0.975, 0.819};

// The initialiser of a local static runs once even when several threads arrive together, so the
// resources are registered a single time and later calls cost next to nothing.
void ensureRenderingResources()
{
    static const bool loaded = (initPrestaShopRendering(), true);
    Q_UNUSED(loaded);
}

// Guards the hash of decoded images inside builtInImage().
QMutex builtInImagesMutex;

// The built-in images never change: each is read once a process and shared by every thread,
// so that a page writer's first picture decodes none of them again.
QImage builtInImage(const QString &resource)
{
    // Has to come before the first read: the ":/" paths resolve only once the resources are
    // registered.
    ensureRenderingResources();
    static QHash<QString, QImage> images;
    // Held during decoding as well, so a second thread that wants the same image waits for it
    // instead of decoding it again.
    const QMutexLocker locker(&builtInImagesMutex);
    auto found = images.constFind(resource);
    if (found == images.constEnd())
        found = images.insert(resource, QImage(resource));
    // The copy shares its pixels with the cached image. An image that failed to load is cached
    // too, as a null image.
    return found.value();
}

// Sizes the font in pixels, not points, because the layouts around it are fixed pixel distances
// that must not vary with the device's resolution.
QFont painterFont(int pixelSize, bool bold)
{
    QFont font(QStringLiteral("Arial"));
    font.setPixelSize(pixelSize);
    font.setWeight(bold ? QFont::Bold : QFont::Normal);
    return font;
}

// Plays on the GUI thread until the program ends.
QMovie *sharedLoadingMovie()
{
    // Not guarded by a lock, so this may be called on the GUI thread only; drawLoading() checks
    // that before it calls.
    static QMovie *movie = nullptr;
    if (!movie) {
        ensureRenderingResources();
        movie = new QMovie(loadingMovie, QByteArray());
        // The application owns the movie and deletes it at its own end.
        movie->setParent(QCoreApplication::instance());
        movie->start();
    }
    return movie;
}

// False as well when there is no application object.
bool onGuiThread()
{
    const QCoreApplication *application = QCoreApplication::instance();
    return application && QThread::currentThread() == application->thread();
}

// Guards the hash that pictureCache() returns by reference: take it before the call and keep it
// for as long as the hash or an iterator into it is used. It is not held while a picture is drawn.
QMutex pictureCacheMutex;

} // namespace

// The pictures drawn, being drawn or to be drawn, by their key; guarded by pictureCacheMutex.
QHash<QString, std::shared_ptr<PrestaShopPainter::CachedPicture>> &PrestaShopPainter::pictureCache()
{
    static QHash<QString, std::shared_ptr<CachedPicture>> cache;
    return cache;
}

std::atomic<bool> PrestaShopPainter::s_shopReachable{false};

// Without a project the one open at this moment is used. The cast gives both branches of the
// choice the same type.
PrestaShopPainter::PrestaShopPainter(QPainter *painter, const QRect &rect, int kind,
                                     const QString &text, Qt::Alignment alignment, QObject *project)
    : m_painter(painter)
    , m_project(project ? project : static_cast<QObject *>(WebProject::openedProject()))
    , m_rect(rect)
    , m_kind(kind)
    , m_text(text)
    , m_alignment(alignment)
{}

// Leaves the painter as it found it through save() and restore(). The clip is set before the
// translation because rect is in the caller's coordinates; afterwards the draw methods count from
// (0, 0). With a rect at (40, 20), a point drawn at (10, 10) lands on (50, 30). ReplaceClip puts
// rect in place of any clip the caller had set, until restore().
void PrestaShopPainter::paint(QPainter *painter, const QRect &rect, int kind, const QString &text,
                              Qt::Alignment alignment, QObject *project)
{
    if (!painter)
        return;
    PrestaShopPainter state(painter, rect, kind, text, alignment, project);
    painter->save();
    painter->setClipRect(rect, Qt::ReplaceClip);
    painter->setRenderHint(QPainter::Antialiasing, false);
    painter->setRenderHint(QPainter::TextAntialiasing, true);
    // The pictures are laid out from the drawing rectangle's top-left corner.
    painter->translate(rect.topLeft());
    state.draw();
    painter->restore();
}

// Uses only the size of rect. An empty size gives a null image, returned before any painter is
// opened on it. The text is empty, so a product picture made here has no warning strip.
QImage PrestaShopPainter::renderImage(const QRect &rect, int kind, QObject *project)
{
    QImage image(rect.size(), QImage::Format_ARGB32_Premultiplied);
    if (image.isNull())
        return image;
    // A new QImage holds undefined pixels, and several kinds leave part of their area unpainted.
    image.fill(Qt::transparent);
    QPainter painter(&image);
    paint(&painter, QRect(QPoint(0, 0), rect.size()), kind, QString(),
          Qt::AlignHCenter | Qt::AlignVCenter, project);
    painter.end();
    return image;
}

// A picture of the cache: drawn by the first thread that claims it, awaited by the others.
struct PrestaShopPainter::CachedPicture
{
    explicit CachedPicture(std::function<QString()> draw)
        : drawing(std::move(draw))
        , picture(drawing.get_future().share())
    {}

    // exchange() returns the earlier value, so a single caller sees false and runs the task; a
    // packaged_task may run only once and would throw the second time. The other callers return at
    // once without waiting: whoever needs the result waits on picture.
    void drawUnlessClaimed()
    {
        if (!claimed.exchange(true))
            drawing();
    }

    std::atomic<bool> claimed{false};
    // Must stay declared before picture: members are initialised in the order of declaration, and
    // picture takes its future from this task. The future is shared because many threads may read
    // the one result.
    std::packaged_task<QString()> drawing;
    std::shared_future<QString> picture;
};

// Returns the finished CSS value. If another thread has claimed the picture, get() blocks until
// that thread is done; an exception thrown while drawing is kept in the future and thrown again
// here.
QString PrestaShopPainter::pictureUrl(const QRect &rect, int kind, QObject *project)
{
    const std::shared_ptr<CachedPicture> picture = cachedPicture(rect.size(), kind, project);
    picture->drawUnlessClaimed();
    return picture->picture.get();
}

// Never draws, waits for a drawing or adds an entry. A picture that is claimed but unfinished
// counts as not ready, since the wait of zero seconds only polls the future.
bool PrestaShopPainter::isPictureReady(const QRect &rect, int kind, QObject *project)
{
    const QString key = pictureKey(rect.size(), kind, project);
    const QMutexLocker locker(&pictureCacheMutex);
    const auto found = pictureCache().constFind(key);
    return found != pictureCache().constEnd()
           && found.value()->picture.wait_for(std::chrono::seconds(0)) == std::future_status::ready;
}

// Returns when every listed picture is finished, whichever thread drew it. Threads that call this
// with the same list walk it in the same order and skip what is claimed, which shares the work out
// among them. Two entries of equal kind and size lead to the same cached picture, and the second
// is skipped.
void PrestaShopPainter::preparePictures(QList<Picture> pictures, QObject *project)
{
    // The largest, slowest to draw, first: writers that join later take the smaller ones.
    std::stable_sort(pictures.begin(), pictures.end(), [](const Picture &a, const Picture &b) {
        // Widened before multiplying: 50000 x 50000 is 2,500,000,000, more than an int holds.
        return qint64(a.size.width()) * a.size.height() > qint64(b.size.width()) * b.size.height();
    });
    // Holding the entries here keeps them alive even if another thread empties the cache
    // meanwhile.
    std::vector<std::shared_ptr<CachedPicture>> cached;
    cached.reserve(size_t(pictures.size()));
    for (const Picture &picture : pictures)
        cached.push_back(cachedPicture(picture.size, picture.kind, project));
    for (const std::shared_ptr<CachedPicture> &picture : cached)
        picture->drawUnlessClaimed();
    // Waits only after this thread has nothing left to claim; its own pictures are done by then,
    // so just those of other threads can block.
    for (const std::shared_ptr<CachedPicture> &picture : cached)
        picture->picture.wait();
}

std::shared_ptr<PrestaShopPainter::CachedPicture>
PrestaShopPainter::cachedPicture(const QSize &size, int kind, QObject *project)
{
    // A page pass asks for the same few pictures again and again: one per kind, size and style.
    // Each is drawn once, while other threads draw other pictures.
    const QString key = pictureKey(size, kind, project);
    // Covers the search and the insertion together, so two threads cannot create separate entries
    // for one key. Only the entry is made under the lock; the caller draws after it is released,
    // and other pictures can be drawn meanwhile.
    const QMutexLocker locker(&pictureCacheMutex);
    QHash<QString, std::shared_ptr<CachedPicture>> &cache = pictureCache();
    const auto found = cache.constFind(key);
    if (found != cache.constEnd())
        return found.value();
    // Empties the whole cache instead of choosing entries to drop. Threads that are drawing or
    // awaiting an entry hold a shared pointer to it and are not disturbed; a dropped picture is
    // drawn again when next asked for.
    if (cache.size() >= maximumCachedPictures)
        cache.clear();
    // Captures by value because the task runs later, perhaps on another thread. The project is
    // kept as a plain pointer, so it must still exist when the picture is drawn.
    const auto picture = std::make_shared<CachedPicture>([size, kind, project] {
        return encodedPicture(renderImage(QRect(QPoint(0, 0), size), kind, project));
    });
    cache.insert(key, picture);
    return picture;
}

// Everything a cached picture depends on belongs in this key, or a stale picture would be served.
// A cart block of 175 by 30 gives its kind, "175x30", the project's address and the language, then
// one line for each general style property. A changed colour thus makes a new key and a new
// drawing, while the old entry stays until the cache is emptied.
QString PrestaShopPainter::pictureKey(const QSize &size, int kind, QObject *project)
{
    const WebProject *site
        = qobject_cast<WebProject *>(project ? project : WebProject::openedProject());
    // Only these three kinds take colours or images from the project's styles; -1 leaves the style
    // lines out of the key for the others.
    const int styleKind = kind == AccountBlock    ? PSExposablePropertyGroupList::Account
                          : kind == CartBlock     ? PSExposablePropertyGroupList::Cart
                          : kind == CurrencyBlock ? PSExposablePropertyGroupList::Currency
                                                  : -1;
    const PSExposablePropertyGroupList *styles
        = site && styleKind >= 0 ? site->shopBlockStyleProperties(styleKind) : nullptr;
    // The pictures' texts follow the interface's language, which may change while the program
    // runs.
    QString key = QStringLiteral("%1 %2x%3 %4 %5")
                      .arg(kind)
                      .arg(size.width())
                      .arg(size.height())
                      .arg(quintptr(site))
                      .arg(LanguageManager::currentLanguage());
    if (styles) {
        const PSExposablePropertyList properties
            = styles->group(QStringLiteral("general")).properties();
        for (const PSExposableProperty &property : properties)
            key += QLatin1Char('\n') + property.name() + QLatin1Char('=')
                   + property.value().toString();
    }
    return key;
}

// The picture travels inside the page itself. Base64 has only letters, digits, "+", "/" and "=",
// so nothing in it can end the unquoted url() or the double-quoted style attribute that
// placeholder() puts it in.
QString PrestaShopPainter::encodedPicture(const QImage &image)
{
    return QStringLiteral("url( data:image/png;base64,%1 )")
        .arg(QString::fromLatin1(ImageUtil::quickPngData(image).toBase64()));
}

// The part of rect that a kind fills, in the same coordinates as rect. The account, cart and
// currency blocks keep a fixed height or size at the top left, even when rect is smaller. An
// unknown kind gives a null rectangle.
QRect PrestaShopPainter::contentRect(const QRect &rect, int kind)
{
    switch (kind) {
    case ProductBlock:
    case ProductLoading:
    case CartLoading:
    case CurrencyLoading:
    case AccountLoading:
        return rect;
    case AccountBlock:
        return QRect(rect.left(), rect.top(), rect.width(), 17);
    case CartBlock:
        return QRect(rect.left(), rect.top(), 175, 30);
    case CurrencyBlock:
        return QRect(rect.left(), rect.top(), 92, 16);
    // moveCenter() sets both axes and moveBottom() then replaces the vertical one, so the order
    // matters. In a rect of 400 by 200 at the origin the handle's top left corner comes to (135,
    // 170).
    case BottomHandle: {
        QRect handle(0, 0, 130, 30);
        handle.moveCenter(rect.center());
        handle.moveBottom(rect.bottom());
        return handle;
    }
    case RightHandle: {
        QRect handle(0, 0, 30, 130);
        handle.moveCenter(rect.center());
        handle.moveRight(rect.right());
        return handle;
    }
    default:
        return QRect();
    }
}

void PrestaShopPainter::draw()
{
    switch (m_kind) {
    case ProductBlock:
        drawProductBlock();
        break;
    case AccountBlock:
        drawAccountBlock();
        break;
    case CartBlock:
        drawCartBlock();
        break;
    case CurrencyBlock:
        drawCurrencyBlock();
        break;
    case ProductLoading:
    case CartLoading:
    case CurrencyLoading:
    case AccountLoading:
        drawLoading();
        break;
    case BottomHandle:
        drawHandle(bottomHandle);
        break;
    case RightHandle:
        drawHandle(rightHandle);
        break;
    default:
        break;
    }
}

// Null when there is no project or the object is not a WebProject; the four block drawings then
// paint nothing.
WebProject *PrestaShopPainter::project() const
{
    return qobject_cast<WebProject *>(m_project.data());
}

// Gives an invalid colour when there is no project or no style list, or when the property's value
// does not convert to a colour.
QColor PrestaShopPainter::styleColor(int styleKind, const QString &name) const
{
    const WebProject *site = project();
    const PSExposablePropertyGroupList *styles
        = site ? site->shopBlockStyleProperties(styleKind) : nullptr;
    if (!styles)
        return QColor();
    return styles->group(QStringLiteral("general")).property(name).value().value<QColor>();
}

// The image set in the project's styles wins. The built-in one steps in when there are no styles,
// when the address is not a local file, or when the file cannot be read as an image. A configured
// file is read anew at each call, unlike the built-in images.
QImage PrestaShopPainter::styleImage(int styleKind, const QString &name,
                                     const QString &builtIn) const
{
    const WebProject *site = project();
    const PSExposablePropertyGroupList *styles
        = site ? site->shopBlockStyleProperties(styleKind) : nullptr;
    if (styles) {
        const PSExposableProperty property
            = styles->group(QStringLiteral("general")).property(name);
        const QString path
            = QUrl(PSExposableProperty::imageFilePath(styleKind, property, true)).toLocalFile();
        const QImage configured = path.isEmpty() ? QImage() : QImage(path);
        if (!configured.isNull())
            return configured;
    }
    return builtInImage(builtIn);
}

// Tiles are not cut at the right and bottom of area, so the last ones may reach beyond it; callers
// must paint over the surplus or rely on the clip set by paint().
void PrestaShopPainter::drawTiled(const QRect &area, const QImage &image)
{
    // A null image has width and height 0, and the loops would never advance.
    if (image.isNull())
        return;
    for (int x = area.left(); x <= area.right(); x += image.width()) {
        for (int y = area.top(); y <= area.bottom(); y += image.height())
            m_painter->drawImage(x, y, image);
    }
}

void PrestaShopPainter::drawProductBlock()
{
    if (!project())
        return;
    const int width = m_rect.width();
    const int height = m_rect.height();
    m_painter->fillRect(QRect(0, 0, width, height), Qt::white);
    // Starts a row as long as its top is visible, and the clip cuts what hangs over. At a height
    // of 400 the tops are 10, 161 and 312, and the third row, which would end at 447, is cut off.
    for (int index = 0; 10 + rowPitch * index <= height - 1; ++index) {
        const int top = 10 + rowPitch * index;
        drawProductRow(QRect(QPoint(10, top), QPoint(width - 11, top + 135)), index);
    }
    if (!m_text.isEmpty())
        drawWarning();
    // Drawn last so that neither the rows nor the warning strip cover the frame. A one-pixel
    // outline reaches one pixel beyond the rectangle's right and bottom, hence width - 2: at a
    // width of 200 the right line falls on x = 199, the last column.
    m_painter->setPen(QPen(frameColor, 0));
    m_painter->setBrush(Qt::NoBrush);
    m_painter->drawRect(QRect(QPoint(0, 0), QPoint(width - 2, height - 2)));
}

// Shows less the narrower the whole block is: below 160 pixels just the product image, from 160
// the title, line and bars, from 240 the button and from 290 the price. The limits compare the
// block's width, not the row's.
void PrestaShopPainter::drawProductRow(const QRect &row, int index)
{
    const int width = m_rect.width();
    const QImage image = builtInImage(productImage);
    const QRect title(QPoint(row.left() + image.width() + 15, row.top()),
                      QPoint(row.right(), row.top() + 15));

    m_painter->setFont(painterFont(14, true));
    m_painter->setPen(QColor(0x9d, 0x9d, 0x9d));
    m_painter->setBrush(Qt::NoBrush);
    if (width >= 160)
        PrestaShopTextStamps::draw(m_painter, title, Qt::AlignLeft | Qt::AlignVCenter,
                                   tr("Ipod Nano #%1").arg(index));
    if (width >= 290)
        PrestaShopTextStamps::draw(m_painter, title, Qt::AlignRight | Qt::AlignVCenter,
                                   tr("458 -"));
    m_painter->drawImage(row.topLeft(), image);
    if (width >= 240)
        drawButton(row, tr("Add to cart"));
    if (width < 160)
        return;

    const int lineY = title.bottom() + 10;
    m_painter->setPen(QColor(0xd4, 0xd4, 0xd4));
    m_painter->drawLine(title.left(), lineY, title.right(), lineY);
    // With the first row, top 10 and height 136, the title ends at 25 and this is 25 + 136 - 1 -
    // 49 = 111. Bars start at 45, 60, 75, 90 and 105; the next, at 120, is left out.
    const int barsEnd = title.bottom() + row.height() - 1 - 49;
    for (int bar = 0; title.bottom() + 20 + 15 * bar < barsEnd; ++bar) {
        // The full width is for bars beyond the table. A row of 136 pixels has exactly five bars,
        // so it matters only if the row height or the spacing changes.
        const double fraction = bar < int(std::size(barFractions)) ? barFractions[bar] : 1.0;
        const int barWidth = int(title.width() * fraction);
        m_painter->fillRect(QRect(title.left(), title.bottom() + 20 + 15 * bar, barWidth, 11),
                            barColor);
    }
}

// Builds the button from a left end, a repeated middle and a right end, as wide as the label
// needs, and sets it in the bottom right corner of area. The font is set first because the label
// is measured through the painter.
void PrestaShopPainter::drawButton(const QRect &area, const QString &label)
{
    m_painter->setFont(painterFont(11, false));
    m_painter->setPen(QColor(0xae, 0xae, 0xae));
    m_painter->setBrush(Qt::NoBrush);
    const QImage left = builtInImage(buttonLeft);
    const QImage middle = builtInImage(buttonMiddle);
    const QImage right = builtInImage(buttonRight);
    const int labelWidth = PrestaShopTextStamps::advance(m_painter, label);
    QRect button(0, 0, left.width() + labelWidth + right.width(), middle.height());
    button.moveBottomRight(area.bottomRight());

    m_painter->drawImage(button.topLeft(), left);
    drawTiled(QRect(QPoint(button.left() + left.width(), button.top()),
                    QPoint(button.right() - right.width(), button.bottom())),
              middle);
    // The + 1 is needed because QRect::right() is the last column inside: for a button from 0 to
    // 99 and an end 6 wide, the image starts at 94. It is drawn after the middle so that it covers
    // a middle tile that runs past its area.
    m_painter->drawImage(button.right() - right.width() + 1, button.top(), right);
    PrestaShopTextStamps::draw(m_painter, button, Qt::AlignCenter, label);
}

// Lays a strip with the icon and the wrapped text over the bottom of the rows already drawn, so it
// has to run after them.
void PrestaShopPainter::drawWarning()
{
    const int width = m_rect.width();
    const int height = m_rect.height();
    const QImage icon = builtInImage(warningIcon);
    m_painter->setFont(painterFont(13, false));
    const int textHeight
        = m_painter
              ->boundingRect(QRect(QPoint(icon.width() + 10, 0), QPoint(width - 1, height - 1)),
                             Qt::AlignLeft | Qt::AlignVCenter | Qt::TextWordWrap, m_text)
              .height();
    // High enough for the taller of text and icon. A text of 40 and an icon of 32 give max(46, 43)
    // = 46, and in a block 300 high the strip starts at 253.
    const int strip = qMax(textHeight + 6, icon.height() + 11);
    const int top = height - 1 - strip;

    m_painter->fillRect(QRect(QPoint(1, top), QPoint(width - 2, height - 2)), barColor);
    m_painter->setBrush(Qt::NoBrush);
    m_painter->setPen(frameColor);
    // The grey line and the white one right beside it form an engraved divider between icon and
    // text.
    m_painter->drawLine(icon.width() + 9, top, icon.width() + 9, height - 2);
    m_painter->setPen(Qt::white);
    m_painter->drawLine(icon.width() + 10, top, icon.width() + 10, height - 2);
    drawTiled(QRect(QPoint(1, top - 4), QPoint(width - 2, top)), builtInImage(warningShade));

    // Centred in a box measured from the icon, not from the strip, so beside a long text the icon
    // stays at the top instead of moving to the middle.
    QRect iconBox(QPoint(0, 0), icon.size());
    iconBox.moveCenter(
        QRect(QPoint(0, top), QPoint(icon.width() + 8, top + icon.height() + 10)).center());
    m_painter->drawImage(iconBox.topLeft(), icon);
    m_painter->setPen(Qt::black);
    m_painter->drawText(QRect(QPoint(icon.width() + 14, top), QPoint(width - 1, height - 2)),
                        Qt::AlignLeft | Qt::AlignVCenter | Qt::TextWordWrap, m_text);
}

void PrestaShopPainter::drawCartBlock()
{
    if (!project())
        return;
    const QRect box(0, 0, 175, 30);
    const QFont font = painterFont(11, false);
    m_painter->setFont(font);
    const QString text = tr("Cart: (empty)");
    const QImage icon
        = styleImage(PSExposablePropertyGroupList::Cart, QStringLiteral("cartImage"), cartIcon);
    // Centring fixes the vertical place and moveLeft() then replaces the horizontal one. With an
    // icon 16 wide the text starts at 10 + 16 + 10 = 36.
    QRect textBox(0, 0, PrestaShopTextStamps::advance(m_painter, text), box.height());
    textBox.moveCenter(box.center());
    textBox.moveLeft(10 + icon.width() + 10);

    // Smooths only the rounded corners; it is switched off again before the icon is drawn.
    m_painter->setRenderHint(QPainter::Antialiasing, true);
    m_painter->setPen(Qt::NoPen);
    m_painter->setBrush(
        styleColor(PSExposablePropertyGroupList::Cart, QStringLiteral("backgroundColor")));
    m_painter->drawRoundedRect(QRectF(0, 0, 175, 30), 3, 3, Qt::AbsoluteSize);
    m_painter->setRenderHint(QPainter::Antialiasing, false);
    m_painter->drawImage(10, (30 - icon.height()) / 2, icon);
    m_painter->setPen(styleColor(PSExposablePropertyGroupList::Cart, QStringLiteral("fontColor")));
    m_painter->setBrush(Qt::NoBrush);
    PrestaShopTextStamps::draw(m_painter, textBox, Qt::AlignLeft | Qt::AlignVCenter, text);
}

void PrestaShopPainter::drawAccountBlock()
{
    if (!project())
        return;
    const QRect line(0, 0, m_rect.width(), 17);
    m_painter->setFont(painterFont(12, false));
    const QString welcome = tr("Welcome");
    // The eight spaces after the bar leave room for the icon. The prefix below ends two spaces
    // after the same bar, and its measured width is where the icon goes, so the two strings have
    // to be changed together.
    const QString text = QStringLiteral("%1  |        %2").arg(welcome, tr("Log-In"));
    const QString prefix = QStringLiteral("%1  |  ").arg(welcome);
    const QImage icon = styleImage(PSExposablePropertyGroupList::Account,
                                   QStringLiteral("loginImage"), loginIcon);
    QRect textBox(0, 0, PrestaShopTextStamps::advance(m_painter, text), 17);
    // One pixel below the line's centre: the text box starts at y = 1 instead of 0.
    textBox.moveCenter(QPoint(line.center().x(), line.center().y() + 1));
    textBox.moveLeft(7);

    m_painter->setPen(
        styleColor(PSExposablePropertyGroupList::Account, QStringLiteral("fontColor")));
    m_painter->setBrush(Qt::NoBrush);
    PrestaShopTextStamps::draw(m_painter, textBox, Qt::AlignCenter, text);
    m_painter->drawImage(7 + PrestaShopTextStamps::advance(m_painter, prefix),
                         (17 - icon.height()) / 2, icon);
}

void PrestaShopPainter::drawCurrencyBlock()
{
    if (!project())
        return;
    const QRect box(0, 0, 92, 16);
    m_painter->setFont(painterFont(11, false));
    const QString text = tr("Currencies: -");
    const QImage arrow = styleImage(PSExposablePropertyGroupList::Currency,
                                    QStringLiteral("arrowImage"), currencyArrow);
    const int textWidth = PrestaShopTextStamps::advance(m_painter, text);
    QRect textBox(0, 0, textWidth, box.height());
    textBox.moveCenter(box.center());
    textBox.moveLeft(6);

    const QColor background
        = styleColor(PSExposablePropertyGroupList::Currency, QStringLiteral("backgroundColor"));
    m_painter->setRenderHint(QPainter::Antialiasing, true);
    m_painter->setPen(Qt::NoPen);
    m_painter->setBrush(background);
    m_painter->drawRoundedRect(QRectF(0, 0, 92, 16), 3, 3, Qt::AbsoluteSize);
    m_painter->setRenderHint(QPainter::Antialiasing, false);
    // Square top corners: the box hangs from the top of the block.
    m_painter->fillRect(QRect(0, 0, 6, 6), background);
    m_painter->fillRect(QRect(87, 0, 6, 6), background);
    m_painter->setPen(
        styleColor(PSExposablePropertyGroupList::Currency, QStringLiteral("fontColor")));
    m_painter->setBrush(Qt::NoBrush);
    PrestaShopTextStamps::draw(m_painter, textBox, Qt::AlignLeft | Qt::AlignVCenter, text);
    // Follows the measured text at a gap of 6 pixels, so it moves along with the length of the
    // translation.
    m_painter->drawImage(6 + textWidth + 6, (16 - arrow.height()) / 2, arrow);
}

void PrestaShopPainter::drawLoading()
{
    // The movie belongs to the GUI thread; a page writer never draws a loading picture.
    if (!onGuiThread())
        return;
    const int width = m_rect.width();
    const int height = m_rect.height();
    QRect target;
    switch (m_kind) {
    case ProductLoading:
        target = QRect(width / 2 - 32, height / 2 - 32, 64, 64);
        break;
    case CartLoading:
        target = QRect(width / 2 - 14, height / 2 - 14, 28, 28);
        break;
    case CurrencyLoading:
        target = QRect(width / 2 - 8, height / 2 - 8, 16, 16);
        break;
    // The account's icon stands at a fixed distance from the left and is centred only vertically;
    // the other three are centred both ways.
    default:
        target = QRect(30, height / 2 - 8, 16, 16);
        break;
    }
    // Paints just the frame the movie is at, scaled to target. The animation is seen only if the
    // caller paints again as the movie advances.
    m_painter->drawImage(QRectF(target), sharedLoadingMovie()->currentImage());
}

void PrestaShopPainter::drawHandle(const QString &resource)
{
    // Takes the size without the position: paint() has already moved the origin to the rectangle's
    // corner, and m_rect itself would add that offset twice.
    const QRect local(QPoint(0, 0), m_rect.size());
    m_painter->drawImage(contentRect(local, m_kind).topLeft(), builtInImage(resource));
}
