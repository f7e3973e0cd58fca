/*
 * Ties each role to its storage key and default colour through one table indexed by the role's
 * number, which the constructor, the key lookup and the XML mapping share.
 */
#include "themes/WebUIColorSet.h"

namespace {

// A new role needs its row at the same position; a row left out would leave null strings at the
// end, not a compile error.
struct ColorSetEntry
{
    const char *key;
    const char *defaultColor;
};

// In storing order, which is the order of the roles.
constexpr std::array<ColorSetEntry, WebUIColorSet::RoleCount> colorSetEntries = {{
    {"color_bg", "#ffffff"},
    {"color_1", "#e8e8e8"},
    {"color_2", "#b1b2b4"},
    {"color_3", "#000000"},
    {"color_text", "#000000"},
    {"color_text2", "#db007d"},
    {"color_button_text", "#ffffff"},
    {"color_button_background_1", "#6d6e70"},
    {"color_button_border", "#5c5c5e"},
    {"color_button_text_over", "#ffffff"},
    {"color_button_background_1_over", "#b1b3b4"},
    {"color_button_border_over", "#5c5c5e"},
    {"color_overlay_popup", "#000000"},
}};

} // namespace

WebUIColorSet::WebUIColorSet()
{
    setDefaults();
}

void WebUIColorSet::setDefaults()
{
    for (int role = 0; role < RoleCount; ++role)
        m_colors[role] = TlvxColor(QColor(QLatin1String(colorSetEntries[role].defaultColor)));
    // Has to follow the loop, which assigns the overlay a fresh opaque black.
    m_colors[OverlayPopup].setAlphaF(0.5);
}

QString WebUIColorSet::key(Role role)
{
    return QLatin1String(colorSetEntries[role].key);
}

void WebUIColorSet::xmlSerialize(XmlMappingContext *ctx)
{
    for (int role = 0; role < RoleCount; ++role)
        xmlMap(ctx, key(Role(role)), m_colors[role]);
}
