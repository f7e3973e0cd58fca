#pragma once

#include "components/text/RichTextConverterContext.h"

class WebFontGlyphIndex;

// Records every character of a stored text, with the family, weight, style and variant of its
// run, in the glyph index from which the site's web-font subsets are made.
class FontGlyphConverter : public RichTextConverterContext
{
public:
    // The index stays owned by the caller.
    FontGlyphConverter(const QString &source, WebFontGlyphIndex *index);

protected:
    void run(QStringView text, QString &out) override;

private:
    WebFontGlyphIndex *m_index;
};
