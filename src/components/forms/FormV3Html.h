#pragma once

#include <QString>

class FormV3FieldItem;
class HTMLElementTemplateContext;
class TlvxDataForm;
class TlvxLanguageDataForm;

// Writes a mail form as one absolutely positioned box: the form element that the site's form
// script reads ("vq-form", the script's url, each field's checks in "param[...]"), a row per
// field posted as "field0", "field1"..., then the reset and submit buttons centred below the rows.
// In the editor's rendering every row carries its field number. Reads the form only.
class FormV3Html
{
public:
    FormV3Html(const TlvxDataForm &form, HTMLElementTemplateContext *ctx);

    QString html() const;

    // The space between the form's edge and its rows: corner size plus border, at least 5.
    static int margin(const TlvxDataForm &form);

private:
    QString rowHtml(int index, const FormV3FieldItem &field, int top) const;
    QString fieldContent(int index, const FormV3FieldItem &field) const;
    QString labelBox(const FormV3FieldItem &field, const QString &label) const;
    QString listHtml(int index, const FormV3FieldItem &field, int labelWidth, int inputWidth) const;
    QString badgeHtml(int index, int top) const;
    QString buttonsHtml(int top) const;
    QString entry(int which, int index) const;

    const TlvxDataForm &m_form;
    HTMLElementTemplateContext *m_ctx;
    const TlvxLanguageDataForm *m_texts;
    int m_margin;
    int m_width;
    int m_height;
    int m_rowWidth;
    QString m_fieldStyle;
    QString m_textAlign;
};
