#pragma once

#include "project/WebFontUsage.h"

#include <QList>
#include <QMap>
#include <QString>

#include <set>

class TextStyle;

// The characters a page shows in each font family and style, gathered while the page is saved.
class WebFontGlyphIndex
{
public:
    // Code points, so that a character outside the basic plane stays one character.
    using GlyphSet = std::set<char32_t>;

    // Records every character of the text but the line feed.
    void addText(const QString &text, bool bold, bool italic, const QString &family,
                 const QString &variant);
    // addText with the style's bold, italic and family and no variant.
    void addStyledText(const QString &text, const TextStyle &style);
    GlyphSet &glyphSet(bool bold, bool italic, const QString &family, const QString &variant);
    // One usage per family and style, families and styles in ascending order.
    QList<WebFontUsage> usages() const;

private:
    QMap<QString, QMap<QString, GlyphSet>> m_families;
};
