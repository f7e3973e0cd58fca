#include "components/legacy/LanguageDependantDataImage.h"

namespace {

QString oneLine(QString text)
{
    return text.replace(QLatin1Char('\n'), QLatin1Char(' '));
}

} // namespace

void LanguageDependantDataImage::xmlSerialize(XmlMappingContext *ctx)
{
    LanguageDependantData::xmlSerialize(ctx);
    xmlMap(ctx, QStringLiteral("toolip"), m_tooltip);
}

QString LanguageDependantDataImage::tooltip() const
{
    return oneLine(m_tooltip);
}

void LanguageDependantDataImage::setTooltip(const QString &text)
{
    m_tooltip = oneLine(text);
}

bool LanguageDependantDataImage::differsFrom(const LanguageDependantData &other) const
{
    const auto *image = dynamic_cast<const LanguageDependantDataImage *>(&other);
    return !image || m_tooltip != image->tooltip();
}
