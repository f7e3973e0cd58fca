/*
 * Turns stored markup into searchable text; the blank after each run keeps words of neighbouring
 * runs and lines apart, since paragraph() adds no separator.
 */
#include "components/text/PlainTextConverter.h"

#include "core/util/HtmlUtil.h"

PlainTextConverter::PlainTextConverter(const QString &source)
    : RichTextConverterContext(source)
{}

void PlainTextConverter::run(QStringView text, QString &out)
{
    out += HtmlUtil::fromHtmlEntities(text.toString());
    out += QLatin1Char(' ');
}

void PlainTextConverter::paragraph(QStringView content, QString &out)
{
    out += content;
}

QString PlainTextConverter::emptyLines(int)
{
    return QString();
}
