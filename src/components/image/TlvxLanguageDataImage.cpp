#include "components/image/TlvxLanguageDataImage.h"

void TlvxLanguageDataImage::copyFrom(const XmlMapping &other)
{
    const auto *item = dynamic_cast<const TlvxLanguageDataImage *>(&other);
    if (!item) {
        XmlMapping::copyFrom(other);
        return;
    }
    setLang(item->lang());
    m_toolip = item->m_toolip;
}

void TlvxLanguageDataImage::xmlSerialize(XmlMappingContext *ctx)
{
    TlvxLanguageDataGeneric::xmlSerialize(ctx);
    xmlMap(ctx, QStringLiteral("toolip"), m_toolip);
}
