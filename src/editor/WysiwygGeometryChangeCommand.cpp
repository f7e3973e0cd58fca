/*
 * Records the geometry of components before and after a change and hands one set or the other to
 * the scene, which looks each component up by its id. Constructing the command changes nothing:
 * QUndoStack calls redo() when it is pushed, so the live data must still hold the old geometry at
 * construction.
 */
#include "editor/WysiwygGeometryChangeCommand.h"

#include "editor/WysiwygComponent.h"
#include "editor/WysiwygModuleGeneric.h"
#include "editor/WysiwygScene.h"
#include "project/WysiwygDataGeneric.h"

namespace {

const QString zIndexKind = QStringLiteral("z_index");

QString kindTitle(const QString &kind)
{
    if (kind == QLatin1String("move"))
        return WysiwygScene::tr("Move");
    if (kind == QLatin1String("resize"))
        return WysiwygScene::tr("Resize");
    if (kind == zIndexKind)
        return WysiwygScene::tr("Change z index");
    return kind;
}

} // namespace

WysiwygGeometryChangeCommand::WysiwygGeometryChangeCommand(
    WysiwygScene *scene, const QStringList &ids, const QString &kind,
    const QList<WysiwygComponentGeometricData> &newGeometries, QUndoCommand *parent)
    : WysiwygSceneCommand(scene, parent)
    , m_kind(kind)
{
    QStringList names;
    // Entries beyond the shorter list are ignored.
    const int count = qMin(ids.size(), newGeometries.size());
    for (int i = 0; i < count; ++i) {
        WysiwygComponent *item = scene->componentById(ids.at(i));
        WysiwygDataGeneric *data = item ? item->getData() : nullptr;
        // An id without a component or data enters none of the lists, which keeps the ids and both
        // geometry lists aligned by index.
        if (!data)
            continue;
        m_ids.append(ids.at(i));
        m_newGeometries.append(newGeometries.at(i));
        m_oldGeometries.append(data->geometry());
        names.append(item->module()->displayName());
    }
    const QString title = kindTitle(kind);
    setText(kind == zIndexKind ? title : title + QLatin1Char(' ') + describeComponents(names));
}

WysiwygGeometryChangeCommand::WysiwygGeometryChangeCommand(
    WysiwygScene *scene, const QString &id, const QString &kind,
    const WysiwygComponentGeometricData &newGeometry, QUndoCommand *parent)
    : WysiwygGeometryChangeCommand(scene, QStringList{id}, kind, {newGeometry}, parent)
{}

void WysiwygGeometryChangeCommand::apply(const QList<WysiwygComponentGeometricData> &geometries)
{
    QList<WysiwygComponent *> items;
    for (int i = 0; i < m_ids.size(); ++i) {
        if (WysiwygComponent *item = scene()->setComponentGeometry(m_ids.at(i), geometries.at(i)))
            items.append(item);
    }
    // Restacking leaves the selection alone; other kinds select the components the scene could
    // still find.
    if (selectOnApply() && m_kind != zIndexKind)
        scene()->selectComponents(items);
}

void WysiwygGeometryChangeCommand::redo()
{
    apply(m_newGeometries);
}

void WysiwygGeometryChangeCommand::undo()
{
    apply(m_oldGeometries);
}

bool WysiwygGeometryChangeCommand::mergeWith(const QUndoCommand *other)
{
    // Equal ids make the cast below valid.
    if (other->id() != id())
        return false;
    auto change = static_cast<const WysiwygGeometryChangeCommand *>(other);
    if (change->m_kind != m_kind || change->m_ids != m_ids || m_kind == QLatin1String("move"))
        return false;
    // The old geometries stay untouched, so widths going 100, 110, 120 in two merged steps undo
    // straight to 100.
    m_newGeometries = change->m_newGeometries;
    return true;
}
