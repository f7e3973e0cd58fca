/*
 * Stores the field labels as one joined string and splits it again on reading.
 */
#include "components/legacy/LanguageDependantDataForm.h"

#include "core/xml/XmlMappingContext.h"

namespace {

const QChar separator = QLatin1Char(';');

} // namespace

void LanguageDependantDataForm::xmlSerialize(XmlMappingContext *ctx)
{
    LanguageDependantData::xmlSerialize(ctx);
    QString joined = m_labels.join(separator);
    // The labels change only when xmlMap succeeds while reading. "a;;b" gives three labels, the
    // middle one empty; an empty string gives one empty label, not an empty list.
    if (xmlMap(ctx, QStringLiteral("labels"), joined) && ctx->isReading())
        m_labels = joined.split(separator, Qt::KeepEmptyParts);
}

void LanguageDependantDataForm::setLabels(const QStringList &labels)
{
    m_labels = labels;
    for (QString &label : m_labels)
        label.remove(QLatin1Char('\n'));
}
