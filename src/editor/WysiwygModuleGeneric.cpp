/*
 * Holds a component's data object with its clone and answers most of the virtual protocol by doing
 * nothing, so a concrete module overrides just what it supports. The real logic lies in the
 * ownership of the two data objects, the stacking order worked out from the component's state, and
 * a pixmap cache shared by all modules. The actions reach the scene through the component and do
 * nothing while no component is attached.
 */
#include "editor/WysiwygModuleGeneric.h"

#include "editor/WysiwygComponent.h"
#include "editor/WysiwygInspector.h"
#include "editor/WysiwygScene.h"
#include "editor/WysiwygView.h"
#include "project/WysiwygDataGeneric.h"

#include <QCoreApplication>
#include <QCursor>
#include <QHash>
#include <QPixmap>
#include <QToolTip>

namespace {

QHash<QString, QPixmap *> &iconCache()
{
    static QHash<QString, QPixmap *> cache;
    return cache;
}

// Runs when the application object is torn down, because pixmaps must not outlive it as the static
// hash does.
void clearIconCache()
{
    qDeleteAll(iconCache());
    iconCache().clear();
}

} // namespace

WysiwygModuleGeneric::WysiwygModuleGeneric() = default;

WysiwygModuleGeneric::~WysiwygModuleGeneric()
{
    delete m_data;
    delete m_dataSnapshot;
}

void WysiwygModuleGeneric::setData(WysiwygDataGeneric *data)
{
    // Both old objects go first, so pointers into the old snapshot, such as widget bindings, must
    // not be used after this call.
    delete m_data;
    delete m_dataSnapshot;
    m_data = data;
    m_dataSnapshot = data ? static_cast<WysiwygDataGeneric *>(data->clone()) : nullptr;
}

void WysiwygModuleGeneric::contextMenu(QMenu *)
{}

void WysiwygModuleGeneric::afterReload()
{}

void WysiwygModuleGeneric::refreshContent(bool)
{}

void WysiwygModuleGeneric::onPropertyChanged(const QString &)
{}

void WysiwygModuleGeneric::dropFiles(QGraphicsSceneDragDropEvent *)
{}

bool WysiwygModuleGeneric::acceptsDrop(const QMimeData *)
{
    return false;
}

bool WysiwygModuleGeneric::onInspectorValueChanged(QWidget *, WysiwygDataGeneric *,
                                                   WysiwygDataGeneric *)
{
    return false;
}

void WysiwygModuleGeneric::keyPressed(QKeyEvent *)
{}

bool WysiwygModuleGeneric::handleShortcut(const QKeySequence &)
{
    return false;
}

QString WysiwygModuleGeneric::displayName() const
{
    // metaObject() is virtual, so a derived class with Q_OBJECT reports its own name here.
    return QString::fromLatin1(metaObject()->className());
}

void WysiwygModuleGeneric::refreshInspector(WysiwygInspector *)
{}

void WysiwygModuleGeneric::onCurrentSheetChanged(WysiwygInspectorSheet *)
{}

bool WysiwygModuleGeneric::canRotate() const
{
    return false;
}

int WysiwygModuleGeneric::effectiveZValue() const
{
    // Stored z values are shifted by whole millions, which keeps the groups apart while stored
    // values stay well below that. With z 5, an isolated layer gives 1000005, or 2000005 when
    // selected, and a template element gives -999995. The first matching test wins, so a template
    // element on a layer is raised, not lowered, while it is part of a multiple selection.
    if (!m_component)
        return 0;
    const int z = m_component->geometry().z();
    const bool selected = m_component->isSelected();
    const int layer = m_component->getLayerId();
    if (selected && layer != -1 && m_component->isInMultiSelection())
        return z + 1000000;
    if (m_component->isTemplateElement())
        return z - 1000000;
    const WysiwygScene *scene = m_component->getScene();
    if (scene && scene->isolatedLayerId() != -1 && scene->isolatedLayerId() == layer)
        return selected ? z + 2000000 : z + 1000000;
    return selected && m_component->isActive() ? z + 1000000 : z;
}

bool WysiwygModuleGeneric::hasInPlaceEditing() const
{
    return false;
}

void WysiwygModuleGeneric::switchInPlaceEditing(bool)
{}

QList<QGraphicsItem *> WysiwygModuleGeneric::itemButtons()
{
    return {};
}

void WysiwygModuleGeneric::reload()
{}

void WysiwygModuleGeneric::updateLiveStyle()
{}

QStringList WysiwygModuleGeneric::secondarySheetNames() const
{
    return {};
}

QSize WysiwygModuleGeneric::ratioSize(const WysiwygDataGeneric *data) const
{
    return data->geometry().keptRatioSize();
}

int WysiwygModuleGeneric::borderWidth(const WysiwygDataGeneric *) const
{
    return 0;
}

std::optional<QSize> WysiwygModuleGeneric::originalSize(const WysiwygDataGeneric *) const
{
    return std::nullopt;
}

QPixmap *WysiwygModuleGeneric::cachedPixmap(const QString &key, const QString &path,
                                            const QSize &size)
{
    static bool cleanUpRegistered = false;
    // Without the flag each call would register the clean-up once more.
    if (!cleanUpRegistered) {
        qAddPostRoutine(clearIconCache);
        cleanUpRegistered = true;
    }
    QHash<QString, QPixmap *> &cache = iconCache();
    // The key alone decides a hit: path and size are ignored then, so another size of the same
    // file needs another key. The cache keeps ownership of the pixmap returned.
    auto found = cache.constFind(key);
    if (found != cache.constEnd())
        return found.value();
    QPixmap pixmap(path);
    // The size is a box to fit into: a 200x100 picture with size 50x50 becomes 50x25.
    if (!pixmap.isNull() && size.width() >= 0 && size.height() >= 0)
        pixmap = pixmap.scaled(size, Qt::KeepAspectRatio, Qt::SmoothTransformation);
    QPixmap *stored = new QPixmap(pixmap);
    cache.insert(key, stored);
    return stored;
}

void WysiwygModuleGeneric::action_remove()
{
    if (!m_component)
        return;
    if (WysiwygScene *scene = m_component->getScene())
        scene->removeComponents({m_component->getComponentId()});
}

void WysiwygModuleGeneric::action_show_inspector()
{
    WysiwygScene *scene = m_component ? m_component->getScene() : nullptr;
    if (!scene)
        return;
    WysiwygView *view = scene->getView();
    WysiwygInspector *inspector = view ? view->inspector() : nullptr;
    // An opacity above 0.5 counts as already visible and brings up the hint; the scene is asked to
    // show the inspector in either case.
    if (inspector && inspector->windowOpacity() > 0.5)
        QToolTip::showText(QCursor::pos(), tr("Properties Inspector is already visible !"));
    scene->showInspector();
}

void WysiwygModuleGeneric::repaintComponent()
{
    if (m_component)
        m_component->refresh();
}
