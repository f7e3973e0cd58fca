/*
 * Maps an older video's player options and converts it by filling a temporary HTML code component
 * with the player element and converting that.
 */
#include "components/legacy/WebCompVideoDataV3.h"

#include "components/legacy/WebCompHTMLData.h"

#include <memory>

void WebCompVideoDataV3::copyFrom(const XmlMapping &other)
{
    // Options are copied only from another video of this type; other sources get the base copy.
    if (const auto *video = copyCommonFieldsFrom<WebCompVideoDataV3>(other))
        m_options = video->m_options;
    else
        XmlMapping::copyFrom(other);
}

void WebCompVideoDataV3::xmlSerializeFields(XmlMappingContext *ctx)
{
    xmlMap(ctx, QStringLiteral("html_data"), m_options);
}

XmlMapping *WebCompVideoDataV3::migrateComponent(double)
{
    auto html = std::make_unique<WebCompHTMLData>();
    html->copyBaseData(*this);
    html->setPage(page());
    html->htmlData().setActive(true);
    html->htmlData().setCode(m_options.playerHtml());
    return html->migrateComponent(2.5);
}
