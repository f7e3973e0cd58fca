#pragma once

#include "core/xml/XmlMapping.h"
#include "widgets/TlvxColor.h"

#include <QString>

#include <array>

// The thirteen colours that the generated site draws its own interface with: the dialog box
// and its text, the theme colour classes, the buttons in their two states and the overlay behind
// pop-ups and the lightbox. Each may be fixed or follow the theme palette.
class WebUIColorSet : public XmlMapping
{
public:
    enum Role {
        Background,
        Color1,
        Color2,
        Color3,
        Text,
        Text2,
        ButtonText,
        ButtonBackground,
        ButtonBorder,
        ButtonTextOver,
        ButtonBackgroundOver,
        ButtonBorderOver,
        OverlayPopup,
        RoleCount
    };

    WebUIColorSet();

    // Every colour back to its fixed default; the overlay is half transparent.
    void setDefaults();

    TlvxColor &color(Role role) { return m_colors[role]; }
    const TlvxColor &color(Role role) const { return m_colors[role]; }
    // The colour as the site shows it, a theme colour resolved by the current palette.
    QColor resolved(Role role) const { return m_colors[role].toQColor(); }

    // The key the colour is stored under.
    static QString key(Role role);

    void xmlSerialize(XmlMappingContext *ctx) override;

private:
    std::array<TlvxColor, RoleCount> m_colors;
};
