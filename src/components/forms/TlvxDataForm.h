#pragma once

#include "components/forms/FormTextStyles.h"
#include "components/forms/FormV3FieldItem.h"
#include "components/forms/FormV3PostFile.h"
#include "components/shared/ButtonGraphicProperties.h"
#include "core/xml/XmlMappingVector.h"
#include "project/TextStyle.h"
#include "project/TlvxDataGeneric.h"
#include "widgets/TlvxColor.h"

#include <QString>
#include <QStringList>

class TlvxLanguageDataForm;

// A mail form: a column of fields (labels, texts, e-mail addresses, lists, text areas) with
// their texts per language, a submit button that may follow a reset button, and the PHP script
// the form posts to, named after its page and id, that mails the fields to one address.
class TlvxDataForm : public TlvxDataGeneric, public FormTextStyles
{
public:
    TlvxDataForm();

    QString className() const override { return QStringLiteral("TlvxDataForm"); }
    void copyFrom(const XmlMapping &other) override;
    void copy(const WysiwygDataGeneric &other) override;
    // A new id, and with it a script of its own.
    void renewIdentity() override;
    void xmlSerializeData(XmlMappingContext *ctx) override;
    // The background and language items, the buttons' pictures, then the script.
    void applyResourceOperation(ResourceReferenceOperation *op) override;
    bool hasBackground() const override { return true; }
    QString componentHtml(HTMLElementTemplateContext *ctx) override;
    // Publishes the script and the buttons' pictures, then appends the markup when the page
    // collects output.
    void writeIntoPage(PageHTMLGenerationContext *ctx, int z) override;

    // The item of the language, created when missing.
    TlvxLanguageDataForm *languageData(const QString &code);
    // The stored item of the language, or null; never adds one.
    const TlvxLanguageDataForm *storedLanguageData(const QString &code) const;

    // "vq_form_post_" + page + "_" + id with every "." as "_", then ".php".
    QString phpFileName() const;
    // Gives the script record its name for this form; a record already named so is left alone.
    void refreshPhpFileName();
    // The name, then a new reference: the script is written again at the next publication.
    void updatePhpFile();
    // Same field count, the same labels in every one of the languages (each form holding texts
    // for it) and equal field records; default values, list entries and mail settings aside.
    bool hasSameFields(const TlvxDataForm *other, const QStringList &languages) const;
    bool hasFormEmail() const { return !m_formEmail.isEmpty(); }

    // The fields shown, mailed and written: the smaller of the field count and the records.
    int shownFieldCount() const;
    int nbFormFields() const { return m_nbFormFields; }
    void setNbFormFields(int count) { m_nbFormFields = count; }
    QVector<FormV3FieldItem> &formItems() { return m_formItems.items; }
    const QVector<FormV3FieldItem> &formItems() const { return m_formItems.items; }
    FormV3PostFile &postFile() { return m_phpFileFormPost; }
    const FormV3PostFile &postFile() const { return m_phpFileFormPost; }
    QString formEmailTitle() const { return m_formEmailTitle; }
    void setFormEmailTitle(const QString &title) { m_formEmailTitle = title; }
    QString &formEmailTitleField() { return m_formEmailTitle; }
    QString formEmail() const { return m_formEmail; }
    void setFormEmail(const QString &address) { m_formEmail = address; }
    QString &formEmailField() { return m_formEmail; }
    TextStyle &fieldTextStyle() { return m_fieldTextStyle; }
    const TextStyle &fieldTextStyle() const { return m_fieldTextStyle; }
    TlvxColor &fieldBgColor() { return m_fieldBgColor; }
    const TlvxColor &fieldBgColor() const { return m_fieldBgColor; }
    TlvxColor &fieldBorderColor() { return m_fieldBorderColor; }
    const TlvxColor &fieldBorderColor() const { return m_fieldBorderColor; }
    ButtonGraphicProperties &buttonProperties() { return m_formButtonProps; }
    const ButtonGraphicProperties &buttonProperties() const { return m_formButtonProps; }
    bool hasResetField() const { return m_hasResetField; }
    void setHasResetField(bool on) { m_hasResetField = on; }
    bool &hasResetFieldField() { return m_hasResetField; }

    const TextStyle &labelTextStyle() const override { return m_fieldTextStyle; }
    const TextStyle &buttonTextStyle() const override { return m_formButtonProps.textStyle(); }

private:
    int m_nbFormFields = 0;
    XmlMappingVector<FormV3FieldItem> m_formItems;
    FormV3PostFile m_phpFileFormPost;
    QString m_formEmailTitle;
    QString m_formEmail;
    TextStyle m_fieldTextStyle;
    TlvxColor m_fieldBgColor;
    TlvxColor m_fieldBorderColor;
    ButtonGraphicProperties m_formButtonProps;
    bool m_hasResetField = true;
};
