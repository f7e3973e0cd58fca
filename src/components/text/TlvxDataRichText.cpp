/*
 * Reads and writes a text component and turns it into page HTML. Once reading has filled in
 * background, settings and size, the stored texts are brought to the current markup, so the
 * writers meet one form. For a page, the item of the context's language is looked up without
 * changing the component; its text goes into two nested boxes, or a picture element takes its
 * place in a generated page. Both forms take their measures from the same text rectangle, the one
 * the PNG is drawn at.
 */
#include "components/text/TlvxDataRichText.h"

#include "components/text/TextComponentBox.h"
#include "components/text/TlvxLanguageDataRichText.h"
#include "core/util/HtmlUtil.h"
#include "core/util/Util.h"
#include "project/HTMLElementTemplateContext.h"
#include "project/PageHTMLGenerationContext.h"

#include <QRegularExpression>

namespace {

const QString richTextItemClass = QStringLiteral("TlvxLanguageDataRichText");
// Replaces each match's size (capture 1, less a unit of unitLength characters) by its scaled
// value with two decimals between prefix and suffix.
QString scaleSizes(const QString &text, const QRegularExpression &pattern, int unitLength,
                   const QString &prefix, const QString &suffix, bool toPixels)
{
    // Text between matches is copied unchanged. With a unit length of 2 and toPixels false,
    // "font-size:12pt;" captures "12pt", is cut to "12", scaled to 9 and written as
    // "font-size:9.00pt;".
    QString result;
    qsizetype last = 0;
    QRegularExpressionMatchIterator it = pattern.globalMatch(text);
    while (it.hasNext()) {
        const QRegularExpressionMatch match = it.next();
        result += QStringView(text).mid(last, match.capturedStart() - last);
        const QString size = match.captured(1).chopped(unitLength);
        const double scaled = TlvxDataRichText::scaleFontSize(size.toDouble(), toPixels);
        result += prefix + QString::number(scaled, 'f', 2) + suffix;
        last = match.capturedEnd();
    }
    result += QStringView(text).mid(last);
    return result;
}

} // namespace

TlvxDataRichText::TlvxDataRichText()
{
    setSize(QSize(100, 100));
}

void TlvxDataRichText::renewIdentity()
{
    TlvxDataGeneric::renewIdentity();
    // The picture file names carry the id.
    markTextImagesModified();
}

void TlvxDataRichText::xmlSerializeData(XmlMappingContext *ctx)
{
    TlvxDataGeneric::xmlSerializeData(ctx);
    xmlMap(ctx, QStringLiteral("data"), m_settings);
    xmlMap(ctx, QStringLiteral("display_text_as_image"), m_displayTextAsImage);
    // Has to follow the base class and the settings: the upgrade lays old texts out in a box made
    // of background, size and text margin, and would find other line breaks with values not read
    // yet. Writing leaves the texts alone.
    if (ctx->isReading())
        upgradeTexts();
}

TlvxLanguageDataRichText *TlvxDataRichText::languageData(const QString &code, bool create)
{
    return dynamic_cast<TlvxLanguageDataRichText *>(
        getLanguageData(code, create, richTextItemClass));
}

const TlvxLanguageDataRichText *TlvxDataRichText::itemFor(const QString &code) const
{
    for (const ComponentLanguageData *item : languageDataList().items()) {
        // The first item matching the language decides: if it is of another class, the cast gives
        // null and no later item is tried.
        if (item->matchesLanguage(code))
            return dynamic_cast<const TlvxLanguageDataRichText *>(item);
    }
    return nullptr;
}

TextComponentBox TlvxDataRichText::box() const
{
    return TextComponentBox(background(), m_settings, geometry().size());
}

int TlvxDataRichText::cornerInset() const
{
    return box().cornerInset();
}

int TlvxDataRichText::textInset() const
{
    return box().textInset();
}

QRect TlvxDataRichText::textRect() const
{
    return box().textRect();
}

void TlvxDataRichText::markTextImagesModified()
{
    for (const QString &code : getLanguages()) {
        if (TlvxLanguageDataRichText *item = languageData(code, false)) {
            // The sync modification ends up as the v parameter of the picture's address in
            // pictureHtml, so a new value makes browsers fetch the redrawn file instead of a
            // cached one.
            item->imageReference().setModified(true);
            item->imageReference().updateSyncModification();
        }
    }
}

QString TlvxDataRichText::componentHtml(HTMLElementTemplateContext *ctx)
{
    // Each language's page shows its own text only: no item, nothing.
    const TlvxLanguageDataRichText *item = ctx ? itemFor(ctx->language()) : nullptr;
    if (!item)
        return QString();
    // The editor shows the live text even for a component shown as a picture, so inside textHtml
    // m_displayTextAsImage can be true only while the editor renders.
    if (m_displayTextAsImage && !ctx->isEditorRendering())
        return pictureHtml(ctx, *item);
    return textHtml(ctx, *item);
}

void TlvxDataRichText::writeIntoPage(PageHTMLGenerationContext *ctx, int z)
{
    TlvxDataGeneric::writeIntoPage(ctx, z);
    const TlvxLanguageDataRichText *item = ctx ? itemFor(ctx->language()) : nullptr;
    if (!item)
        return;
    // Comes before the output check, so a pass with output disabled still handles the picture. The
    // result is not used: a failed drawing does not hold back the HTML.
    if (m_displayTextAsImage)
        item->generateTextImage(ctx, this);
    if (ctx->isOutputEnabled())
        appendComponentHtml(ctx, z);
}

QString TlvxDataRichText::linkCss(const QString &className) const
{
    const auto decoration = [](bool underlined) {
        return underlined ? QLatin1String("underline") : QLatin1String("none");
    };
    const QString normal = Util::colorToHex(m_settings.normalLinkColor().toQColor());
    const QLatin1String normalDecoration = decoration(m_settings.isNormalLinkUnderlined());
    QString css;
    css.reserve(3 * className.size() + 200);
    // Link and visited get the same look. The hover rule below has the same specificity, so it
    // must stay after these two or they would override it.
    for (const char *state : {" A:link{", " A:visited{"}) {
        css += QLatin1Char('.');
        css += className;
        css += QLatin1String(state);
        css += QLatin1String("color:#");
        css += normal;
        css += QLatin1String(";text-decoration:");
        css += normalDecoration;
        css += QLatin1String(";outline: none;}\n");
    }
    css += QLatin1Char('.');
    css += className;
    css += QLatin1String(" A:hover {color:#");
    css += Util::colorToHex(m_settings.overLinkColor().toQColor());
    css += QLatin1String(";text-decoration:");
    css += decoration(m_settings.isOverLinkUnderlined());
    css += QLatin1String(";}\n");
    return css;
}

QString TlvxDataRichText::textHtml(HTMLElementTemplateContext *ctx,
                                   const TlvxLanguageDataRichText &item) const
{
    bool hasLinks = false;
    const QString text = item.webHtml(ctx, this, &hasLinks);
    const bool editor = ctx->isEditorRendering();
    const QRect rect = textRect();
    const int border = background().borderSize();
    // Right and bottom are inclusive. A size of 100 with an inset of 7 gives a rectangle from 7 to
    // 92, so 84 here, where pictureHtml gets 86.
    const int width = rect.right() - rect.left() - 1;
    const int height = rect.bottom() - rect.top() - 1;
    // The unid in the class name confines the link rules to this component, as other texts on the
    // page can have link colors of their own.
    const QString className = QLatin1String("vqCSStext") + unid();
    const bool withLinkCss = hasLinks && !m_displayTextAsImage;
    // Pages hold many texts: the page is written in one piece rather than in parts joined up.
    QString html;
    html.reserve(text.size() + 1024);
    if (withLinkCss) {
        QString css = linkCss(className);
        if (editor) {
            html += QLatin1String("<style type=\"text/css\">\n<!--\n");
            html += css;
            html += QLatin1String("\n-->\n</style>\n");
        } else {
            css += QLatin1Char('\n');
            ctx->addCss(css);
        }
    }

    const int z = geometry().z();
    const QSize size = geometry().size();
    html += QLatin1String("<div style=\"");
    html += positionSizeStyle(ctx, z);
    html += backgroundStyle(ctx);
    html += QLatin1String("overflow:hidden;\" class=\"vq-comp vq-text ");
    if (m_settings.isMarquee()) {
        html += QLatin1String("vq-textmarquee param_marquee[orientation(");
        HtmlUtil::appendNumber(html, m_settings.orientation());
        html += QLatin1String(") speed(");
        HtmlUtil::appendNumber(html, m_settings.marqueeSpeed());
        html += QLatin1String(")] ");
    }
    background().gradient().appendGradientParamClass(html, size, border,
                                                     background().borderColor().toQColor());
    html += QLatin1String(" \" >");

    html += QLatin1String("<div style=\"position:absolute;z-index:10;line-height:1.2;margin:2px;"
                          "top:");
    // An absolutely positioned box is placed from the inner edge of its parent's border, while the
    // rectangle counts from the outer edge. With border 2, corner inset 2 and margin 3 the
    // rectangle starts at 7 and the box at 5.
    HtmlUtil::appendNumber(html, rect.top() - border);
    html += QLatin1String("px;left:");
    HtmlUtil::appendNumber(html, rect.left() - border);
    html += QLatin1String("px;");
    // A text that stands still gets both measures. A marquee of orientation 1 gets its height, any
    // other marquee its width, which leaves the other dimension to the text, apart from the fixed
    // width in the editor.
    if (!m_settings.isMarquee()) {
        html += QLatin1String("width:");
        HtmlUtil::appendNumber(html, width);
        html += QLatin1String("px;height:");
        HtmlUtil::appendNumber(html, height);
        html += QLatin1String("px;");
    } else if (m_settings.orientation() == 1) {
        // A line running sideways must not wrap; the editor shows it unwrapped as well.
        if (editor)
            html += QLatin1String("width:20000px;");
        html += QLatin1String("height:");
        HtmlUtil::appendNumber(html, height);
        html += QLatin1String("px;");
    } else {
        html += QLatin1String("width:");
        HtmlUtil::appendNumber(html, width);
        html += QLatin1String("px;");
    }
    if (!m_displayTextAsImage)
        html += m_settings.shadow().toCss(true);
    if (m_settings.orientation() == 0)
        html += QLatin1String("word-wrap:break-word;");
    // A marquee hides what runs over its box. A still text scrolls vertically unless its scrollbar
    // is hidden or it stands for a picture, which cannot scroll.
    if (m_settings.isMarquee())
        html += QLatin1String("overflow:hidden;");
    else if (!m_settings.isScrollbarHidden() && !m_displayTextAsImage)
        html += QLatin1String("overflow-y:auto;overflow-x:hidden;");
    html += QLatin1String("\" ");
    if (hasLinks) {
        html += QLatin1String("class=\"");
        html += className;
        html += QLatin1Char('"');
    }
    html += QLatin1Char('>');
    // When the insets use up the size, as with a size of 10 and an inset of 5, the rectangle runs
    // from 5 to 4 and is invalid: both boxes are still written, but without text.
    if (rect.isValid())
        html += text;
    html += QLatin1String("</div></div>");
    return html;
}

QString TlvxDataRichText::pictureHtml(HTMLElementTemplateContext *ctx,
                                      const TlvxLanguageDataRichText &item) const
{
    const QRect rect = textRect();
    const int border = background().borderSize();
    const QString tooltip = HtmlUtil::toHtmlText(item.imageTooltip());
    // Adding 1 to the difference of the inclusive edges gives the size drawTextImage draws at, so
    // the picture is shown unscaled.
    const QString pictureStyle
        = QStringLiteral("position:absolute;z-index:10;")
          + QStringLiteral("top: %1px; left: %2px; width: %3px; height: %4px;")
                .arg(rect.top() - border)
                .arg(rect.left() - border)
                .arg(rect.right() - rect.left() + 1)
                .arg(rect.bottom() - rect.top() + 1);
    // The id is read from the page file and stands in a single-quoted attribute.
    const QString version = HtmlUtil::toHtmlEntities(item.imageReference().syncModification())
                                .replace(QLatin1Char('\''), QLatin1String("&#39;"));
    return QStringLiteral("<div class=\"vq-comp\" style=\"")
           + positionSizeStyle(ctx, geometry().z()) + backgroundStyle(ctx)
           + QStringLiteral("\" ><img src='") + item.imageFileName(this) + QStringLiteral("?v=")
           + version + QStringLiteral("' style=\"border:0px;") + pictureStyle
           + QStringLiteral("\" title=\"") + tooltip + QStringLiteral("\" alt=\"") + tooltip
           + QStringLiteral("\" /></div>");
}

double TlvxDataRichText::scaleFontSize(double value, bool toPixels)
{
    // value is a double, so the division keeps its fraction until the rounding: 10 points give
    // 13.33 and then 13 pixels, 11 pixels give 8.25 and then 8 points.
    return Util::roundHalfUp(toPixels ? value * 4 / 3 : value * 3 * 0.25);
}

QString TlvxDataRichText::scaleCssFontSizes(const QString &text, bool toPixels)
{
    static const QRegularExpression pattern(QStringLiteral("font-size:(\\d+?\\.*?\\d*?pt);"));
    return scaleSizes(text, pattern, 2, QStringLiteral("font-size:"), QStringLiteral("pt;"),
                      toPixels);
}

QString TlvxDataRichText::scaleAttributeFontSizes(const QString &text, bool toPixels)
{
    // These sizes carry no unit, so nothing is cut off. The space after the value belongs to the
    // match and is put back by the suffix: with toPixels, "s=12 " becomes "s=16.00 ".
    static const QRegularExpression pattern(QStringLiteral("s=(\\d+?\\.*?\\d*?) "));
    return scaleSizes(text, pattern, 0, QStringLiteral("s="), QStringLiteral(" "), toPixels);
}

void TlvxDataRichText::upgradeTexts()
{
    // One box serves all languages, as they share background, settings and size. Texts in the
    // current markup come back unchanged, so reading a saved component again does not scale its
    // sizes twice.
    const TextComponentBox textBox = box();
    for (const QString &code : getLanguages()) {
        if (TlvxLanguageDataRichText *item = languageData(code, false))
            item->setText(textBox.upgradedText(item->text()));
    }
}
