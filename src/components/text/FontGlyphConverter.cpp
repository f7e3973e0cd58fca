/*
 * Passes the decoded text of each run to the glyph index and writes no output; without an index it
 * does nothing.
 */
#include "components/text/FontGlyphConverter.h"

#include "core/util/HtmlUtil.h"
#include "project/WebFontGlyphIndex.h"

#include <QUrl>

FontGlyphConverter::FontGlyphConverter(const QString &source, WebFontGlyphIndex *index)
    : RichTextConverterContext(source)
    , m_index(index)
{}

void FontGlyphConverter::run(QStringView text, QString &)
{
    if (!m_index)
        return;
    // The family is stored percent-encoded: "Open%20Sans" is looked up as "Open Sans".
    const QString family = QUrl::fromPercentEncoding(attribute(u"f").toUtf8());
    m_index->addText(HtmlUtil::fromHtmlEntities(text.toString()) + QLatin1Char('\n'), isOn(u"b"),
                     isOn(u"i"), family, attribute(u"tt"));
}
