/*
 * Maps a page's record to and from XML with one function for both directions: each list passes
 * through a temporary vector of entries, filled before the mapping when writing and read after it
 * when reading. Sharing equal lists is a separate step, which changes no contents.
 */
#include "generation/PageSourceRecord.h"

#include "core/xml/XmlMappingVector.h"
#include "generation/SynchroElement.h"

namespace {

// Each list is stored as named entries, whose text the state's own element mapping escapes.
void mapNames(XmlMappingContext *ctx, const QString &key, QStringList &names)
{
    XmlMappingVector<SynchroElement> entries;
    if (ctx->isWriting()) {
        for (const QString &name : std::as_const(names))
            entries.items.append(SynchroElement(name, QString()));
    }
    XmlMapping::xmlMap(ctx, key, entries);
    if (!ctx->isWriting()) {
        // Names held before the reading are dropped, not added to.
        names.clear();
        for (const SynchroElement &entry : std::as_const(entries.items))
            names.append(entry.name());
    }
}

} // namespace

void PageSourceRecord::xmlSerialize(XmlMappingContext *ctx)
{
    xmlMap(ctx, QStringLiteral("page"), page);
    XmlMappingVector<SynchroElement> stamped;
    if (ctx->isWriting()) {
        for (const auto &source : std::as_const(sources))
            stamped.items.append(SynchroElement(source.first, source.second));
    }
    xmlMap(ctx, QStringLiteral("sources"), stamped);
    if (!ctx->isWriting()) {
        sources.clear();
        // Appended in the order of the entries, so the first entry becomes the list's first pair.
        for (const SynchroElement &entry : std::as_const(stamped.items))
            sources.append({entry.name(), entry.id()});
    }
    mapNames(ctx, QStringLiteral("modules"), requests.modules);
    xmlMap(ctx, QStringLiteral("search_index"), requests.searchIndex);
    mapNames(ctx, QStringLiteral("files"), requests.files);
    mapNames(ctx, QStringLiteral("elements"), requests.elements);
    mapNames(ctx, QStringLiteral("claims"), requests.claims);
}

void PageSourceRecord::shareLists(QSet<QStringList> &known)
{
    // Equal lists may still be separate copies: the assignment lets one go. Changing either list
    // later would give it a copy of its own again.
    if (requests.elements == requests.files)
        requests.elements = requests.files;
    const auto found = known.constFind(requests.modules);
    if (found != known.cend())
        requests.modules = *found;
    else
        known.insert(requests.modules);
}
