/*
 * Gathers the distinct characters shown per font family and style, then turns them into usages.
 * addText lower-cases the family and fills the set that glyphSet finds or creates; usages walks
 * the nested maps and decodes each style key back into flags or a variant.
 */
#include "project/WebFontGlyphIndex.h"

#include "project/TextStyle.h"

#include <vector>

namespace {

// A named variant wins over the flags; without one the key is "", "b", "i" or "bi".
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
    for (const char32_t c : text.toUcs4()) {
        if (c != U'\n')
            glyphs.insert(c);
    }
}

void WebFontGlyphIndex::addStyledText(const QString &text, const TextStyle &style)
{
    addText(text, style.isBold(), style.isItalic(), style.family(), QString());
}

// Creates a missing set, and takes the family as given: a caller other than addText must pass it
// in lower case to reach the same set.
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
            const std::vector<char32_t> points(variant.value().cbegin(), variant.value().cend());
            const QString glyphs = QString::fromUcs4(points.data(), qsizetype(points.size()));
            const QString &key = variant.key();
            // Keys made from flags have at most two characters, so a longer one, such as
            // "700italic", is passed on as a variant with both flags false.
            const WebFontUsage usage
                = key.size() > 2
                      ? WebFontUsage(family.key(), glyphs, false, false, key)
                      : WebFontUsage(family.key(), glyphs, key.contains(QLatin1Char('b')),
                                     key.contains(QLatin1Char('i')), QString());
            // Drops sets that were created but never received a character.
            if (!usage.isEmpty())
                result.append(usage);
        }
    }
    return result;
}
