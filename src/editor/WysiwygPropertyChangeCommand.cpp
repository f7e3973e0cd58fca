/*
 * Records the old and new dumps of several components as one undo step and switches between them
 * by component id. The constructor reads the old dumps from the components, so it has to run
 * before the change is applied; the undo stack then calls redo on push and afterwards offers the
 * step to the one before it for merging.
 */
#include "editor/WysiwygPropertyChangeCommand.h"

#include "editor/WysiwygComponent.h"
#include "editor/WysiwygModuleGeneric.h"
#include "editor/WysiwygScene.h"
#include "project/WysiwygDataGeneric.h"

WysiwygPropertyChangeCommand::WysiwygPropertyChangeCommand(WysiwygScene *scene,
                                                           const QStringList &ids,
                                                           const QStringList &newDumps,
                                                           QUndoCommand *parent)
    : WysiwygSceneCommand(scene, parent)
{
    const QStringList names = record(ids, newDumps);
    QString text = WysiwygScene::tr("Property changed on '%1' !").arg(describeComponents(names));
    const int at = text.indexOf(QLatin1Char('@'));
    if (at >= 0)
        text.truncate(at);
    setText(text);
}

// The user reads the component's name, never its identifier.
WysiwygPropertyChangeCommand::WysiwygPropertyChangeCommand(WysiwygScene *scene, const QString &id,
                                                           const QString &newDump,
                                                           QUndoCommand *parent)
    : WysiwygPropertyChangeCommand(scene, QStringList{id}, QStringList{newDump}, parent)
{}

// Ids without a component or without data are left out of all three lists together, which keeps
// index i of m_ids, m_newDumps and m_oldDumps on the same component. Surplus ids or dumps are
// ignored.
QStringList WysiwygPropertyChangeCommand::record(const QStringList &ids,
                                                 const QStringList &newDumps)
{
    QStringList names;
    const int count = qMin(ids.size(), newDumps.size());
    for (int i = 0; i < count; ++i) {
        WysiwygComponent *item = scene()->componentById(ids.at(i));
        WysiwygDataGeneric *data = item ? item->getData() : nullptr;
        if (!data)
            continue;
        m_ids.append(ids.at(i));
        m_newDumps.append(newDumps.at(i));
        m_oldDumps.append(data->toXmlString(QStringLiteral("dump"), true));
        names.append(item->module()->displayName());
    }
    return names;
}

void WysiwygPropertyChangeCommand::apply(const QStringList &dumps)
{
    QList<WysiwygComponent *> items;
    for (int i = 0; i < m_ids.size(); ++i) {
        if (WysiwygComponent *item = scene()->setComponentDump(m_ids.at(i), dumps.at(i)))
            items.append(item);
    }
    if (selectOnApply())
        scene()->selectComponents(items);
}

void WysiwygPropertyChangeCommand::redo()
{
    apply(m_newDumps);
}

void WysiwygPropertyChangeCommand::undo()
{
    apply(m_oldDumps);
}

bool WysiwygPropertyChangeCommand::mergeWith(const QUndoCommand *other)
{
    // The id has to match first, because the cast below relies on it.
    if (other->id() != id())
        return false;
    auto change = static_cast<const WysiwygPropertyChangeCommand *>(other);
    if (!m_mergeable || !change->m_mergeable || change->m_ids != m_ids)
        return false;
    // The old dumps stay as they are: after A to B merged with B to C, undo still returns to A and
    // redo leads to C.
    m_newDumps = change->m_newDumps;
    return true;
}
