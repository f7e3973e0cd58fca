#pragma once

#include "components/legacy/TextEffectData.h"
#include "project/WebCompData.h"

class RichTextData;

// A rich text of the oldest page format. Reading a page turns it into an older text whose
// markup is laid out from the stored rich text, which converts in turn into a current text.
class WebCompRichTextData : public WebCompData
{
public:
    QString className() const override { return QStringLiteral("WebCompRichTextData"); }
    const char *languageDataClassName() const override { return "LanguageDependantDataRichText"; }
    QString conversionClassName() const override { return QStringLiteral("WebCompTextData"); }
    // The base fields and texts go over; margin and text effect are left behind.
    XmlMapping *migrateComponent(double formatVersion) override;

    // Each "font-size:<n>px;" as the point size of n pixels, two significant digits, no
    // exponent. The text itself when it holds no pixel size.
    static QString convertFontSizes(const QString &text);
    // The language's markup as the older text stores it, links written out in their tags.
    static QString olderMarkup(const RichTextData &richText);

    int margin() const { return m_margin; }
    void setMargin(int pixels) { m_margin = pixels; }
    TextEffectData &textEffect() { return m_textEffect; }

protected:
    void xmlSerializeFields(XmlMappingContext *ctx) override;

private:
    int m_margin = 5;
    TextEffectData m_textEffect;
};
