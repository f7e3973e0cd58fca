#pragma once

#include "components/forms/FormFieldItem.h"
#include "components/legacy/OlderComponentConversion.h"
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
    // The field records under "form_items".
    virtual void mapFormItems(XmlMappingContext *ctx);
    // A new form of the current class with the geometry, background, field count, styles, mail
    // settings and buttons of this one and its labels per language; the field records are the
    // caller's. Null for another format version.
    template<typename Form> Form *convertInto(double formatVersion, const QString &languageClass)
    {
        using Conversion = OlderComponentConversion;
        auto *form = Conversion::create<Form>(
            *this, formatVersion, conversionClassName(),
            Conversion::RatioFromSize | Conversion::BorderCompensation | Conversion::Background);
        if (!form)
            return nullptr;
        form->setNbFormFields(m_nbFormFields);
        form->setFormEmail(m_formEmail);
        form->setFormEmailTitle(m_formEmailTitle);
        form->fieldTextStyle() = m_fieldTextStyle;
        form->fieldBgColor().setColor(m_fieldBgColor);
        form->fieldBorderColor().setColor(m_fieldBorderColor);
        form->buttonProperties() = m_formButtonProps;
        form->setHasResetField(m_hasResetField);
        Conversion::copyLanguageItems(*this, form, languageClass);
        return form;
    }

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
