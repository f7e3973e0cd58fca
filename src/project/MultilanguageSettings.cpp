#include "project/MultilanguageSettings.h"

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
    // Two or three letters, then any parts of a separator and two to eight letters or digits,
    // and nothing after them. Walked by hand: a pattern was compiled in every process that
    // generated a site, and its end took a code with a line break after it.
    const auto isLetter = [](QChar unit) {
        return (unit >= u'a' && unit <= u'z') || (unit >= u'A' && unit <= u'Z');
    };
    const auto isDigit = [](QChar unit) {
        return unit >= u'0' && unit <= u'9';
    };
    qsizetype at = 0;
    while (at < code.size() && isLetter(code.at(at)))
        ++at;
    if (at < 2 || at > 3)
        return false;
    while (at < code.size()) {
        if (code.at(at) != u'_' && code.at(at) != u'-')
            return false;
        const qsizetype start = ++at;
        while (at < code.size() && (isLetter(code.at(at)) || isDigit(code.at(at))))
            ++at;
        if (at - start < 2 || at - start > 8)
            return false;
    }
    return true;
}
