#include "project/WebFontGlyphIndex.h"

#include "project/TextStyle.h"

namespace {

QString variantKey(bool bold, bool italic, const QString &variant)
{
    if (!variant.isEmpty())
        return variant;
    QString key;
    if (bold)
        key += QLatin1Char('b');
    if (italic)
        key += QLatin1Char('i');
    return key;
}

} // namespace

void WebFontGlyphIndex::addText(const QString &text, bool bold, bool italic, const QString &family,
                                const QString &variant)
{
    GlyphSet &glyphs = glyphSet(bold, italic, family.toLower(), variant);
    for (const QChar c : text) {
        if (c != QLatin1Char('\n'))
            glyphs.insert(c.unicode());
    }
}

void WebFontGlyphIndex::addStyledText(const QString &text, const TextStyle &style)
{
    addText(text, style.isBold(), style.isItalic(), style.family(), QString());
}

WebFontGlyphIndex::GlyphSet &
WebFontGlyphIndex::glyphSet(bool bold, bool italic, const QString &family, const QString &variant)
{
    return m_families[family][variantKey(bold, italic, variant)];
}

QList<WebFontUsage> WebFontGlyphIndex::usages() const
{
    QList<WebFontUsage> result;
    for (auto family = m_families.cbegin(); family != m_families.cend(); ++family) {
        for (auto variant = family->cbegin(); variant != family->cend(); ++variant) {
            QString glyphs;
            for (const char16_t c : variant.value())
                glyphs += QChar(c);
            const QString &key = variant.key();
            const WebFontUsage usage
                = key.size() > 2
                      ? WebFontUsage(family.key(), glyphs, false, false, key)
                      : WebFontUsage(family.key(), glyphs, key.contains(QLatin1Char('b')),
                                     key.contains(QLatin1Char('i')), QString());
            if (!usage.isEmpty())
                result.append(usage);
        }
    }
    return result;
}
