/*
 * Maps an image's tooltip to XML and gives it out on one line, whatever way it came in.
 */
#include "components/legacy/LanguageDependantDataImage.h"

#include "components/legacy/OlderTextRepairs.h"

void LanguageDependantDataImage::xmlSerialize(XmlMappingContext *ctx)
{
    LanguageDependantData::xmlSerialize(ctx);
    xmlMap(ctx, QStringLiteral("toolip"), m_tooltip);
}

QString LanguageDependantDataImage::tooltip() const
{
    // Reading from XML fills m_tooltip without going through setTooltip, so line feeds can still
    // be present here.
    return onOneLine(m_tooltip);
}

void LanguageDependantDataImage::setTooltip(const QString &text)
{
    m_tooltip = onOneLine(text);
}

bool LanguageDependantDataImage::differsFrom(const LanguageDependantData &other) const
{
    const auto *image = dynamic_cast<const LanguageDependantDataImage *>(&other);
    // An item of another class counts as different; otherwise the stored text is compared with the
    // other's one-line form.
    return !image || m_tooltip != image->tooltip();
}
