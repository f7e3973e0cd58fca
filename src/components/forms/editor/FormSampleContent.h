#pragma once

#include <QList>
#include <QString>

class TlvxLanguageDataContactForm;

// What a new mail form shows before the user edits it; both form components start from it.
namespace FormSampleContent {

// The six sample fields' types: three texts, a list, a label and a text area.
const QList<int> &fieldTypes();
// Labels "Sample field 1" … "Sample field <count>" and empty values, the fourth field (the list)
// holding two sample items, and the sample mail title; texts translated in context into the
// language of the site's page (visitors read them, and the site's owner reads the mail), not the
// interface's.
void fillTexts(TlvxLanguageDataContactForm *texts, int count, const char *context,
               const QString &language);
QString mailTitle(const char *context, const QString &language);

} // namespace FormSampleContent
