/*
 * Builds the starting content of a mail form, where the field types and the texts are separate
 * lists matched by index.
 */
#include "components/forms/editor/FormSampleContent.h"

#include "components/forms/FormFieldItem.h"
#include "components/forms/TlvxLanguageDataContactForm.h"

#include "core/language/LanguageManager.h"

#include <QStringList>

// The order matters: the list type stands at index 3, the entry to which fillTexts gives sample
// items.
const QList<int> &FormSampleContent::fieldTypes()
{
    static const QList<int> types{FormFieldItem::Text,  FormFieldItem::Text,
                                  FormFieldItem::Text,  FormFieldItem::List,
                                  FormFieldItem::Label, FormFieldItem::TextArea};
    return types;
}

void FormSampleContent::fillTexts(TlvxLanguageDataContactForm *texts, int count,
                                  const char *context, const QString &language)
{
    QStringList labels;
    QStringList values;
    for (int i = 1; i <= count; ++i) {
        labels.append(LanguageManager::translateTo(context, "Sample field %1", language).arg(i));
        values.append(QString());
    }
    // Still holds its %1 marker, so that it can be filled twice below.
    const QString item = LanguageManager::translateTo(context, "Sample list val %1", language);
    // With three fields or fewer there is no entry 3 to write. The comma joins both items,
    // untranslated "Sample list val 1,Sample list val 2", into one field's value, since ";"
    // separates the fields' entries in stored text lists.
    if (values.size() > 3)
        values[3] = item.arg(1) + QLatin1Char(',') + item.arg(2);
    texts->setLabels(labels);
    texts->setValues(values);
}

QString FormSampleContent::mailTitle(const char *context, const QString &language)
{
    return LanguageManager::translateTo(context, "Sample mail title", language);
}
