#include "components/text/FontGlyphConverter.h"

#include "core/util/HtmlUtil.h"
#include "project/WebFontGlyphIndex.h"

#include <QUrl>

FontGlyphConverter::FontGlyphConverter(const QString &source, WebFontGlyphIndex *index)
    : RichTextConverterContext(source)
    , m_index(index)
{}

QString FontGlyphConverter::run(QStringView text)
{
    if (!m_index)
        return QString();
    const QString family = QUrl::fromPercentEncoding(attribute(QStringLiteral("f")).toUtf8());
    m_index->addText(HtmlUtil::fromHtmlEntities(text.toString()) + QLatin1Char('\n'),
                     isOn(QStringLiteral("b")), isOn(QStringLiteral("i")), family,
                     attribute(QStringLiteral("tt")));
    return QString();
}
