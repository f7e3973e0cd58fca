/*
 * Keeps the language code of an item and maps it to XML, and brings keyword texts into one common
 * form.
 */
#include "project/LanguageDependantData.h"

#include <QRegularExpression>
#include <QStringList>

void LanguageDependantData::setLang(const QString &code)
{
    m_lang = code.isEmpty() ? QString() : code;
}

bool LanguageDependantData::hasLang(const QString &code) const
{
    if (code.isEmpty())
        return m_lang.isEmpty();
    return m_lang == code;
}

void LanguageDependantData::xmlSerialize(XmlMappingContext *ctx)
{
    xmlMap(ctx, QStringLiteral("lang"), m_lang);
}

QString LanguageDependantData::normalizeKeywords(const QString &keywords)
{
    static const QRegularExpression separators(QStringLiteral("[;,]"));
    // "a; b,,c" splits into "a", " b" and "c", the empty part being dropped, and ends as "a, b,
    // c".
    QStringList parts = keywords.simplified().split(separators, Qt::SkipEmptyParts);
    for (QString &part : parts)
        part = part.trimmed();
    return parts.join(QStringLiteral(", "));
}
