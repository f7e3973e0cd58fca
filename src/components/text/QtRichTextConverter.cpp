#include "components/text/QtRichTextConverter.h"

#include "core/util/Util.h"
#include "project/TextSettings.h"
#include "project/TextStyle.h"

#include <QTextDocument>
#include <QUrl>

namespace {

const QString paragraphMargins = QStringLiteral(
    "margin-top:0px; margin-bottom:0px; margin-left:0px; margin-right:0px; -qt-block-indent:0; "
    "text-indent:0px;");

} // namespace

QtRichTextConverter::QtRichTextConverter(const QString &source)
    : RichTextConverterContext(source)
{}

QString QtRichTextConverter::header()
{
    return QStringLiteral("<!DOCTYPE HTML PUBLIC \"-//W3C//DTD XHTML 1.0 Transitional//EN\" "
                          "\"http://www.w3.org/TR/xhtml1/DTD/xhtml1-transitional.dtd\">\n"
                          "<html><head><meta name=\"qrichtext\" content=\"1\" />\n"
                          "</head>\n"
                          "<body style=\"font-family:'Arial'; font-size:13pt;font-weight:400; "
                          "font-style:normal;\">\n");
}

QString QtRichTextConverter::footer()
{
    return QStringLiteral("</body></html>");
}

QString QtRichTextConverter::pointSize() const
{
    return QString::number(sizeValue() * 3 * 0.25, 'g', 6);
}

QString QtRichTextConverter::run(QStringView text)
{
    if (text.isEmpty())
        return QString();
    const QString decoded = TextStyle::parseFamilyName(attribute(QStringLiteral("f")));
    QString family = TextStyle::installedFamily(decoded);
    // A family the machine lacks keeps its name: the font system substitutes a face for it, and
    // an empty name would turn the run into the body's family at the next save.
    if (family.isEmpty())
        family = decoded;
    const QString variant = attribute(QStringLiteral("tt"));
    const int weight = numberFromDigits(variant);
    const QString link = attribute(QStringLiteral("lnk"));

    QString style = QLatin1String("font-family:'") + TextStyle::cssSafeFamily(family)
                    + QLatin1String("';font-size:") + pointSize() + QLatin1String("pt;");
    if (weight != 0)
        style += QStringLiteral("font-weight:%1;").arg(weight);
    else if (isOn(QStringLiteral("b")))
        style += QLatin1String("font-weight:bold;");
    if (isOn(QStringLiteral("i")))
        style += QLatin1String("font-style:italic;");
    if (link.isEmpty()) {
        if (isOn(QStringLiteral("u")))
            style += QLatin1String("text-decoration:underline;");
        style += QLatin1String("color:") + colorValue() + QLatin1Char(';');
    }
    const QString title = variant.isEmpty() ? QString()
                                            : QLatin1String("title=\"") + variant.toHtmlEscaped()
                                                  + QLatin1String("\" ");
    // Attribute values are escaped: Qt's HTML reader gives them back exactly.
    QString html;
    appendRunTextHtml(text, html, false);
    if (link.isEmpty())
        return QLatin1String("<span style=\"") + style + QLatin1String("\" ") + title
               + QLatin1Char('>') + html + QLatin1String("</span>");
    return QLatin1String("<a style=\"") + style + QLatin1String("\" href=\"") + link.toHtmlEscaped()
           + QLatin1String("\" ") + title + QLatin1Char('>') + html + QLatin1String("</a>");
}

QString QtRichTextConverter::paragraph(const QString &content)
{
    if (content.isEmpty())
        return QString();
    return QLatin1String("<p style=\"") + paragraphMargins + QLatin1String("\" align='")
           + alignmentValue() + QLatin1String("'>") + content + QLatin1String("</p>\n");
}

QString QtRichTextConverter::emptyLines(int count)
{
    const QString family = TextStyle::cssSafeFamily(
        QUrl::fromPercentEncoding(attribute(QStringLiteral("f")).toUtf8()));
    const QString line = QLatin1String("<p style=\"-qt-paragraph-type:empty; ") + paragraphMargins
                         + QLatin1String("font-family:'") + family + QLatin1String("';font-size:")
                         + pointSize() + QLatin1String("pt;\" ></p>\n");
    return line.repeated(count);
}

void loadMarkupIntoDocument(QTextDocument *document, const QString &markup)
{
    QtRichTextConverter converter(markup);
    converter.convert();
    document->blockSignals(true);
    document->setHtml(converter.result());
    document->blockSignals(false);
}

void applyLinkStyleSheet(const TextSettings &settings, QTextDocument *document)
{
    if (!document)
        return;
    QString css = QLatin1String("a {color:#")
                  + Util::colorToHex(settings.normalLinkColor().toQColor()) + QLatin1Char(';');
    if (!settings.isNormalLinkUnderlined())
        css += QLatin1String("text-decoration:none;");
    document->setDefaultStyleSheet(css + QLatin1String(" }"));
}

void setEditorDocumentMargin(QTextDocument *document)
{
    if (document)
        document->setDocumentMargin(2.0);
}
