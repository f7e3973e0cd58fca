#pragma once

#include "core/xml/XmlMapping.h"
#include "project/DropShadow.h"
#include "widgets/TlvxColor.h"

// The box-level presentation of a text component, stored as its member "data": inner margin,
// marquee, scroll bar, text shadow, link colours and underlining, and the heading level that
// the generated runs are wrapped in.
class TextSettings : public XmlMapping
{
public:
    TextSettings();

    TlvxColor normalLinkColor() const { return m_normalLinkColor; }
    void setNormalLinkColor(const TlvxColor &color) { m_normalLinkColor = color; }
    bool isNormalLinkUnderlined() const { return m_normalLinkUnderlined; }
    void setNormalLinkUnderlined(bool on) { m_normalLinkUnderlined = on; }
    TlvxColor overLinkColor() const { return m_overLinkColor; }
    void setOverLinkColor(const TlvxColor &color) { m_overLinkColor = color; }
    bool isOverLinkUnderlined() const { return m_overLinkUnderlined; }
    void setOverLinkUnderlined(bool on) { m_overLinkUnderlined = on; }
    int textMargin() const { return m_textMargin; }
    void setTextMargin(int pixels) { m_textMargin = pixels; }
    // 0 vertical, any other value horizontal.
    int orientation() const { return m_orientation; }
    void setOrientation(int orientation) { m_orientation = orientation; }
    bool isMarquee() const { return m_marquee; }
    void setMarquee(bool on) { m_marquee = on; }
    int marqueeSpeed() const { return m_marqueeSpeed; }
    void setMarqueeSpeed(int pixelsPerSecond) { m_marqueeSpeed = pixelsPerSecond; }
    bool isScrollbarHidden() const { return m_hideScrollbar; }
    void setScrollbarHidden(bool hidden) { m_hideScrollbar = hidden; }
    DropShadow shadow() const { return m_shadow; }
    void setShadow(const DropShadow &shadow) { m_shadow = shadow; }
    // 0 none, 1 to 6 the heading elements h1 to h6.
    int headTagStyle() const { return m_headTagStyle; }
    void setHeadTagStyle(int level) { m_headTagStyle = level; }

    // The fields themselves, for the inspector's bindings.
    TlvxColor &normalLinkColorField() { return m_normalLinkColor; }
    bool &normalLinkUnderlinedField() { return m_normalLinkUnderlined; }
    TlvxColor &overLinkColorField() { return m_overLinkColor; }
    bool &overLinkUnderlinedField() { return m_overLinkUnderlined; }
    int &textMarginField() { return m_textMargin; }
    int &orientationField() { return m_orientation; }
    bool &marqueeField() { return m_marquee; }
    int &marqueeSpeedField() { return m_marqueeSpeed; }
    bool &hideScrollbarField() { return m_hideScrollbar; }
    DropShadow &shadowField() { return m_shadow; }
    int &headTagStyleField() { return m_headTagStyle; }

    bool isVerticalMarquee() const { return m_marquee && m_orientation == 0; }
    bool isHorizontalMarquee() const { return m_marquee && m_orientation != 0; }

    void xmlSerialize(XmlMappingContext *ctx) override;

private:
    TlvxColor m_normalLinkColor{QColor(Qt::blue)};
    bool m_normalLinkUnderlined = true;
    // The hover state starts as a copy of the normal one.
    TlvxColor m_overLinkColor = m_normalLinkColor;
    bool m_overLinkUnderlined = m_normalLinkUnderlined;
    int m_textMargin = 0;
    int m_orientation = 0;
    bool m_marquee = false;
    int m_marqueeSpeed = 10;
    bool m_hideScrollbar = false;
    DropShadow m_shadow;
    int m_headTagStyle = 0;
};
