#pragma once

#include "components/text/TextComponentBox.h"
#include "project/TextSettings.h"
#include "project/TlvxDataGeneric.h"

#include <QRect>

class TlvxLanguageDataRichText;

// The data of a text component: its geometry and background, the presentation of its text box,
// whether the generated site shows each language's text as a picture, and one text per
// language. Texts stored by earlier versions are upgraded to the current markup when read.
class TlvxDataRichText : public TlvxDataGeneric
{
public:
    TlvxDataRichText();

    QString className() const override { return QStringLiteral("TlvxDataRichText"); }
    void renewIdentity() override;
    void xmlSerializeData(XmlMappingContext *ctx) override;
    bool hasBackground() const override { return true; }
    // The text as HTML in two boxes, or, in a generated page of a component shown as a
    // picture, the picture of the context's language; empty without an item for it.
    QString componentHtml(HTMLElementTemplateContext *ctx) override;
    void writeIntoPage(PageHTMLGenerationContext *ctx, int z) override;

    TextSettings &settings() { return m_settings; }
    const TextSettings &settings() const { return m_settings; }
    bool isDisplayTextAsImage() const { return m_displayTextAsImage; }
    void setDisplayTextAsImage(bool on) { m_displayTextAsImage = on; }
    bool &displayTextAsImageField() { return m_displayTextAsImage; }

    // The item of the language; with create, a missing one is added.
    TlvxLanguageDataRichText *languageData(const QString &code, bool create);

    // Inside the border, the rounded corners and the text margin; right and bottom inclusive,
    // invalid when the insets consume the size.
    int cornerInset() const;
    int textInset() const;
    QRect textRect() const;

    // Makes every language's picture be drawn and published again.
    void markTextImagesModified();

    // Font sizes of earlier versions: points to pixels (toPixels) or pixels to points, rounded
    // to whole numbers.
    static double scaleFontSize(double value, bool toPixels);
    static QString scaleCssFontSizes(const QString &text, bool toPixels);
    static QString scaleAttributeFontSizes(const QString &text, bool toPixels);

private:
    // The item of the language as read, without converting items of another class: the writers
    // run on several threads and must not change the component.
    const TlvxLanguageDataRichText *itemFor(const QString &code) const;
    QString textHtml(HTMLElementTemplateContext *ctx, const TlvxLanguageDataRichText &item) const;
    QString pictureHtml(HTMLElementTemplateContext *ctx,
                        const TlvxLanguageDataRichText &item) const;
    // The CSS rules of the links of a text with links, for the class of its inner box.
    QString linkCss(const QString &className) const;
    TextComponentBox box() const;
    void upgradeTexts();

    TextSettings m_settings;
    bool m_displayTextAsImage = false;
};
