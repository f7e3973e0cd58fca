/*
 * Compares two states by element name, in one walk over each, and fills the list of changed
 * elements and the list of removed names.
 */
#include "generation/SynchroDifference.h"

#include "generation/WebSiteSynchronizationStatus.h"

SynchroDifference::SynchroDifference(const WebSiteSynchronizationStatus &current,
                                     const WebSiteSynchronizationStatus &previous)
{
    // Another modification of the project changes every file's content.
    const bool sameProject = current.idModificationProject() == previous.idModificationProject();
    current.forEachElement([&](const SynchroElement &element) {
        if (!element.isUsed() || element.name().isEmpty())
            return;
        const SynchroElement *found = previous.findElement(element.name());
        if (!found || !found->hasSameId(element) || !sameProject)
            changed.append(element);
    });
    previous.forEachElement([&](const SynchroElement &element) {
        if (element.name().isEmpty())
            return;
        // A name the current state still holds but no longer uses counts as gone; the walk above
        // skips unused elements, so no name lands in both lists.
        const SynchroElement *found = current.findElement(element.name());
        if (!found || !found->isUsed())
            removed.append(element.name());
    });
}
