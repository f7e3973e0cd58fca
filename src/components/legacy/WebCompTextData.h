#pragma once

#include "project/TextSettings.h"
#include "project/WebCompData.h"

// The text component of the older page format: Qt rich-text HTML per language and the text box
// settings. Reading a page turns it into a current text component, its texts laid out at the
// width of the new text area and stored in the current markup.
class WebCompTextData : public WebCompData
{
public:
    QString className() const override { return QStringLiteral("WebCompTextData"); }
    const char *languageDataClassName() const override { return "LanguageDependantDataText"; }
    QString conversionClassName() const override { return QStringLiteral("TlvxDataRichText"); }
    XmlMapping *migrateComponent(double formatVersion) override;
    // With fromRichText, the texts come from the oldest rich-text component: unless a text is a
    // whole HTML document, its line breaks, colours and point sizes are rewritten first.
    XmlMapping *migrateComponent(double formatVersion, bool fromRichText);

    // Takes an oldest component's place: its base fields and page.
    void adoptOldest(const WebCompData &oldest);

    TextSettings &settings() { return m_settings; }

protected:
    void xmlSerializeFields(XmlMappingContext *ctx) override;

private:
    TextSettings m_settings;
};
