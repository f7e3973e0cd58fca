/*
 * Maps the fields to named XML members for both directions. The constructor relies on the in-class
 * initialisers: the hover colour and underline copy the normal ones, so the normal fields must
 * stay declared first, and later changes to them do not reach the hover state.
 */
#include "project/TextSettings.h"

TextSettings::TextSettings() = default;

void TextSettings::xmlSerialize(XmlMappingContext *ctx)
{
    xmlMap(ctx, QStringLiteral("text_margin"), m_textMargin);
    xmlMap(ctx, QStringLiteral("orientation"), m_orientation);
    xmlMap(ctx, QStringLiteral("marquee"), m_marquee);
    xmlMap(ctx, QStringLiteral("marquee_speed"), m_marqueeSpeed);
    xmlMap(ctx, QStringLiteral("hide_scrollbar"), m_hideScrollbar);
    xmlMap(ctx, QStringLiteral("shadow"), m_shadow);
    xmlMap(ctx, QStringLiteral("normal_link_color"), m_normalLinkColor);
    xmlMap(ctx, QStringLiteral("normal_link_underlined"), m_normalLinkUnderlined);
    xmlMap(ctx, QStringLiteral("over_link_color"), m_overLinkColor);
    xmlMap(ctx, QStringLiteral("over_link_underlined"), m_overLinkUnderlined);
    xmlMap(ctx, QStringLiteral("head_tag_style"), m_headTagStyle);
}
