/*
 * Builds an HTML page from stored markup for a QTextDocument to show and edit, and sets that
 * document's link style and margin. The base class parses the markup and calls run() for each
 * piece of text, then paragraph() to wrap the finished line. documentToMarkup later reads the same
 * formats back, so family, size, variant and link have to survive both directions.
 * applyLinkStyleSheet has to come before loadMarkupIntoDocument, because a default style sheet
 * does not affect content already in the document.
 */
#include "components/text/QtRichTextConverter.h"

#include "core/util/Util.h"
#include "project/TextSettings.h"
#include "project/TextStyle.h"

#include <QTextDocument>
#include <QUrl>

namespace {

// Each markup line becomes its own paragraph, and without these zeros Qt's default paragraph
// margins would push the lines apart.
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
    // Three quarters of a point per pixel: a size of 14 gives "10.5", and an unreadable size gives
    // "0".
    return QString::number(sizeValue() * 3 * 0.25, 'g', 6);
}

void QtRichTextConverter::run(QStringView text, QString &out)
{
    // Two tags in a row, or a tag at the end of a line, make the base class pass an empty run.
    if (text.isEmpty())
        return;
    const QString decoded = TextStyle::parseFamilyName(attribute(u"f"));
    // An empty name would turn the run into the body's family at the next save.
    const QString family = TextStyle::familyForText(decoded);
    const QString variant = attribute(u"tt");
    // The digits of the variant win over the "b" flag: "600italic" gives 600, while a variant
    // without digits gives 0 and leaves the choice to "b".
    const int weight = numberFromDigits(variant);
    const QString link = attribute(u"lnk");

    QString style = QLatin1String("font-family:'") + TextStyle::cssSafeFamily(family)
                    + QLatin1String("';font-size:") + pointSize() + QLatin1String("pt;");
    if (weight != 0)
        style += QStringLiteral("font-weight:%1;").arg(weight);
    else if (isOn(u"b"))
        style += QLatin1String("font-weight:bold;");
    if (isOn(u"i"))
        style += QLatin1String("font-style:italic;");
    // A link gets neither colour nor underline here, as an inline style would override the rule
    // that applyLinkStyleSheet sets for links.
    if (link.isEmpty()) {
        if (isOn(u"u"))
            style += QLatin1String("text-decoration:underline;");
        style += QLatin1String("color:") + colorValue() + QLatin1Char(';');
    }
    const QString title = variant.isEmpty() ? QString()
                                            : QLatin1String("title=\"") + variant.toHtmlEscaped()
                                                  + QLatin1String("\" ");
    // Attribute values are escaped: Qt's HTML reader gives them back exactly.
    if (link.isEmpty())
        out += QLatin1String("<span style=\"") + style + QLatin1String("\" ") + title
               + QLatin1Char('>');
    else
        out += QLatin1String("<a style=\"") + style + QLatin1String("\" href=\"")
               + link.toHtmlEscaped() + QLatin1String("\" ") + title + QLatin1Char('>');
    appendRunTextHtml(text, out, false);
    out += link.isEmpty() ? QLatin1String("</span>") : QLatin1String("</a>");
}

void QtRichTextConverter::paragraph(QStringView content, QString &out)
{
    if (content.isEmpty())
        return;
    out += QLatin1String("<p style=\"") + paragraphMargins + QLatin1String("\" align='")
           + alignmentValue() + QLatin1String("'>");
    out += content;
    out += QLatin1String("</p>\n");
}

QString QtRichTextConverter::emptyLines(int count)
{
    // The base class calls this before it parses the next line with content, so family and size
    // are those left by the text before the gap.
    const QString family
        = TextStyle::cssSafeFamily(QUrl::fromPercentEncoding(attribute(u"f").toUtf8()));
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
    // Qt underlines links by itself, so only the case without underline needs a rule.
    if (!settings.isNormalLinkUnderlined())
        css += QLatin1String("text-decoration:none;");
    document->setDefaultStyleSheet(css + QLatin1String(" }"));
}

void setEditorDocumentMargin(QTextDocument *document)
{
    if (document)
        document->setDocumentMargin(2.0);
}
