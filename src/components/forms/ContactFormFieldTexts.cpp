#include "components/forms/ContactFormFieldTexts.h"

#include "components/forms/TlvxLanguageDataContactForm.h"
#include "core/util/HtmlUtil.h"

namespace {

QStringList asMarkup(QStringList entries)
{
    for (QString &entry : entries)
        // Trimmed first: a line feed or no-break space at an end would survive as an entity.
        entry = HtmlUtil::toHtmlEntities(entry.trimmed());
    return entries;
}

} // namespace

ContactFormFieldTexts::ContactFormFieldTexts(const QString &elementId,
                                             const TlvxLanguageDataContactForm *texts)
    : elementId(elementId)
{
    if (!texts)
        return;
    labels = asMarkup(texts->labels());
    default_vals = asMarkup(texts->defaultValues());
    vals = asMarkup(texts->values());
}
