/*
 * Gives component data its shared behaviour: storing, duplicating and ordering by depth, with
 * per-language items made on demand. A derived class adds its own keys in xmlSerializeData(),
 * which xmlSerialize() calls last.
 */
#include "project/WysiwygDataGeneric.h"

#include "project/ModuleRegistry.h"
#include "project/WebProject.h"

// Explicit instantiation: the registry's members for this module type are emitted in this
// translation unit.
template class FactoryRegistry<WysiwygModuleGeneric>;

void WysiwygDataGeneric::xmlSerialize(XmlMappingContext *ctx)
{
    xmlMap(ctx, QStringLiteral("geometry"), m_geometry);
    xmlMap(ctx, QStringLiteral("lang_datas"), m_langDatas);
    xmlSerializeData(ctx);
}

void WysiwygDataGeneric::copy(const WysiwygDataGeneric &other)
{
    XmlMapping::copyFrom(other);
}

WysiwygModuleGeneric *WysiwygDataGeneric::createModule()
{
    return ModuleRegistry::create(className());
}

void WysiwygDataGeneric::renewIdentity()
{}

bool WysiwygDataGeneric::adoptAfterPaste(const WysiwygClipboardItem &, const WysiwygClipboardItem &)
{
    return true;
}

void WysiwygDataGeneric::xmlSerializeData(XmlMappingContext *)
{}

ComponentLanguageData *WysiwygDataGeneric::getLanguageData(const QString &code, bool create,
                                                           const QString &className)
{
    // Looked up without creating, so a missing language can still be filled from what it shows
    // before find() is allowed to make an item.
    ComponentLanguageData *found = m_langDatas.find(code, false, className);
    if (found || !create)
        return found;
    // A language's new item starts from what the language showed until now, so that making it
    // (to edit it, or only to show it) hides nothing.
    const WebProject *project = WebProject::currentProject();
    const QString defaultCode = project ? project->defaultLanguage() : QString();
    if (const ComponentLanguageData *shown = m_langDatas.shownItem(code, defaultCode))
        m_langDatas.addCopy(shown, code);
    // Returns the copy just added, or makes a new item when nothing was shown.
    return m_langDatas.find(code, true, className);
}

bool WysiwygDataGeneric::lessThanZ(const WysiwygDataGeneric *a, const WysiwygDataGeneric *b)
{
    // Equal z values give false both ways.
    return a && b && a->m_geometry.z() < b->m_geometry.z();
}
