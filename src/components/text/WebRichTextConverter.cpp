#include "components/text/WebRichTextConverter.h"

#include "core/util/Util.h"
#include "project/HTMLElementTemplateContext.h"
#include "project/HyperLink.h"
#include "project/TextSettings.h"
#include "project/TextStyle.h"

WebRichTextConverter::WebRichTextConverter(const HTMLElementTemplateContext *context,
                                           const QString &source, const TextSettings *settings)
    : RichTextConverterContext(source)
    , m_context(context)
    , m_settings(settings)
{}

QString WebRichTextConverter::fontStyle(const QString &size, bool normalWeight) const
{
    bool bold = false;
    bool italic = false;
    const bool editor = m_context && m_context->isEditorRendering();
    const QString family
        = TextStyle::cssFontFamily(attribute(QStringLiteral("f")), &bold, &italic, editor);
    const QString variant = attribute(QStringLiteral("tt"));
    const int weight = numberFromDigits(variant);
    if (variant.contains(QLatin1String("italic")))
        italic = true;

    QString style = QLatin1String("font-family:") + family + QLatin1String(";font-size:") + size
                    + QLatin1String("px;");
    if (weight != 0)
        style += QStringLiteral("font-weight:%1;").arg(weight);
    else if (isOn(QStringLiteral("b")) || bold)
        style += QLatin1String("font-weight:bold;");
    else if (normalWeight)
        style += QLatin1String("font-weight:normal;");
    if (isOn(QStringLiteral("i")) || italic)
        style += QLatin1String("font-style:italic;");
    return style;
}

QString WebRichTextConverter::run(const QString &text)
{
    if (text.isEmpty())
        return QString();
    QString html = text;
    // Twice, so that every second blank of a longer run is kept as well.
    html.replace(QLatin1String("  "), QLatin1String("&nbsp; "));
    html.replace(QLatin1String("  "), QLatin1String("&nbsp; "));
    html = runTextToHtml(html);

    const QString link = linkString();
    QString style = fontStyle(QString::number(Util::roundHalfUp(sizeValue())), true);
    if (link.isEmpty()) {
        if (isOn(QStringLiteral("u")))
            style += QLatin1String("text-decoration:underline;");
        style += QLatin1String("color:") + colorValue() + QLatin1Char(';');
    }
    QString span = QLatin1String("<span style=\"") + style + QLatin1String("\" >") + html
                   + QLatin1String("</span>");
    const int level = m_settings ? m_settings->headTagStyle() : 0;
    if (level > 0)
        span = QStringLiteral("<h%1 style='margin:0px;display:inline;'>").arg(level) + span
               + QStringLiteral("</h%1>").arg(level);
    if (link.isEmpty())
        return span;

    m_hasLinks = true;
    HyperLink hyperLink;
    hyperLink.fromLinkString(link);
    return QLatin1String("<a style=\"\" ") + hyperLink.htmlHref(m_context) + QLatin1Char('>') + span
           + QLatin1String("</a>");
}

QString WebRichTextConverter::paragraph(const QString &content)
{
    return QLatin1String("<div align=\"") + alignmentValue() + QLatin1String("\">") + content
           + QLatin1String("</div>");
}

QString WebRichTextConverter::emptyLines(int count)
{
    const QString style = fontStyle(QString::number(sizeValue(), 'g', 6), false);
    return QLatin1String("<div style=\"") + style + QLatin1String("\">&nbsp;")
           + QStringLiteral("<br />").repeated(count) + QLatin1String("</div>");
}
