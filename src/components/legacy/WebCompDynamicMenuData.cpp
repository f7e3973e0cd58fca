/*
 * Stores, copies and converts an older menu made of a node tree and a design. Both parts pass
 * through one XML element, and migrateComponent then puts them, together with the language items,
 * into a newly made current menu.
 */
#include "components/legacy/WebCompDynamicMenuData.h"

#include "components/legacy/OlderComponentConversion.h"
#include "components/menu/TlvxDataDynMenu.h"
#include "core/xml/XmlMappingContext.h"

void WebCompDynamicMenuData::copyFrom(const XmlMapping &other)
{
    // A null result means that other gave no menu to take the tree and design from, so the copy
    // falls back to the generic XmlMapping one.
    if (const auto *menu = copyCommonFieldsFrom<WebCompDynamicMenuData>(other)) {
        m_menuTree = menu->m_menuTree;
        m_design = menu->m_design;
    } else {
        XmlMapping::copyFrom(other);
    }
}

// The gradient's first colour is replaced by an invalid QColor only while reading, so writing a
// menu leaves its background untouched.
void WebCompDynamicMenuData::xmlSerializeFields(XmlMappingContext *ctx)
{
    // Tree and design read their own keys of the same element.
    xmlMap(ctx, QStringLiteral("menu_data"), m_menuTree);
    // The older format kept no valid first colour in a menu's background gradient.
    if (ctx->isReading())
        background()->gradient().col1().setColor(QColor());
    xmlMap(ctx, QStringLiteral("menu_data"), m_design);
}

void WebCompDynamicMenuData::applyResourceOperation(ResourceReferenceOperation *op)
{
    WebCompData::applyResourceOperation(op);
    m_menuTree.applyResourceOperation(op);
}

XmlMapping *WebCompDynamicMenuData::migrateComponent(double formatVersion)
{
    using Conversion = OlderComponentConversion;
    auto *menu = Conversion::create<TlvxDataDynMenu>(
        *this, formatVersion, conversionClassName(),
        Conversion::RatioFromSize | Conversion::BorderCompensation | Conversion::Background);
    if (!menu)
        return nullptr;
    // Tree and design are assigned by value into the new menu, so this older one keeps its own and
    // stays usable after the conversion.
    menu->menuTree() = m_menuTree;
    menu->design() = m_design;
    Conversion::copyLanguageItems(*this, menu, QStringLiteral("TlvxLanguageDataDynMenu"));
    return menu;
}
