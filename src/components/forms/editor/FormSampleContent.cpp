#include "components/forms/editor/FormSampleContent.h"

#include "components/forms/FormFieldItem.h"
#include "components/forms/TlvxLanguageDataContactForm.h"

#include <QCoreApplication>
#include <QStringList>

const QList<int> &FormSampleContent::fieldTypes()
{
    static const QList<int> types{FormFieldItem::Text,  FormFieldItem::Text,
                                  FormFieldItem::Text,  FormFieldItem::List,
                                  FormFieldItem::Label, FormFieldItem::TextArea};
    return types;
}

void FormSampleContent::fillTexts(TlvxLanguageDataContactForm *texts, int count,
                                  const char *context)
{
    QStringList labels;
    QStringList values;
    for (int i = 1; i <= count; ++i) {
        labels.append(QCoreApplication::translate(context, "Sample field %1").arg(i));
        values.append(QString());
    }
    const QString item = QCoreApplication::translate(context, "Sample list val %1");
    if (values.size() > 3)
        values[3] = item.arg(1) + QLatin1Char(',') + item.arg(2);
    texts->setLabels(labels);
    texts->setValues(values);
}

QString FormSampleContent::mailTitle(const char *context)
{
    return QCoreApplication::translate(context, "Sample mail title");
}
