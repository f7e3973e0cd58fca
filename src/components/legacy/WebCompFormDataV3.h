#pragma once

#include "components/forms/FormV3FieldItem.h"
#include "components/legacy/WebCompFormData.h"

// The mail form of the older page format: the older contact form's settings with the current
// mail form's field records. Reading a page turns it into a current mail form with a script of
// its own.
class WebCompFormDataV3 : public WebCompFormData
{
public:
    QString className() const override { return QStringLiteral("WebCompFormDataV3"); }
    const char *languageDataClassName() const override { return "LanguageDependantDataFormV3"; }
    QString conversionClassName() const override { return QStringLiteral("TlvxDataForm"); }
    XmlMapping *migrateComponent(double formatVersion) override;

    QVector<FormV3FieldItem> &formV3Items() { return m_formItems.items; }

protected:
    void mapFormItems(XmlMappingContext *ctx) override;

private:
    XmlMappingVector<FormV3FieldItem> m_formItems;
};
