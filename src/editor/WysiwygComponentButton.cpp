/*
 * Draws a clickable picture straight in the scene and turns a click into a call by name through
 * Qt's meta-object system. The constructor registers the compiled-in pictures, takes the rectangle
 * from the background and enters the scene of the module's component hidden, so other code has to
 * place and show the button. Painting fetches the background through the global pixmap cache and
 * centres the icon on it.
 */
#include "editor/WysiwygComponentButton.h"

#include "editor/WysiwygComponent.h"
#include "editor/WysiwygModuleGeneric.h"

#include <QCursor>
#include <QGraphicsScene>
#include <QPainter>
#include <QPixmapCache>
#include <QStyleOptionGraphicsItem>
#include <QtDebug>

// Stays outside the unnamed namespace: Q_INIT_RESOURCE declares the resource function where it is
// expanded, and inside a namespace the link would fail.
static void initEditorButtonResources()
{
    Q_INIT_RESOURCE(editor_buttons);
}

namespace {

// The button pictures are compiled into the static editor library; nothing refers to them by
// symbol, so they are registered before the first button loads them.
void ensureResourcesLoaded()
{
    static const bool loaded = (initEditorButtonResources(), true);
    Q_UNUSED(loaded);
}

const char *const backgroundSignature = "QPixmap WysiwygComponentButton::backgroundPixmap() const";

} // namespace

WysiwygComponentButton::WysiwygComponentButton(WysiwygModuleGeneric *module, const char *slotName)
    : m_receiver(module)
    , m_slotName(slotName)
{
    ensureResourcesLoaded();
    setZValue(1000000);
    setCursor(Qt::PointingHandCursor);
    setAcceptHoverEvents(true);
    setPen(Qt::NoPen);
    // The theme is still 1 here, so the blue picture sets the size; setTheme later repaints but
    // leaves this rectangle as it is.
    const QSize size = backgroundPixmap().size();
    setRect(0, 0, size.width(), size.height());
    hide();
    WysiwygComponent *item = module ? module->component() : nullptr;
    if (item && item->scene())
        item->scene()->addItem(this);
}

void WysiwygComponentButton::setTheme(int theme)
{
    m_theme = theme;
    update();
}

void WysiwygComponentButton::setIcon(const QIcon &icon)
{
    m_icon = icon;
    update();
}

QPixmap WysiwygComponentButton::backgroundPixmap() const
{
    QString path;
    if (m_theme == 0)
        path = QStringLiteral(":/inspectors/theme-button-component/red.png");
    else if (m_theme == 1)
        path = QStringLiteral(":/inspectors/theme-button-component/blue.png");
    else
        return {};

    QPixmap pixmap;
    if (QPixmapCache::find(path, &pixmap))
        return pixmap;
    // A picture that fails to load is not cached, so the next call tries it again.
    if (!pixmap.load(path))
        qWarning() << backgroundSignature << "Can't load pixmap";
    else if (!QPixmapCache::insert(path, pixmap))
        qWarning() << backgroundSignature << "Can't cache pixmap";
    if (pixmap.isNull())
        qWarning("%s: Null pixmap spotted", backgroundSignature);
    return pixmap;
}

void WysiwygComponentButton::paint(QPainter *painter, const QStyleOptionGraphicsItem *option,
                                   QWidget *)
{
    const QRect r = rect().toRect();
    const QList<QSize> sizes = m_icon.availableSizes(QIcon::Normal, QIcon::Off);
    QSize iconSize;
    if (sizes.size() >= 2)
        iconSize = (option->state & QStyle::State_MouseOver) ? sizes.at(1) : sizes.at(0);
    else if (!sizes.isEmpty())
        iconSize = sizes.first();

    const QPixmap background = backgroundPixmap();
    if (!background.isNull())
        painter->drawPixmap(r.topLeft(), background);
    if (iconSize.isEmpty())
        return;
    QRect iconRect(QPoint(0, 0), iconSize);
    iconRect.moveCenter(r.center());
    m_icon.paint(painter, iconRect, Qt::AlignCenter, QIcon::Normal, QIcon::Off);
}

// Replaces the base handler, which ignores a press on an item neither movable nor selectable. The
// event stays accepted, so the button grabs the mouse and gets the release.
void WysiwygComponentButton::mousePressEvent(QGraphicsSceneMouseEvent *)
{}

void WysiwygComponentButton::mouseReleaseEvent(QGraphicsSceneMouseEvent *)
{
    if (m_receiver && m_slotName)
        QMetaObject::invokeMethod(m_receiver, m_slotName, Qt::AutoConnection);
    update();
}
