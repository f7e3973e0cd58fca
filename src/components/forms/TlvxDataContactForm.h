#pragma once

#include "components/forms/ContactFormPostScript.h"
#include "components/forms/FormFieldItem.h"
#include "components/forms/FormTextStyles.h"
#include "components/shared/ButtonGraphicProperties.h"
#include "core/xml/XmlMappingVector.h"
#include "project/TextStyle.h"
#include "project/TlvxDataGeneric.h"
#include "widgets/TlvxColor.h"

#include <QFont>
#include <QSize>
#include <QString>
#include <QStringList>

class ContactFormFieldTexts;
class TlvxLanguageDataContactForm;

// A contact form: a fixed list of fields (labels, texts, e-mail addresses, lists, text areas,
// check boxes) with their texts per language, a validate button that may follow a reset button,
// and the mail settings of the PHP script that the form posts to, named after its page and id.
class TlvxDataContactForm : public TlvxDataGeneric, public FormTextStyles
{
public:
    TlvxDataContactForm();

    QString className() const override { return QStringLiteral("TlvxDataContactForm"); }
    void copyFrom(const XmlMapping &other) override;
    void copy(const WysiwygDataGeneric &other) override;
    // A new id, and with it a script of its own.
    void renewIdentity() override;
    void xmlSerializeData(XmlMappingContext *ctx) override;
    // The background and language items, the buttons' pictures and link, then the script.
    void applyResourceOperation(ResourceReferenceOperation *op) override;
    bool hasBackground() const override { return true; }
    QString componentHtml(HTMLElementTemplateContext *ctx) override;
    // Publishes the script and the buttons' pictures, then appends the markup when the page
    // collects output.
    void writeIntoPage(PageHTMLGenerationContext *ctx, int z) override;

    // The item of the language, created when missing.
    TlvxLanguageDataContactForm *languageData(const QString &code);
    // The stored item of the language, or null; never adds one (generation reads forms that
    // the editor may show at the same time).
    const TlvxLanguageDataContactForm *storedLanguageData(const QString &code) const;

    // "vq_form_post_" + page + "_" + id with every "." as "_", then ".php".
    QString phpFileName() const;
    // Gives the script record its name for this form; a record already named so is left alone.
    void updateFileName();
    // The name, then a new reference: the script is written again at the next publication.
    void updateDefinitionFile();
    // Same field count, labels in each of the languages and field settings; default values,
    // list values and mail settings are not compared.
    bool hasSameFields(const TlvxDataContactForm *other, const QStringList &languages) const;

    static QString validateButtonText(const QString &language);
    static QString resetButtonText(const QString &language);
    // The name field index is posted under: "field_<index>_<html id>" with "-" as "_".
    static QString fieldName(int index, const QString &htmlId);
    QFont buttonFont() const;
    const TextStyle &labelTextStyle() const override { return m_fieldTextStyle; }
    const TextStyle &buttonTextStyle() const override { return m_formButtonProps.textStyle(); }

    // The fields shown, mailed and written: the smaller of the field count and the records.
    int shownFieldCount() const;
    // The height the fields and the button row take in the page, border included, with the
    // labels of the language that needs the most room.
    int contentHeight() const;
    int nbFormFields() const { return m_nbFormFields; }
    void setNbFormFields(int count) { m_nbFormFields = count; }
    QVector<FormFieldItem> &formItems() { return m_formItems.items; }
    const QVector<FormFieldItem> &formItems() const { return m_formItems.items; }
    ContactFormPostScript &postScript() { return m_phpFileFormPost; }
    const ContactFormPostScript &postScript() const { return m_phpFileFormPost; }
    TextStyle &fieldTextStyle() { return m_fieldTextStyle; }
    const TextStyle &fieldTextStyle() const { return m_fieldTextStyle; }
    TlvxColor &fieldBgColor() { return m_fieldBgColor; }
    const TlvxColor &fieldBgColor() const { return m_fieldBgColor; }
    TlvxColor &fieldBorderColor() { return m_fieldBorderColor; }
    const TlvxColor &fieldBorderColor() const { return m_fieldBorderColor; }
    QString formEmailTitle() const { return m_formEmailTitle; }
    void setFormEmailTitle(const QString &title) { m_formEmailTitle = title; }
    QString &formEmailTitleField() { return m_formEmailTitle; }
    QString formEmail() const { return m_formEmail; }
    void setFormEmail(const QString &address) { m_formEmail = address; }
    QString &formEmailField() { return m_formEmail; }
    ButtonGraphicProperties &buttonProperties() { return m_formButtonProps; }
    const ButtonGraphicProperties &buttonProperties() const { return m_formButtonProps; }
    bool hasResetField() const { return m_hasResetField; }
    void setHasResetField(bool on) { m_hasResetField = on; }
    bool &hasResetFieldField() { return m_hasResetField; }
    bool replyToUserEmail() const { return m_replyToUserEmail; }
    void setReplyToUserEmail(bool on) { m_replyToUserEmail = on; }
    bool &replyToUserEmailField() { return m_replyToUserEmail; }
    int buttonsAlignment() const { return m_buttonsAlignment; }
    void setButtonsAlignment(int alignment) { m_buttonsAlignment = alignment; }
    int &buttonsAlignmentField() { return m_buttonsAlignment; }

private:
    QString formStyle(HTMLElementTemplateContext *ctx) const;
    QString fieldHtml(HTMLElementTemplateContext *ctx, const FormFieldItem &field,
                      const ContactFormFieldTexts &texts) const;
    QString buttonsHtml(HTMLElementTemplateContext *ctx) const;
    QString fieldTextStyle(HTMLElementTemplateContext *ctx, const FormFieldItem &field,
                           const ContactFormFieldTexts &texts, bool control) const;
    QString fieldPartHtml(HTMLElementTemplateContext *ctx, const FormFieldItem &field,
                          const ContactFormFieldTexts &texts, const QString &content,
                          bool control) const;
    QString labelHtml(HTMLElementTemplateContext *ctx, const FormFieldItem &field,
                      const ContactFormFieldTexts &texts) const;
    QString fieldBoxStyle(const FormFieldItem &field, const ContactFormFieldTexts &texts) const;
    int fieldBoxHeight(const FormFieldItem &field, const ContactFormFieldTexts &texts) const;
    QString inputStyle(const FormFieldItem &field) const;
    QString textInputHtml(const FormFieldItem &field, const ContactFormFieldTexts &texts) const;
    QString textAreaHtml(HTMLElementTemplateContext *ctx, const FormFieldItem &field,
                         const ContactFormFieldTexts &texts) const;
    QString listHtml(HTMLElementTemplateContext *ctx, const FormFieldItem &field,
                     const ContactFormFieldTexts &texts) const;
    QString checkBoxesHtml(HTMLElementTemplateContext *ctx, const FormFieldItem &field,
                           const ContactFormFieldTexts &texts) const;
    QString fieldNumberHtml(const ContactFormFieldTexts &texts) const;

    int m_nbFormFields = 0;
    XmlMappingVector<FormFieldItem> m_formItems;
    ContactFormPostScript m_phpFileFormPost;
    TextStyle m_fieldTextStyle;
    TlvxColor m_fieldBgColor;
    TlvxColor m_fieldBorderColor;
    QString m_formEmailTitle;
    QString m_formEmail;
    ButtonGraphicProperties m_formButtonProps;
    bool m_hasResetField = true;
    bool m_replyToUserEmail = false;
    int m_buttonsAlignment = 1;
};
