/*
 * Sets the starting look of a menu and maps it to and from XML. The constructor fills in the
 * styles and gradients, while plain numbers and border colours start from the values in the class.
 * The same xmlSerialize() serves reading and writing, with one extra step on reading for the older
 * form of the orientation.
 */
#include "components/menu/DynMenuDesign.h"

#include "core/xml/XmlMappingContext.h"

namespace {

// QColor ignores the alpha part of a QRgb, so 0x383838 gives an opaque dark grey although its top
// byte is zero.
TlvxColor fixedColor(QRgb rgb)
{
    return TlvxColor(QColor(rgb));
}

} // namespace

DynMenuDesign::DynMenuDesign()
{
    TextStyle &root = m_rootStyle.textStyle();
    root.setFamily(QStringLiteral("Arial"));
    root.setSize(12);
    root.setBold(true);
    root.setColor(fixedColor(0xffffff));
    root.setBackgroundColor(fixedColor(0x383838));
    DynMenuTextStyle &rootOver = m_rootStyle.overStyle();
    rootOver.setEnabled(true);
    rootOver.setTextColor(fixedColor(0xffffff));
    rootOver.setBackgroundColor(fixedColor(0x272828));

    TextStyle &sub = m_submenuStyle.textStyle();
    sub.setFamily(QStringLiteral("Arial"));
    sub.setSize(11);
    sub.setBold(false);
    sub.setColor(fixedColor(0xffffff));
    // An invalid colour stands for no background of its own, unlike the top-level items, which get
    // a grey one.
    sub.setBackgroundColor(TlvxColor(QColor()));
    sub.setAlignment(1);
    DynMenuTextStyle &subOver = m_submenuStyle.overStyle();
    subOver.setEnabled(true);
    subOver.setTextColor(fixedColor(0xffffff));
    subOver.setBackgroundColor(fixedColor(0x5a5a5a));

    // Both points share x = 0, so the colour changes from top to bottom, from the lighter grey to
    // the darker.
    m_gradientBgMainMenu.setPoints(QPointF(0, 0), QPointF(0, 99));
    m_gradientBgMainMenu.col1() = fixedColor(0x5c5c5c);
    m_gradientBgMainMenu.col2() = fixedColor(0x383838);
    m_gradientBgMainMenu.setHasGradient(true);
    m_gradientBgSubMenu.col1() = fixedColor(0x383838);
    m_gradientBgSubMenu.setHasGradient(false);
}

void DynMenuDesign::xmlSerialize(XmlMappingContext *ctx)
{
    xmlMap(ctx, QStringLiteral("root_style"), m_rootStyle);
    xmlMap(ctx, QStringLiteral("submenu_style"), m_submenuStyle);
    xmlMap(ctx, QStringLiteral("color_separator"), m_colorSeparator);
    if (ctx->isReading()) {
        // Designs saved before the orientation became a number hold a boolean.
        QString former;
        xmlMap(ctx, QStringLiteral("orientation"), former);
        // "1" and "true" give Vertical; any other text, such as "0" or "false", gives Horizontal.
        // With no former value the orientation is left alone.
        if (!former.isEmpty())
            m_menuOrientation = former == QLatin1String("1") || former == QLatin1String("true")
                                    ? Vertical
                                    : Horizontal;
    }
    // Mapped after the former value so that a stored number has the last word. Writing uses this
    // name only, so a design saved again no longer carries the boolean.
    xmlMap(ctx, QStringLiteral("menu_orientation"), m_menuOrientation);
    xmlMap(ctx, QStringLiteral("height_rootmenu"), m_heightRootMenu);
    xmlMap(ctx, QStringLiteral("height_submenu"), m_heightSubMenu);
    xmlMap(ctx, QStringLiteral("gradient_bg_main_menu"), m_gradientBgMainMenu);
    xmlMap(ctx, QStringLiteral("main_menu_border_color"), m_mainMenuBorderColor);
    xmlMap(ctx, QStringLiteral("main_menu_corner_size"), m_mainMenuCornerSize);
    xmlMap(ctx, QStringLiteral("gradient_bg_sub_menu"), m_gradientBgSubMenu);
    xmlMap(ctx, QStringLiteral("sub_menu_border_color"), m_subMenuBorderColor);
    xmlMap(ctx, QStringLiteral("sub_menu_corner_size"), m_subMenuCornerSize);
    xmlMap(ctx, QStringLiteral("sub_menu_has_shadow"), m_subMenuHasShadow);
}
