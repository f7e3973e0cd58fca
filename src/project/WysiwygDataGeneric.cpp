#include "project/WysiwygDataGeneric.h"

#include "project/ModuleRegistry.h"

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
    return m_langDatas.find(code, create, className);
}

bool WysiwygDataGeneric::lessThanZ(const WysiwygDataGeneric *a, const WysiwygDataGeneric *b)
{
    return a && b && a->m_geometry.z() < b->m_geometry.z();
}
