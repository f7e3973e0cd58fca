#include "project/MultilanguageSettings.h"

#include <QRegularExpression>

#include "core/xml/XmlMappingContext.h"

QStringList MultilanguageSettings::languages() const
{
    return QStringList(m_languages.items.cbegin(), m_languages.items.cend());
}

QString MultilanguageSettings::firstLanguage() const
{
    if (!m_supportMultilanguage || m_languages.items.isEmpty())
        return QString();
    return m_languages.items.first();
}

void MultilanguageSettings::setLanguages(const QStringList &codes)
{
    m_languages.items.clear();
    for (const QString &code : codes) {
        if (!code.isEmpty() && !m_languages.items.contains(code))
            m_languages.items.append(code);
    }
}

void MultilanguageSettings::xmlSerialize(XmlMappingContext *ctx)
{
    xmlMap(ctx, QStringLiteral("support_multilanguage"), m_supportMultilanguage);
    xmlMap(ctx, QStringLiteral("languages"), m_languages);
    if (ctx->isReading())
        m_languages.items.removeAll(QString());
}

bool MultilanguageSettings::isSafeLanguageCode(const QString &code)
{
    static const QRegularExpression pattern(
        QStringLiteral("^[A-Za-z]{2,3}([_-][A-Za-z0-9]{2,8})*$"));
    return pattern.match(code).hasMatch();
}
