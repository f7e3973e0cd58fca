/*
 * Writes a text's markup as HTML for a page or the editor: a run becomes a styled span, inside a
 * heading element when the settings ask for one and inside a link when the run has one, and a
 * paragraph becomes a div with its alignment. The run styles are worked out from the current
 * attributes and kept until the style revision changes. Whether the text holds a link is known
 * after the conversion.
 */
#include "components/text/WebRichTextConverter.h"

#include "core/util/HtmlUtil.h"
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
    const QString family = TextStyle::cssFontFamily(attribute(u"f"), &bold, &italic, editor);
    const QString &variant = attribute(u"tt");
    const int weight = variant.isEmpty() ? 0 : numberFromDigits(variant);
    if (variant.contains(QLatin1String("italic")))
        italic = true;

    QString style;
    style.reserve(family.size() + size.size() + 80);
    style += QLatin1String("font-family:");
    style += family;
    style += QLatin1String(";font-size:");
    style += size;
    style += QLatin1String("px;");
    // A numeric weight from tt wins over b and over the bold reported for the font family: with a
    // weight of 300 and b on, the text gets 300.
    if (weight != 0) {
        style += QLatin1String("font-weight:");
        HtmlUtil::appendNumber(style, weight);
        style += QLatin1Char(';');
    } else if (isOn(u"b") || bold) {
        style += QLatin1String("font-weight:bold;");
    } else if (normalWeight) {
        // Stated outright because browsers show heading elements in bold by default, which the
        // run's span would inherit.
        style += QLatin1String("font-weight:normal;");
    }
    if (isOn(u"i") || italic)
        style += QLatin1String("font-style:italic;");
    return style;
}

void WebRichTextConverter::updateRunStyles()
{
    // Zero is never a revision once a text is read: the first run always works its styles out.
    if (m_revision == styleRevision())
        return;
    m_revision = styleRevision();
    // The style for links leaves out color and underline: set on the span inside the link, they
    // would show over the link rules that TlvxDataRichText::linkCss writes.
    m_linkRunStyle = fontStyle(QString::number(Util::roundHalfUp(sizeValue())), true);
    m_runStyle.resize(0);
    m_runStyle.reserve(m_linkRunStyle.size() + 48);
    m_runStyle += m_linkRunStyle;
    if (isOn(u"u"))
        m_runStyle += QLatin1String("text-decoration:underline;");
    m_runStyle += QLatin1String("color:");
    m_runStyle += colorValue();
    m_runStyle += QLatin1Char(';');
}

void WebRichTextConverter::run(QStringView text, QString &out)
{
    if (text.isEmpty())
        return;
    updateRunStyles();
    const QString link = linkString();
    const QString &style = link.isEmpty() ? m_runStyle : m_linkRunStyle;
    const int level = m_settings ? m_settings->headTagStyle() : 0;

    if (!link.isEmpty()) {
        m_hasLinks = true;
        HyperLink hyperLink;
        hyperLink.fromLinkString(link);
        out += QLatin1String("<a style=\"\" ");
        out += hyperLink.htmlHref(m_context);
        out += QLatin1Char('>');
    }
    // Each run has a heading element of its own, so inline display is needed to keep the runs of a
    // line side by side. The elements are closed below in reverse order.
    if (level > 0) {
        out += QLatin1String("<h");
        HtmlUtil::appendNumber(out, level);
        out += QLatin1String(" style='margin:0px;display:inline;'>");
    }
    out += QLatin1String("<span style=\"");
    out += style;
    out += QLatin1String("\" >");
    appendRunTextHtml(text, out, true);
    out += QLatin1String("</span>");
    if (level > 0) {
        out += QLatin1String("</h");
        HtmlUtil::appendNumber(out, level);
        out += QLatin1Char('>');
    }
    if (!link.isEmpty())
        out += QLatin1String("</a>");
}

void WebRichTextConverter::paragraph(QStringView content, QString &out)
{
    out += QLatin1String("<div align=\"");
    out += alignmentValue();
    out += QLatin1String("\">");
    // Goes in unescaped, so it has to be HTML already, as run writes it.
    out += content;
    out += QLatin1String("</div>");
}

QString WebRichTextConverter::emptyLines(int count)
{
    // The size is not rounded here: 13.5 stays 13.5 pixels, where a run gets 14. For a count of 2,
    // the space is followed by two line breaks.
    const QString style = fontStyle(QString::number(sizeValue(), 'g', 6), false);
    return QLatin1String("<div style=\"") + style + QLatin1String("\">&nbsp;")
           + QStringLiteral("<br />").repeated(count) + QLatin1String("</div>");
}
