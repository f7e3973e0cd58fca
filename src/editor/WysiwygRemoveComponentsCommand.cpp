/*
 * Takes components out of the scene as one undo step and rebuilds them from their dumps on undo.
 * The constructor keeps class name, id and dump under the same index. Both directions look
 * components up by id, since undo creates new items and an old pointer would be stale.
 */
#include "editor/WysiwygRemoveComponentsCommand.h"

#include "editor/WysiwygComponent.h"
#include "editor/WysiwygModuleGeneric.h"
#include "editor/WysiwygScene.h"
#include "project/WysiwygDataGeneric.h"

WysiwygRemoveComponentsCommand::WysiwygRemoveComponentsCommand(WysiwygScene *scene,
                                                               const QStringList &ids,
                                                               QUndoCommand *parent)
    : WysiwygSceneCommand(scene, parent)
{
    QStringList names;
    for (const QString &id : ids) {
        WysiwygComponent *item = scene->componentById(id);
        WysiwygDataGeneric *data = item ? item->getData() : nullptr;
        if (!data)
            continue;
        m_ids.append(id);
        m_classNames.append(data->className());
        m_dumps.append(data->toXmlString(QStringLiteral("dump"), true));
        names.append(item->module()->displayName());
    }
    setText(WysiwygScene::tr("Remove '%1' !").arg(describeComponents(names)));
}

void WysiwygRemoveComponentsCommand::redo()
{
    // An id that finds nothing gives null, which removeComponentItem ignores.
    for (const QString &id : std::as_const(m_ids))
        scene()->removeComponentItem(scene()->componentById(id));
}

void WysiwygRemoveComponentsCommand::undo()
{
    QList<WysiwygComponent *> restored;
    for (int i = 0; i < m_ids.size(); ++i) {
        // Building under the old id lets the other commands on the stack find the component again.
        const QString id = scene()->createComponentFromDump(m_classNames.at(i), m_dumps.at(i),
                                                            m_pageElement, m_ids.at(i), false);
        if (WysiwygComponent *item = scene()->componentById(id))
            restored.append(item);
    }
    if (selectOnApply())
        scene()->selectComponents(restored);
}
