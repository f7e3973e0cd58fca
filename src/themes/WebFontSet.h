#pragma once

#include "core/xml/XmlMapping.h"

#include <QString>
#include <QStringList>

// A named choice of web-font families of one provider, as stored records carry it.
class WebFontSet : public XmlMapping
{
public:
    QString className() const override { return QStringLiteral("WebFontSet"); }
    QString fontProvider() const { return m_fontProvider; }
    void setFontProvider(const QString &provider) { m_fontProvider = provider; }
    QStringList families() const { return m_families; }
    void setFamilies(const QStringList &families) { m_families = families; }

    void xmlSerialize(XmlMappingContext *ctx) override;

private:
    QString m_fontProvider;
    QStringList m_families;
};
