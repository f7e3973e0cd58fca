#include "components/text/PlainTextConverter.h"

#include "core/util/HtmlUtil.h"

PlainTextConverter::PlainTextConverter(const QString &source)
    : RichTextConverterContext(source)
{}

QString PlainTextConverter::run(QStringView text)
{
    return HtmlUtil::fromHtmlEntities(text.toString()) + QLatin1Char(' ');
}

QString PlainTextConverter::paragraph(const QString &content)
{
    return content;
}

QString PlainTextConverter::emptyLines(int)
{
    return QString();
}
