#include "generation/SynchroDifference.h"

#include "generation/WebSiteSynchronizationStatus.h"

SynchroDifference::SynchroDifference(const WebSiteSynchronizationStatus &current,
                                     const WebSiteSynchronizationStatus &previous)
{
    // Another modification of the project changes every file's content.
    const bool sameProject = current.idModificationProject() == previous.idModificationProject();
    const QMap<QString, SynchroElement> &before = previous.elements();
    const QMap<QString, SynchroElement> &now = current.elements();
    for (const SynchroElement &element : now) {
        if (!element.isUsed() || element.name().isEmpty())
            continue;
        const auto found = before.constFind(element.name());
        if (found == before.constEnd() || !found->hasSameId(element) || !sameProject)
            changed.append(element);
    }
    for (const SynchroElement &element : before) {
        if (element.name().isEmpty())
            continue;
        const auto found = now.constFind(element.name());
        if (found == now.constEnd() || !found->isUsed())
            removed.append(element.name());
    }
}
