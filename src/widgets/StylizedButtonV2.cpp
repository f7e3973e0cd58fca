/*
 * Paints a button from a theme, a folder of pictures whose file names tell the segment style and
 * the states they are for. setTheme reads a folder once into a cache shared by the buttons, and
 * themePixmap looks a picture up there, falling back to simpler states when the exact one is
 * absent. paintEvent derives the current states, fetches the picture, has createPixmap stretch it
 * when the size differs, and lays icon and text on top. Text colours use the same fallback over a
 * table kept in each button.
 */
#include "widgets/StylizedButtonV2.h"

#include "core/util/FileSystemUtil.h"
#include "widgets/GUI_PaintUtils.h"
#include "widgets/StylizedButtonResources.h"

#include <QCoreApplication>
#include <QDir>
#include <QKeyEvent>
#include <QPainter>
#include <QPixmapCache>
#include <QStyleOptionToolButton>

namespace {

using ThemeKey = QPair<int, int>; // style, states
using ThemePixmaps = QMap<ThemeKey, QPixmap>;

QMap<QString, ThemePixmaps> *themeCache()
{
    static QMap<QString, ThemePixmaps> *cache = nullptr;
    if (!cache) {
        cache = new QMap<QString, ThemePixmaps>;
        // Pixmaps must go before the application object does, not in a static destructor.
        qAddPostRoutine([] {
            delete cache;
            // Set to null so that a call after the application has gone builds a new cache instead
            // of using the deleted one.
            cache = nullptr;
        });
    }
    return cache;
}

ThemeKey themeKey(const QString &baseName)
{
    int style = StylizedButtonV2::Single;
    int states = StylizedButtonV2::Normal;
    // The order of the words in a name does not matter: "left-hovered-pressed" gives Left with
    // Hovered and Pressed. Unknown words are skipped, a name without a style word counts as
    // Single, and of two style words the later one wins.
    const QStringList tokens = baseName.toLower().split(QLatin1Char('-'), Qt::SkipEmptyParts);
    for (const QString &token : tokens) {
        if (token == QLatin1String("single"))
            style = StylizedButtonV2::Single;
        else if (token == QLatin1String("left"))
            style = StylizedButtonV2::Left;
        else if (token == QLatin1String("center") || token == QLatin1String("in"))
            style = StylizedButtonV2::Center;
        else if (token == QLatin1String("right"))
            style = StylizedButtonV2::Right;
        else if (token == QLatin1String("hovered"))
            states |= StylizedButtonV2::Hovered;
        else if (token == QLatin1String("pressed"))
            states |= StylizedButtonV2::Pressed;
        else if (token == QLatin1String("focused"))
            states |= StylizedButtonV2::Focused;
        else if (token == QLatin1String("disabled"))
            states |= StylizedButtonV2::Disabled;
    }
    return {style, states};
}

// The entry for exactly the states, else the first found after dropping Focused, Hovered,
// Pressed and Disabled in turn, the removals accumulating.
template<typename T, typename Find> const T *findWithFallback(int states, Find find, bool *exact)
{
    // The pointer that find returns leads into the caller's map, so the result lasts only as long
    // as that entry.
    const T *found = find(states);
    // Tells a direct hit from a fallback. The recursive calls pass null, so they cannot overwrite
    // the answer.
    if (exact)
        *exact = found != nullptr;
    if (found || states == StylizedButtonV2::Normal)
        return found;
    int remaining = states;
    for (int flag : {StylizedButtonV2::Focused, StylizedButtonV2::Hovered,
                     StylizedButtonV2::Pressed, StylizedButtonV2::Disabled}) {
        if (!(remaining & flag))
            continue;
        remaining &= ~flag;
        // For Hovered with Pressed the search tries both, then Pressed alone, then neither.
        // Focused goes first and Disabled last, so a disabled look is given up only when nothing
        // else helps.
        if (const T *fallback = findWithFallback<T>(remaining, find, nullptr))
            return fallback;
    }
    return nullptr;
}

} // namespace

StylizedButtonV2::StylizedButtonV2(QWidget *parent)
    : QToolButton(parent)
{
    // Has to come before setTheme, which looks for the default theme in the resources.
    StylizedButtonResources::ensureLoaded();
    const QPalette palette = this->palette();
    const QColor normal = palette.color(QPalette::Active, QPalette::ButtonText);
    // Hovered and Pressed share this colour. Combined states need no entry of their own, as
    // resolvedTextColor falls back to these.
    const QColor hovered = palette.color(QPalette::Active, QPalette::AlternateBase);
    m_textColors.insert(Normal, normal);
    m_textColors.insert(Hovered, hovered);
    m_textColors.insert(Disabled, palette.color(QPalette::Disabled, QPalette::ButtonText));
    m_textColors.insert(Pressed, hovered);
    m_textColors.insert(Focused, normal);
    setTheme(QStringLiteral(":/StylizedButtonV2"));
    // The button can be reached with Tab, but a click does not take the focus from another widget.
    setFocusPolicy(Qt::TabFocus);
}

bool StylizedButtonV2::setTheme(const QString &path)
{
    // A missing folder, like an invalid theme further down, returns false and leaves the current
    // theme in place.
    if (!QDir(path).exists())
        return false;
    QMap<QString, ThemePixmaps> *cache = themeCache();
    // A folder is read once for the life of the cache; files changed later are not noticed.
    if (!cache->contains(path)) {
        // Sorted by name, so that of two files with the same key the same one wins everywhere.
        const QFileInfoList files = QDir(path).entryInfoList(
            FileSystemUtil::imageNameFilters(), QDir::Files | QDir::NoDotAndDotDot, QDir::Name);
        ThemePixmaps pixmaps;
        for (const QFileInfo &file : files)
            pixmaps.insert(themeKey(file.baseName()), QPixmap(file.filePath()));

        // A theme must offer at least a plain Single picture, or both plain ends. Center alone is
        // not enough.
        const bool valid
            = pixmaps.contains({Single, Normal})
              || (pixmaps.contains({Left, Normal}) && pixmaps.contains({Right, Normal}));
        if (!valid) {
            qWarning("Invalid theme \"%s\"", qUtf8Printable(path));
            return false;
        }
        // Styles without a disabled picture get a grey copy of the normal one. Without it the
        // fallback would end at the normal picture, and a disabled button would look enabled.
        for (int style : {Single, Left, Center, Right}) {
            const auto normal = pixmaps.constFind({style, Normal});
            if (normal == pixmaps.constEnd() || pixmaps.contains({style, Disabled}))
                continue;
            QImage grey = normal->toImage();
            GUI_PaintUtils::grayscale(grey);
            pixmaps.insert({style, Disabled}, QPixmap::fromImage(grey));
        }
        // Only a theme that passed the check is stored, so an invalid one is read again, with its
        // warning, at the next attempt.
        cache->insert(path, pixmaps);
    }
    m_theme = path;
    updateLook();
    return true;
}

void StylizedButtonV2::updateLook()
{
    // Style, orientation, states and text settings feed sizeHint, so the layout has to ask again
    // as well as the button repaint.
    updateGeometry();
    update();
}

void StylizedButtonV2::setButtonStyle(Style style)
{
    m_buttonStyle = style;
    updateLook();
}

void StylizedButtonV2::setOrientation(Qt::Orientation orientation)
{
    m_orientation = orientation;
    updateLook();
}

void StylizedButtonV2::setStates(const States &states)
{
    m_states = states;
    updateLook();
}

void StylizedButtonV2::setBorderWidth(int width)
{
    m_borderWidth = width;
    updateLook();
}

void StylizedButtonV2::setTextVisible(bool on)
{
    m_textVisible = on;
    updateLook();
}

void StylizedButtonV2::setKeepIconSize(bool on)
{
    m_keepIconSize = on;
    updateLook();
}

void StylizedButtonV2::setTextColor(const States &states, const QColor &color)
{
    m_textColors.insert(int(states), color);
    update();
}

void StylizedButtonV2::setTextColors(const QMap<int, QColor> &colors)
{
    // Replaces the whole table, the defaults of the constructor included.
    m_textColors = colors;
    update();
}

QColor StylizedButtonV2::textColor(const States &states) const
{
    // Finds only an entry for exactly these states and gives an invalid colour otherwise; painting
    // uses resolvedTextColor, which falls back.
    return m_textColors.value(int(states));
}

QColor StylizedButtonV2::resolvedTextColor(States states, bool *exact) const
{
    const auto find = [this](int s) -> const QColor * {
        const auto it = m_textColors.constFind(s);
        return it == m_textColors.constEnd() ? nullptr : &*it;
    };
    const QColor *color = findWithFallback<QColor>(int(states), find, exact);
    return color ? *color : QColor();
}

const QPixmap *StylizedButtonV2::themePixmap(Style style, States states, const QString &theme,
                                             bool *exact)
{
    const QMap<QString, ThemePixmaps> *cache = themeCache();
    const auto pixmaps = cache->constFind(theme);
    // Only setTheme fills the cache; a path it has not accepted gives null here.
    if (pixmaps == cache->constEnd()) {
        if (exact)
            *exact = false;
        return nullptr;
    }
    const auto find = [&pixmaps, style](int s) -> const QPixmap * {
        const auto it = pixmaps->constFind({style, s});
        return it == pixmaps->constEnd() ? nullptr : &*it;
    };
    // The result points into the shared cache and stays owned by it.
    return findWithFallback<QPixmap>(int(states), find, exact);
}

QPixmap StylizedButtonV2::createPixmap(Style style, States states, const QString &theme,
                                       const QSize &size, const QPixmap &source) const
{
    // Scaling is costly and repeats at each paint, so the finished picture is kept in Qt's global
    // cache; the method name at the end keeps the key apart from those of other users.
    const QString key = QStringLiteral("%1-%2-%3-%4-%5:StylizedButtonV2::createPixmap")
                            .arg(int(style))
                            .arg(int(states))
                            .arg(theme)
                            .arg(size.width())
                            .arg(size.height());
    QPixmap pixmap;
    if (QPixmapCache::find(key, &pixmap))
        return pixmap;

    const int b = m_borderWidth;
    const int sw = source.width();
    const int sh = source.height();
    const auto scaled = [&size](const QPixmap &piece) {
        return piece.isNull() ? piece
                              : piece.scaledToHeight(size.height(), Qt::SmoothTransformation);
    };
    // The borders keep their proportions while the middle is repeated. A 30 x 20 source with
    // border 4, wanted at 100 x 40, gives ends 8 wide and a middle piece 44 wide, tiled over the
    // 84 pixels between them.
    const QPixmap left = scaled(source.copy(0, 0, b, sh));
    const QPixmap middle = scaled(source.copy(b, 0, sw - 2 * b, sh));
    const QPixmap right = scaled(source.copy(sw - b, 0, b, sh));

    pixmap = QPixmap(size);
    pixmap.fill(Qt::transparent);
    {
        QPainter painter(&pixmap);
        painter.drawPixmap(0, 0, left);
        painter.drawPixmap(size.width() - right.width(), 0, right);
        const QRect tiles(left.width(), 0, size.width() - left.width() - right.width(),
                          size.height());
        // When the ends alone fill the width, the rectangle is invalid and no middle is drawn: 10
        // - 8 - 8 = -6.
        if (!middle.isNull() && tiles.isValid())
            painter.drawTiledPixmap(tiles, middle);
    }
    // A failed insert does no harm beyond drawing the picture again next time.
    if (!QPixmapCache::insert(key, pixmap))
        qWarning("StylizedButtonV2::createPixmap: Can't cache pixmap \"%s\"", qUtf8Printable(key));
    return pixmap;
}

QSize StylizedButtonV2::sizeHint() const
{
    const QPixmap *pixmap = themePixmap(m_buttonStyle, m_states, m_theme);
    // Without a picture and without text the hint stays invalid, which tells the layout there is
    // no preference.
    QSize size = pixmap ? pixmap->size() : QSize(-1, -1);
    if (m_textVisible && !text().isEmpty()) {
        const QRect bounds = fontMetrics().boundingRect(QRect(QPoint(0, 0), size), 0, text());
        int width = bounds.width();
        int height = bounds.height();
        if (!icon().isNull()) {
            width += iconSize().width();
            height = qMax(height, iconSize().height());
        }
        // The picture's own size is the minimum. Text 40 x 14, an icon 16 x 16, border 4 and a
        // picture 30 x 20 give 40 + 16 + 8 = 64 by max(16 + 4, 20) = 20.
        size
            = QSize(qMax(width + 2 * m_borderWidth, size.width()), qMax(height + 4, size.height()));
    }
    // The sizes so far are those of a horizontal button, as the pictures are; a column swaps them,
    // 64 x 20 becoming 20 x 64.
    return m_orientation == Qt::Vertical ? size.transposed() : size;
}

QSize StylizedButtonV2::minimumSizeHint() const
{
    return sizeHint();
}

void StylizedButtonV2::keyPressEvent(QKeyEvent *event)
{
    // The base class clicks on Space; Return and Enter are added here and accepted, so that they
    // do not go on to a dialog's default button.
    if (event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter) {
        click();
        event->accept();
        return;
    }
    QToolButton::keyPressEvent(event);
}

void StylizedButtonV2::enterEvent(QEnterEvent *event)
{
    QToolButton::enterEvent(event);
    // The hovered picture depends on underMouse, so entering and leaving both need a repaint.
    update();
}

void StylizedButtonV2::leaveEvent(QEvent *event)
{
    QToolButton::leaveEvent(event);
    update();
}

void StylizedButtonV2::paintEvent(QPaintEvent *)
{
    QStyleOptionToolButton option;
    initStyleOption(&option);
    const bool pressed = (option.state & QStyle::State_Sunken) || isChecked() || isDown();
    // The states are worked out anew at each paint from the widget itself. They stay in m_states,
    // where sizeHint reads them afterwards.
    m_states = isEnabled() ? Normal : Disabled;
    if (hasFocus())
        m_states |= Focused;
    if (underMouse())
        m_states |= Hovered;
    if (pressed)
        m_states |= Pressed;

    QPainter painter(this);
    const bool vertical = m_orientation == Qt::Vertical;
    if (const QPixmap *picture = themePixmap(m_buttonStyle, m_states, m_theme)) {
        QSize size = this->size();
        int y = 0;
        if (vertical) {
            // The picture is drawn in turned coordinates, where a button 20 wide and 64 high takes
            // one of 64 x 20. The turn maps y to -x, so starting at y = -20 brings it back onto
            // the widget, with its left end at the top.
            size.transpose();
            painter.rotate(90);
            y = -width();
        }
        if (picture->size() == size)
            painter.drawPixmap(0, y, *picture);
        else if (!picture->isNull())
            painter.drawPixmap(0, y,
                               createPixmap(m_buttonStyle, m_states, m_theme, size, *picture));
        if (vertical)
            painter.rotate(-90);
    } else {
        qWarning("Can't found pixmap");
    }

    const QString text = m_textVisible ? this->text() : QString();
    QRect iconRect = icon().isNull() ? QRect(0, 0, -1, -1) : QRect(QPoint(0, 0), iconSize());
    // Two pixels on each side keep the text off the icon.
    QRect textRect = painter.fontMetrics().boundingRect(text).adjusted(-2, 0, 2, 0);
    QSize contentSize(iconRect.width() + textRect.width(),
                      qMax(iconRect.height(), textRect.height()));
    if (vertical)
        contentSize.transpose();
    QRect content(QPoint(0, 0), contentSize);
    content.moveCenter(rect().center());
    // Centring comes first and sets the height; the horizontal moves then touch x alone. In a
    // horizontal button 80 wide, a 16 wide icon and a 44 wide text rectangle form a block from x
    // 10 to 69, the icon on 10 to 25 and the text on 26 to 69.
    iconRect.moveCenter(content.center());
    iconRect.moveLeft(content.left());
    textRect.moveCenter(content.center());
    textRect.moveRight(content.right());

    if (!icon().isNull()) {
        QIcon::Mode mode = QIcon::Normal;
        if (!isEnabled())
            mode = QIcon::Disabled;
        else if (hasFocus())
            mode = QIcon::Selected;
        const QIcon::State state = pressed ? QIcon::On : QIcon::Off;
        if (!m_keepIconSize) {
            // Without the fixed icon size the icon gets the whole button to paint in, so only the
            // alignment leaves room for text: left when there is some, centred when there is none.
            const Qt::Alignment alignment = text.isEmpty() ? Qt::AlignHCenter | Qt::AlignVCenter
                                                           : Qt::AlignLeft | Qt::AlignVCenter;
            icon().paint(&painter, rect(), alignment, mode, state);
        } else {
            const QString key = QStringLiteral("%1-%2x%3-%4-%5-icon")
                                    .arg(int(mode))
                                    .arg(iconRect.width())
                                    .arg(iconRect.height())
                                    .arg(icon().cacheKey())
                                    .arg(m_theme);
            QPixmap picture;
            if (!QPixmapCache::find(key, &picture)) {
                picture = icon().pixmap(iconRect.size(), mode, state);
                if (!QPixmapCache::insert(key, picture))
                    qWarning("%s: Can't cache %s", "StylizedButtonV2::paintEvent",
                             qUtf8Printable(key));
            }
            painter.drawPixmap(iconRect, picture);
        }
    }

    if (!text.isEmpty()) {
        // Uses the states set above, so the text follows the same fallback as the picture.
        painter.setPen(resolvedTextColor(m_states));
        painter.setBrush(Qt::NoBrush);
        painter.drawText(textRect, Qt::AlignCenter, text);
    }
}
