#pragma once

#include "project/ImageResourceReference.h"
#include "project/TlvxLanguageDataGeneric.h"

class HTMLElementTemplateContext;
class PageHTMLGenerationContext;
class QImage;
class TlvxDataGeneric;
class TlvxDataRichText;

// One language's text of a text component: the stored text markup, the reference of the
// picture that is published in its place when the component shows its text as a picture, and
// that picture's tooltip.
class TlvxLanguageDataRichText : public TlvxLanguageDataGeneric
{
public:
    QString className() const override { return QStringLiteral("TlvxLanguageDataRichText"); }
    void xmlSerialize(XmlMappingContext *ctx) override;

    QString text() const { return m_text; }
    void setText(const QString &text) { m_text = text; }
    ImageResourceReference &imageReference() { return m_imgText; }
    const ImageResourceReference &imageReference() const { return m_imgText; }
    QString imageTooltip() const { return m_imgTextTooltip; }
    void setImageTooltip(const QString &tooltip) { m_imgTextTooltip = tooltip; }

    // The text as HTML for the context; hasLinks, when given, tells whether it holds a link.
    QString webHtml(const HTMLElementTemplateContext *ctx, const TlvxDataRichText *component,
                    bool *hasLinks) const;
    // "vq_" + unid + "_" + code + "_text.png" (no code part for the empty code); empty without
    // a component, or when the id or the code could not safely be part of a file name.
    QString imageFileName(const TlvxDataGeneric *component) const;
    // The bare words of the text.
    QString plainText() const;

    // Names the picture of a component shown as a picture, and shows the text and the picture
    // to the operation.
    void applyResourceOperation(ResourceReferenceOperation *op) override;

    // Draws the text, as the component lays it out, on a transparent image of the text
    // rectangle's size; false when that rectangle is empty.
    bool drawTextImage(const TlvxDataRichText *component, QImage *image) const;
    // Draws the picture and replaces the PNG file at path with it; false when nothing could be
    // drawn or the file could not be written.
    bool renderTextImage(const TlvxDataRichText *component, const QString &path) const;
    // Lists the picture in the generated site and draws it again when its reference changed
    // since the last publication; a picture that could not be written is reported as failed,
    // so that the next pass draws it again.
    bool generateTextImage(PageHTMLGenerationContext *ctx, const TlvxDataRichText *component) const;

protected:
    // Gives the picture reference the file name of the component's picture of this language.
    void nameTextImage(const TlvxDataGeneric *component);
    // The operation's glyph, search and link steps over the text.
    void applyTextOperation(ResourceReferenceOperation *op);

    QString m_text;
    ImageResourceReference m_imgText;

private:
    QString m_imgTextTooltip;
};
