#include "components/legacy/LanguageDependantDataAdvButton.h"

namespace {

QString oneLine(QString text)
{
    return text.replace(QLatin1Char('\n'), QLatin1Char(' '));
}

} // namespace

void LanguageDependantDataAdvButton::xmlSerialize(XmlMappingContext *ctx)
{
    LanguageDependantData::xmlSerialize(ctx);
    xmlMap(ctx, QStringLiteral("toolip"), m_tooltip);
    xmlMap(ctx, QStringLiteral("label"), m_label);
}

void LanguageDependantDataAdvButton::setLabel(const QString &label)
{
    m_label = oneLine(label);
}

bool LanguageDependantDataAdvButton::differsFrom(const LanguageDependantData &other) const
{
    const auto *button = dynamic_cast<const LanguageDependantDataAdvButton *>(&other);
    return !button || m_tooltip != oneLine(button->m_tooltip)
           || m_label != oneLine(button->m_label);
}
