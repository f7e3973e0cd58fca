#include "FormTestData.h"

#include "components/forms/TlvxDataContactForm.h"
#include "components/forms/TlvxLanguageDataContactForm.h"
#include "project/TlvxDataGeneric.h"
#include "project/WebPageData.h"

#include <QRegularExpression>

namespace FormTestData {

bool placeOnPage(TlvxDataGeneric &form, const QString &pageName, const QString &unid)
{
    WebPageData page(nullptr, pageName);
    form.setOwnerPage(&page);
    QString xml = form.toXmlString(QStringLiteral("form"), false);
    xml.replace(QRegularExpression(QStringLiteral("<unid val=\"[^\"]*\"/>")),
                QStringLiteral("<unid val=\"%1\"/>").arg(unid));
    return form.fromXmlString(xml, QStringLiteral("form")) && form.unid() == unid;
}

Form5Item item(const QString &type, const QList<QPair<QString, QString>> &vars)
{
    Form5Item result;
    result.setType(type);
    for (const auto &var : vars)
        result.addVar(var.first, var.second);
    return result;
}

void setContactFields(TlvxDataContactForm &form, const QString &language,
                      const QList<ContactField> &fields)
{
    QStringList labels;
    QStringList defaults;
    QStringList values;
    form.formItems().clear();
    for (const ContactField &field : fields) {
        FormFieldItem record;
        record.setType(field.type);
        record.setMandatory(field.mandatory);
        record.setMaxChar(field.maxChar);
        if (field.type == FormFieldItem::TextArea)
            record.setHeight(80);
        form.formItems().append(record);
        labels.append(field.label);
        defaults.append(field.defaultValue);
        values.append(field.values);
    }
    form.setNbFormFields(int(fields.size()));
    TlvxLanguageDataContactForm *texts = form.languageData(language);
    texts->setLabels(labels);
    texts->setDefaultValues(defaults);
    texts->setValues(values);
}

} // namespace FormTestData
