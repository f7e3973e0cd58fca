#pragma once

#include "core/xml/XmlMapping.h"
#include "project/ColorImageFill.h"
#include "project/ImageResourceReference.h"
#include "widgets/TlvxColor.h"

#include <QSize>

class PageHTMLGenerationContext;
class ResourceReferenceOperation;

// One visual state of a generated button (resting, under the mouse, on the page it links to):
// its fill, pictogram, border, relief and label colours, and which of them the state sets itself
// rather than taking from the resting state.
class ButtonStateProperties : public XmlMapping
{
public:
    ButtonStateProperties();

    ColorImageFill &background() { return m_bg; }
    const ColorImageFill &background() const { return m_bg; }
    ImageResourceReference &picto() { return m_picto; }
    const ImageResourceReference &picto() const { return m_picto; }
    TlvxColor &borderColor() { return m_borderColor; }
    const TlvxColor &borderColor() const { return m_borderColor; }
    TlvxColor &innerBorderColor() { return m_innerBorderColor; }
    const TlvxColor &innerBorderColor() const { return m_innerBorderColor; }
    TlvxColor &bg3dColor() { return m_bg3dColor; }
    const TlvxColor &bg3dColor() const { return m_bg3dColor; }
    TlvxColor &fontColor() { return m_fontColor; }
    const TlvxColor &fontColor() const { return m_fontColor; }
    bool chainColors() const { return m_chainColors; }
    bool &chainColorsField() { return m_chainColors; }
    void setChainColors(bool on) { m_chainColors = on; }
    bool fontShadow() const { return m_fontShadow; }
    void setFontShadow(bool on) { m_fontShadow = on; }
    bool fontUnderline() const { return m_fontUnderline; }
    bool &fontUnderlineField() { return m_fontUnderline; }
    void setFontUnderline(bool on) { m_fontUnderline = on; }
    int pictoPercentSize() const { return m_pictoPercentSize; }
    int &pictoPercentSizeField() { return m_pictoPercentSize; }
    void setPictoPercentSize(int percent) { m_pictoPercentSize = percent; }
    bool isPersonalizedBg() const { return m_personalizedBg; }
    bool &personalizedBgField() { return m_personalizedBg; }
    void setPersonalizedBg(bool on) { m_personalizedBg = on; }
    bool isPersonalizedPicto() const { return m_personalizedPicto; }
    bool &personalizedPictoField() { return m_personalizedPicto; }
    void setPersonalizedPicto(bool on) { m_personalizedPicto = on; }
    bool isPersonalizedText() const { return m_personalizedText; }
    bool &personalizedTextField() { return m_personalizedText; }
    void setPersonalizedText(bool on) { m_personalizedText = on; }

    // Recomputes border, inner border and relief colours from the base colour; aqua buttons
    // take a plain border, a translucent white inner line and a lighter gloss.
    void deriveColors(bool aqua);
    // Sizes the pictogram (its percentage of size) and the background image (size itself) for
    // publication.
    void setImagesSize(const QSize &size);
    // Queues the background image and the pictogram for the pass; true when both were taken.
    bool publishImages(PageHTMLGenerationContext *ctx);
    void collectResources(ResourceReferenceOperation *op);

    void xmlSerialize(XmlMappingContext *ctx) override;

private:
    ColorImageFill m_bg;
    ImageResourceReference m_picto;
    TlvxColor m_borderColor;
    TlvxColor m_innerBorderColor;
    bool m_chainColors = true;
    TlvxColor m_bg3dColor;
    TlvxColor m_fontColor;
    bool m_fontShadow = false;
    int m_pictoPercentSize = 60;
    bool m_fontUnderline = false;
    bool m_personalizedBg = true;
    bool m_personalizedPicto = true;
    bool m_personalizedText = true;
};
