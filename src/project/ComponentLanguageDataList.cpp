/*
 * Finds, converts, copies and indexes the language items of one component. A lookup through find
 * may change the list, because a class name given to it makes convert replace items of another
 * class in place. Resource operations either copy one language over another or run on the items
 * one by one through applyTo. An indexing pass without a language code then goes on to
 * indexShownTexts, which feeds temporary copies to the same operation and leaves the stored items
 * as they are.
 */
#include "project/ComponentLanguageDataList.h"

#include "project/ResourceReferenceOperation.h"
#include "project/TlvxLanguageDataGeneric.h"
#include "project/WebProject.h"

#include <QDebug>

#include <algorithm>
#include <memory>

namespace {

// Items that are not TlvxLanguageDataGeneric are passed over silently, as is a null item, since
// dynamic_cast of null gives null.
void applyTo(ComponentLanguageData *item, ResourceReferenceOperation *op)
{
    if (auto *generic = dynamic_cast<TlvxLanguageDataGeneric *>(item))
        generic->applyResourceOperation(op);
}

} // namespace

QStringList ComponentLanguageDataList::languages() const
{
    QStringList codes;
    for (const ComponentLanguageData *item : m_items)
        codes.append(item->lang());
    return codes;
}

// Carries the content over as XML: the old item is dumped under a temporary tag and the new one
// reads it back under the same tag. The slot keeps its index, so a loop over indexes can go on.
// The old object is deleted, so a pointer to it obtained earlier must not be used after this call.
ComponentLanguageData *ComponentLanguageDataList::convert(qsizetype index, const QString &className)
{
    ComponentLanguageData *old = m_items.at(index);
    qWarning().noquote() << QStringLiteral("probleme INCOMPATIBILITE \"%1\" \"%2\"")
                                .arg(old->className(), className);
    ComponentLanguageData *converted = createItem(className);
    // When no item of the class can be made, the old one stays in the list, and find goes on to
    // match it under its old class.
    if (!converted)
        return old;
    const QString dumpTag = QStringLiteral("dump");
    converted->fromXmlString(old->toXmlString(dumpTag, true), dumpTag);
    m_items[index] = converted;
    delete old;
    return converted;
}

ComponentLanguageData *ComponentLanguageDataList::find(const QString &code, bool create,
                                                       const QString &className)
{
    // The walk ends at the first match, so items behind it keep their class. The class is settled
    // before the code is compared, so the pointer returned is the converted item and not the
    // deleted one.
    for (qsizetype i = 0; i < m_items.size(); ++i) {
        ComponentLanguageData *item = m_items.at(i);
        if (!className.isEmpty() && item->className() != className)
            item = convert(i, className);
        if (item->matchesLanguage(code))
            return item;
    }
    // Without a class name there is nothing to create an item from, so create has no effect then.
    if (!create || className.isEmpty())
        return nullptr;
    ComponentLanguageData *created = createItem(className);
    if (!created)
        return nullptr;
    created->setLang(code);
    m_items.append(created);
    return created;
}

QString ComponentLanguageDataList::shownLanguage(const QString &code,
                                                 const QString &defaultCode) const
{
    const ComponentLanguageData *item = shownItem(code, defaultCode);
    return item ? item->lang() : code;
}

void ComponentLanguageDataList::applyResourceOperation(ResourceReferenceOperation *op)
{
    if (op->type() == ResourceReferenceOperation::TYPE_OP_COPY_LANG_DATAS) {
        // The first argument names the source language and the second the target. Both lookups
        // pass an empty class name, so they neither convert nor create, and either may give null.
        const QString targetCode = op->secondNameArgument();
        replaceByCopy(find(op->nameArgument(), false, QString()),
                      find(targetCode, false, QString()), targetCode);
        return;
    }
    // Only the search index may be limited to one language.
    const QString code = op->type() == ResourceReferenceOperation::OP_INDEXATION_SEARCH_ENGINE
                             ? op->nameArgument()
                             : QString();
    // The loop runs over a copy of the pointer list, so an operation that changes m_items does not
    // disturb the iteration.
    const QList<ComponentLanguageData *> items = m_items;
    for (ComponentLanguageData *item : items) {
        if (code.isEmpty() || item->matchesLanguage(code))
            applyTo(item, op);
    }
    // The words of one language are those the language holds, as the language transfer shows
    // them; the site's index takes every language's words as its pages show them.
    if (op->type() == ResourceReferenceOperation::OP_INDEXATION_SEARCH_ENGINE && code.isEmpty())
        indexShownTexts(op);
}

// With site languages fr, en and de and items for fr and en, only de is handled here: the other
// two were indexed from their own items by the caller.
void ComponentLanguageDataList::indexShownTexts(ResourceReferenceOperation *op) const
{
    const WebProject *project = op->project();
    if (!project || !project->multilanguageSettings().isMultilanguage())
        return;
    // The items of a component of a page without languages carry no code: the page is found in
    // its one language only.
    if (std::none_of(m_items.cbegin(), m_items.cend(),
                     [](const ComponentLanguageData *item) { return !item->lang().isEmpty(); }))
        return;
    const QString defaultCode = project->defaultLanguage();
    for (const QString &language : project->multilanguageSettings().languages()) {
        const bool hasItem
            = std::any_of(m_items.cbegin(), m_items.cend(), [&](const ComponentLanguageData *item) {
                  return item->matchesLanguage(language);
              });
        if (hasItem)
            continue;
        // The shown item belongs to another language and stays in the list, so the new code is set
        // on a clone. The unique_ptr frees that clone at the end of each round, so the operation
        // must not keep a pointer to it.
        const std::unique_ptr<ComponentLanguageData> shown(
            cloneItem(shownItem(language, defaultCode)));
        if (!shown)
            continue;
        shown->setLang(language);
        applyTo(shown.get(), op);
    }
}
