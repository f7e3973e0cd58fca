#pragma once

#include "components/shared/ButtonStateProperties.h"
#include "core/xml/XmlMapping.h"
#include "project/DropShadow.h"
#include "project/HyperLink.h"
#include "project/TextStyle.h"
#include "project/WebFontUsageList.h"

#include <QColor>
#include <QSize>

class ColorImageFill;
class HTMLElementTemplateContext;
class PageHTMLGenerationContext;
class ResourceReferenceOperation;

// How a generated web button looks: corner rounding, label style and margin, drop shadow, one of
// three drawing styles, the link it opens and its resting, mouse-over and active states. Buttons,
// search boxes and forms keep one under a key of their own.
class ButtonGraphicProperties : public XmlMapping
{
public:
    enum ButtonStyle { UniformStyle = 0, GradientStyle = 1, AquaStyle = 2 };
    // When a button shows its active look: on the page (and language) it links to, or only when
    // its link names no anchor of that page either.
    enum ActiveRule { ActiveOnLinkedPage, ActiveOnLinkedPageWithoutAnchor };

    ButtonGraphicProperties();

    TextStyle &textStyle() { return m_textStyle; }
    const TextStyle &textStyle() const { return m_textStyle; }
    DropShadow &shadow() { return m_shadow; }
    const DropShadow &shadow() const { return m_shadow; }
    int textMargin() const { return m_textMargin; }
    int &textMarginField() { return m_textMargin; }
    void setTextMargin(int percent) { m_textMargin = percent; }
    int corner() const { return m_corner; }
    int &cornerField() { return m_corner; }
    void setCorner(int percent) { m_corner = percent; }
    int buttonStyle() const { return m_buttonStyle; }
    int &buttonStyleField() { return m_buttonStyle; }
    void setButtonStyle(int style) { m_buttonStyle = style; }
    bool isButtonStyle1() const { return m_buttonStyle == GradientStyle; }
    bool isButtonStyle2() const { return m_buttonStyle == AquaStyle; }
    ButtonStateProperties &stateNormal() { return m_stateNormal; }
    const ButtonStateProperties &stateNormal() const { return m_stateNormal; }
    ButtonStateProperties &stateOver() { return m_stateOver; }
    const ButtonStateProperties &stateOver() const { return m_stateOver; }
    ButtonStateProperties &stateActive() { return m_stateActive; }
    const ButtonStateProperties &stateActive() const { return m_stateActive; }
    HyperLink &link() { return m_link; }
    const HyperLink &link() const { return m_link; }
    bool isEnabledOver() const { return m_enabledOver; }
    bool &enabledOverField() { return m_enabledOver; }
    void setEnabledOver(bool on) { m_enabledOver = on; }
    bool isEnabledActive() const { return m_enabledActive; }
    bool &enabledActiveField() { return m_enabledActive; }
    void setEnabledActive(bool on) { m_enabledActive = on; }
    WebFontUsageList &fontUsage() { return m_fontUsage; }
    const WebFontUsageList &fontUsage() const { return m_fontUsage; }

    // The fill and the three border and relief colours of the state that applies: a state that
    // does not set its own background takes the resting state's.
    void backgroundForState(bool over, bool active, ColorImageFill &fill, QColor &border,
                            QColor &innerBorder, QColor &color3d) const;
    // The pictogram of the state that applies and its size in percent; nothing (found false)
    // when that state sets no pictogram of its own.
    void pictoForState(bool over, bool active, ImageResourceReference &picto, int &percentSize,
                       bool *found = nullptr) const;
    // The label style with the colour, underline and shadow of the state that applies.
    void textStyleForState(bool over, bool active, TextStyle &style, bool &fontShadow) const;

    // Whether the active look applies for the context: enabled_active set and the link leading
    // to the page being written, as the rule asks.
    bool isActiveLook(const HTMLElementTemplateContext *ctx, ActiveRule rule) const;
    bool isActiveLook(const PageHTMLGenerationContext *ctx, ActiveRule rule) const;

    void setImagesSize(const QSize &size);
    // Queues the pictures of the states the page shows (decided by the rule of the writer that
    // shows them); true when every one was taken.
    bool generateImages(PageHTMLGenerationContext *ctx, ActiveRule rule = ActiveOnLinkedPage);
    bool collectResources(ResourceReferenceOperation *op);

    void xmlSerialize(XmlMappingContext *ctx) override;

private:
    TextStyle m_textStyle;
    DropShadow m_shadow;
    int m_textMargin = 0;
    int m_corner = 30;
    int m_buttonStyle = UniformStyle;
    ButtonStateProperties m_stateNormal;
    ButtonStateProperties m_stateOver;
    ButtonStateProperties m_stateActive;
    HyperLink m_link;
    bool m_enabledOver = true;
    bool m_enabledActive = false;
    WebFontUsageList m_fontUsage;
};
