#pragma once

#include "components/forms/FormFieldItem.h"
#include "components/shared/ButtonGraphicProperties.h"
#include "core/xml/XmlMappingVector.h"
#include "project/MultilangResourceReference.h"
#include "project/TextStyle.h"
#include "project/WebCompData.h"

#include <QColor>

// The contact form of the older page format: its fields, styles, e-mail settings and buttons.
// Reading a page turns it into a current contact form.
class WebCompFormData : public WebCompData
{
public:
    WebCompFormData();

    QString className() const override { return QStringLiteral("WebCompFormData"); }
    const char *languageDataClassName() const override { return "LanguageDependantDataForm"; }
    QString conversionClassName() const override { return QStringLiteral("TlvxDataContactForm"); }
    XmlMapping *migrateComponent(double formatVersion) override;
    void applyResourceOperation(ResourceReferenceOperation *op) override;

    QVector<FormFieldItem> &formItems() { return m_formItems.items; }
    QColor fieldBgColor() const { return m_fieldBgColor; }
    QColor fieldBorderColor() const { return m_fieldBorderColor; }
    bool hasResetField() const { return m_hasResetField; }

protected:
    void xmlSerializeFields(XmlMappingContext *ctx) override;

private:
    int m_nbFormFields = 0;
    XmlMappingVector<FormFieldItem> m_formItems;
    MultilangResourceReference m_fileFormPost;
    TextStyle m_fieldTextStyle;
    TextStyle m_fieldEditTextStyle;
    QColor m_fieldBgColor{100, 100, 100, 150};
    QColor m_fieldBorderColor{100, 100, 100, 255};
    QString m_formEmailTitle;
    QString m_formEmail;
    ButtonGraphicProperties m_formButtonProps;
    bool m_hasResetField = true;
};
