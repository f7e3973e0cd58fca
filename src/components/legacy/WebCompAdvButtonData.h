#pragma once

#include "components/shared/ButtonGraphicProperties.h"
#include "project/WebCompData.h"

// The graphic button of the older page format: its whole look and link. Reading a page turns it
// into a current button.
class WebCompAdvButtonData : public WebCompData
{
public:
    QString className() const override { return QStringLiteral("WebCompAdvButtonData"); }
    const char *languageDataClassName() const override { return "LanguageDependantDataAdvButton"; }
    QString conversionClassName() const override { return QStringLiteral("TlvxDataButton"); }
    XmlMapping *migrateComponent(double formatVersion) override;
    void applyResourceOperation(ResourceReferenceOperation *op) override;

    // Takes an oldest component's place: its base fields and page.
    void adoptOldest(const WebCompData &oldest);

    ButtonGraphicProperties &graphicProps() { return m_graphicProps; }

protected:
    void xmlSerializeFields(XmlMappingContext *ctx) override;

private:
    ButtonGraphicProperties m_graphicProps;
};
