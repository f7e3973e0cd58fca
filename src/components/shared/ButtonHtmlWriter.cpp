/*
 * Builds the HTML of one button as a single string, in document order. The constructor resolves
 * the resting look, the hover look and the pixel geometry once, and html() then runs the const
 * helpers, which append to the same buffer. The hover parameters go into the outer div before the
 * face is written, so the helper that writes them also reports whether there is a hover picture,
 * and html() uses that later to leave an image element for it. Some spans are opened in one method
 * and closed in another, so the order of the calls is part of the markup.
 */
#include "components/shared/ButtonHtmlWriter.h"

#include "core/util/HtmlUtil.h"
#include "project/GradientValue.h"
#include "project/HTMLElementTemplateContext.h"

#include <QImageReader>

#include <algorithm>

namespace {

// The semicolon ends the declaration, so this fits only where the length is its last value.
void appendPx(QString &out, int length)
{
    HtmlUtil::appendNumber(out, length);
    out += QLatin1StringView("px;");
}

// "width:" and "height:" declarations in pixels.
void appendSize(QString &out, int width, int height)
{
    out += QLatin1StringView("width:");
    appendPx(out, width);
    out += QLatin1StringView("height:");
    appendPx(out, height);
}

// The face's gradient: from the fill to the relief colour over the lower part of the face.
GradientValue faceGradient(const QColor &from, const QColor &to, bool aqua)
{
    GradientValue gradient;
    gradient.col1().setColor(from);
    gradient.col2().setColor(to);
    gradient.setHasGradient(true);
    // The blend starts at 70 for aqua and at 40 otherwise, and ends at 100. Above the start the
    // face keeps the first colour, and two equal colours give a flat face.
    gradient.setPoints(QPointF(0, aqua ? 70 : 40), QPointF(0, 100));
    return gradient;
}

// What a table's align attribute does to the table, for the spans that stand for it.
QLatin1StringView tableAlignment(const QString &alignment)
{
    if (alignment == QLatin1String("left"))
        return QLatin1StringView("float:left;");
    if (alignment == QLatin1String("right"))
        return QLatin1StringView("float:right;");
    if (alignment == QLatin1String("center"))
        return QLatin1StringView("margin-left:auto;margin-right:auto;");
    // Any other name adds no declaration and leaves the span in the normal flow.
    return QLatin1StringView();
}

} // namespace

// gp is kept by reference and read again by html(), so it must outlive the writer and keep the
// values the looks were taken from.
ButtonHtmlWriter::ButtonHtmlWriter(HTMLElementTemplateContext *ctx,
                                   const ButtonGraphicProperties &gp, const QSize &size,
                                   ButtonGraphicProperties::ActiveRule rule)
    : m_ctx(ctx)
    , m_gp(gp)
    , m_width(size.width())
    , m_height(size.height())
    , m_active(gp.isActiveLook(ctx, rule))
{
    const int smaller = std::min(m_width, m_height);
    // Both are percentages of the smaller side, the corner of its half.
    m_textMargin = int(smaller * gp.textMargin() / 100.0);
    // A 200 by 40 button with corner 50 gets 40 * 50 / 100 * 0.5 = 10 pixels, and corner 100 gets
    // 20, a half circle at each end. The cast drops any fraction.
    m_radius = int(smaller * gp.corner() / 100.0 * 0.5);
    // look() reads m_active, so it can run only once the initializer list has set it.
    m_normal = look(false);
    m_over = look(true);
}

ButtonHtmlWriter::Look ButtonHtmlWriter::look(bool over) const
{
    Look result;
    m_gp.backgroundForState(over, m_active, result.fill, result.border, result.innerBorder,
                            result.color3d);
    m_gp.pictoForState(over, m_active, result.picto, result.pictoPercent, &result.hasPicto);
    bool fontShadow = false;
    m_gp.textStyleForState(over, m_active, result.textStyle, fontShadow);
    const bool relief = m_gp.isButtonStyle1() || m_gp.isButtonStyle2();
    // Without relief the gradient ends in the fill colour itself, so faceGradient() yields one
    // even colour and its callers need no separate case.
    result.gradientEnd = relief ? result.color3d : result.fill.color().toQColor();
    return result;
}

// At 60 percent on a 200 by 40 button the square has a side of 24, and a 100 by 50 picture becomes
// 24 by 12.
QSize ButtonHtmlWriter::pictureSize(const ImageResourceReference &picture, int percent) const
{
    const QString path = picture.projectFilePathFor(m_ctx);
    const QSize source = path.isEmpty() ? QSize() : QImageReader(path).size();
    // A missing path and a file that QImageReader cannot size both arrive here as -1. Callers test
    // the invalid result with isValid() and leave the pictogram out.
    if (source.width() < 0 || source.height() < 0)
        return QSize();
    const int side = qRound(percent * std::min(m_width, m_height) / 100.0);
    return source.scaled(side, side, Qt::KeepAspectRatio);
}

QString ButtonHtmlWriter::html(const QString &label, const QString &tooltip,
                               const QString &extraStyle, const QString &cssClass) const
{
    // The code below and several helpers dereference the context.
    if (!m_ctx)
        return QString();
    const HyperLink &link = m_gp.link();
    const bool editor = m_ctx->isEditorRendering();

    // A button's element takes about two thousand characters: grown once, not step by step.
    QString out;
    out.reserve(2560 + extraStyle.size() + label.size() + tooltip.size());
    out += QLatin1StringView("<div ");
    out += link.htmlOnClick(m_ctx);
    out += QLatin1Char(' ');
    if (!tooltip.isEmpty()) {
        out += QLatin1StringView("title=\"");
        out += HtmlUtil::toHtmlEntities(tooltip, true);
        out += QLatin1StringView("\" ");
    }
    out += QLatin1StringView("class=\"vq-button-link ");
    if (link.isBlogLink())
        out += QLatin1StringView("vq-blog vq-js-action ");
    if (link.isMarketCardLink())
        out += QLatin1StringView("vq-market-link vq-js-action ");
    out += cssClass;
    out += QLatin1Char(' ');
    // appendHoverParameters() only ever sets this to true, so it has to start as false.
    bool hoverPicture = false;
    // The parameter list is left out whole when the hover look adds nothing to it.
    const qsizetype hoverStart = out.size();
    out += QLatin1StringView("param[");
    const qsizetype hoverParameters = out.size();
    appendHoverParameters(out, &hoverPicture);
    // An unchanged length means nothing was appended, and the cut then goes back past the opening
    // bracket and the name before it.
    if (out.size() == hoverParameters)
        out.truncate(hoverStart);
    else
        out += QLatin1Char(']');
    out += QLatin1StringView("\" ");

    out += QLatin1StringView("style=\"");
    out += extraStyle;
    // Ends the caller's last declaration in case it has no semicolon; a surplus one is an empty
    // declaration, which CSS ignores.
    out += QLatin1Char(';');
    // A width given in extraStyle applies to the outer div only. The face and the layers are still
    // sized from m_width.
    if (!extraStyle.contains(QLatin1String("width:"))) {
        out += QLatin1StringView("width:");
        appendPx(out, m_width);
    }
    if (!extraStyle.contains(QLatin1String("height:"))) {
        out += QLatin1StringView("height:");
        appendPx(out, m_height);
    }
    if (link.isDefined())
        out += QLatin1StringView("cursor:pointer;");
    out += QLatin1StringView("text-decoration:none;\">");

    // Both layers are absolutely positioned and the face is static, so they paint over the face
    // although they come first in the markup. The label is position:relative and comes later,
    // which puts it above them again.
    appendInnerBorderLayer(out);
    appendGlossLayer(out);

    const QString faceUrl = m_normal.fill.image().elementUrl(m_ctx);
    out += QLatin1StringView("<button class=\"vq-button ");
    appendFaceParameters(out);
    out += QLatin1StringView("\" style=\"overflow: hidden; ");
    appendFaceStyle(out, faceUrl);
    const bool withLabel = !label.isEmpty();
    // Taken once for the face and the label; the editor's, which looks at the installed fonts,
    // only for a label.
    const QString textCss = !editor || withLabel ? m_normal.textStyle.toCss(editor) : QString();
    // A generated page has the text style on the button as well as on the label; in the editor
    // only the label carries it.
    if (!editor)
        out += textCss;
    out += QLatin1StringView("\" >\n");

    const QSize picture = m_normal.hasPicto && m_normal.picto.isDefined()
                              ? pictureSize(m_normal.picto, m_normal.pictoPercent)
                              : QSize();
    // Picture and label together become two cells of one table row. The table span opened below is
    // closed by appendLabel(), which gets this same flag, so the two must agree or the spans no
    // longer balance.
    const bool inTable = withLabel && picture.isValid();
    if (picture.isValid()) {
        if (inTable) {
            out += QLatin1StringView("<span style=\"display:table;border:none;");
            // A table box is block level and does not follow the button's text-align, so the
            // alignment has to go on the box itself.
            out += tableAlignment(m_normal.textStyle.alignmentName());
            out += QLatin1StringView("\" ><span style=\"display:table-cell;\">");
        }
        out += QLatin1StringView("<img src=\"");
        out += HtmlUtil::attributeValue(m_normal.picto.elementUrl(m_ctx));
        out += QLatin1StringView("\" alt=\"\" style=\"margin:0px;padding:0px;border:none; "
                                 "vertical-align:middle;width:");
        appendPx(out, picture.width());
        out += QLatin1StringView("height:");
        appendPx(out, picture.height());
        out += QLatin1StringView("\"/>");
        if (inTable)
            out += QLatin1StringView("</span>");
    } else if (hoverPicture) {
        // The site script fills it with the picture under the mouse.
        out += QLatin1StringView("<img style=\"margin:0px;padding:0px;border:none;"
                                 "vertical-align:middle;width:0px;\" alt=\"\"/>");
    }
    if (withLabel)
        appendLabel(out, label, inTable, textCss);
    out += QLatin1StringView("</button>\n</div>");
    return out;
}

// Each parameter is written as name(value) followed by a space, inside the list that html() opens
// and closes.
void ButtonHtmlWriter::appendHoverParameters(QString &out, bool *hoverPicture) const
{
    const HyperLink &link = m_gp.link();
    // The blog address does not depend on the hover look, so it comes before the isEnabledOver()
    // test. A blog button without a hover look therefore still gets a parameter list.
    if (link.isBlogLink()) {
        out += QLatin1StringView("blog_id(");
        out += HtmlUtil::classParameterValue(link.getUrl());
        out += QLatin1StringView(") ");
    }
    if (!m_gp.isEnabledOver())
        return;
    out += QLatin1StringView("bord(");
    HtmlUtil::appendCssColor(out, m_over.border);
    out += QLatin1StringView(") inner_bord(");
    HtmlUtil::appendCssColor(out, m_over.innerBorder);
    // Two colours separated by a space, the start and the end of the hover gradient. Without
    // relief they are the same colour, as set in look().
    out += QLatin1StringView(") bg(");
    HtmlUtil::appendCssColor(out, m_over.fill.color().toQColor());
    out += QLatin1Char(' ');
    HtmlUtil::appendCssColor(out, m_over.gradientEnd);
    out += QLatin1StringView(") ");
    // The label colour is left out when hovering does not change it, whereas the underline is
    // written either way, as u(1) or u(0).
    if (m_over.textStyle.color() != m_normal.textStyle.color()) {
        out += QLatin1StringView("txt(");
        HtmlUtil::appendCssColor(out, m_over.textStyle.color().toQColor());
        out += QLatin1StringView(") ");
    }
    out += m_over.textStyle.isUnderlined() ? QLatin1StringView("u(1) ")
                                           : QLatin1StringView("u(0) ");
    out += QLatin1StringView("bg_img(");
    out += HtmlUtil::classParameterValue(m_over.fill.image().elementUrl(m_ctx));
    out += QLatin1StringView(") ");
    // A look without a pictogram writes nothing, an undefined pictogram writes an empty img(), and
    // a readable one writes its address, width and height, ending for example in 24 12. An
    // unreadable file also writes nothing and leaves hoverPicture false.
    if (!m_over.hasPicto)
        return;
    if (!m_over.picto.isDefined()) {
        out += QLatin1StringView("img() ");
        return;
    }
    const QSize size = pictureSize(m_over.picto, m_over.pictoPercent);
    if (!size.isValid())
        return;
    out += QLatin1StringView("img(");
    out += HtmlUtil::classParameterValue(m_over.picto.elementUrl(m_ctx));
    out += QLatin1Char(' ');
    HtmlUtil::appendNumber(out, size.width());
    out += QLatin1Char(' ');
    HtmlUtil::appendNumber(out, size.height());
    out += QLatin1StringView(") ");
    *hoverPicture = true;
}

void ButtonHtmlWriter::appendInnerBorderLayer(QString &out) const
{
    // A default-constructed QColor is invalid and here means no inner border.
    if (!m_normal.innerBorder.isValid())
        return;
    out += QLatin1StringView("<div class=\"vqButInner\" style=\"position:absolute;left:1px;"
                             "top:1px;padding:0px;margin:0px;");
    // The size excludes the border under the default box sizing. For a width of 200 that is 1
    // offset + 1 border + 196 + 1 border, which leaves 1 pixel free on the right as on the left.
    appendSize(out, m_width - 4, m_height - 4);
    out += HtmlUtil::cssBorder(1, m_normal.innerBorder);
    HtmlUtil::appendCssBorderRadius(out, m_radius);
    out += QLatin1StringView("\" ></div>\n");
}

void ButtonHtmlWriter::appendGlossLayer(QString &out) const
{
    if (!m_gp.isButtonStyle2())
        return;
    // The gloss covers the upper half, and its radius is at most half its own height. What is lost
    // from the face's radius becomes an inset on both sides, so the gloss stays within the rounded
    // corners. For 200 by 40 with radius 18: half height 20, radius 10, left 8, width 184. With
    // radius 6 nothing is lost and the gloss has the full width.
    const int halfHeight = m_height / 2;
    const int radius = std::min(m_radius, halfHeight / 2);
    const int left = m_radius - radius;
    const int width = m_width - 2 * left;
    GradientValue gloss;
    QColor top(Qt::white);
    top.setAlphaF(0.5f);
    QColor bottom(Qt::white);
    bottom.setAlphaF(0.1f);
    gloss.col1().setColor(top);
    gloss.col2().setColor(bottom);
    gloss.setPoints(QPointF(0, 0), QPointF(0, 100));
    gloss.setHasGradient(true);
    out += QLatin1StringView("<div class=\"vqButGlossInner\" style=\"position:absolute;left:");
    appendPx(out, left);
    out += QLatin1StringView("top:0px;margin:0px;");
    appendSize(out, width, halfHeight);
    // The last argument is false for a gradient in a style attribute and true in
    // appendFaceParameters(), where it goes into a class parameter.
    gloss.appendCssBackground(out, QSize(width, halfHeight), false);
    HtmlUtil::appendCssBorderRadius(out, radius);
    out += QLatin1StringView("\" ></div>\n");
}

void ButtonHtmlWriter::appendFaceStyle(QString &out, const QString &faceUrl) const
{
    // The zero padding has to come before the side padding below, because the later declaration
    // wins.
    out += QLatin1StringView("position:static;margin:0px;padding:0px;");
    const int alignment = m_normal.textStyle.alignment();
    // Centred text gets no margin, since it is not set against a side.
    if (m_textMargin > 0 && !(alignment & Qt::AlignHCenter)) {
        if (alignment & Qt::AlignLeft) {
            out += QLatin1StringView("padding-left:");
            appendPx(out, m_textMargin);
        }
        if (alignment & Qt::AlignRight) {
            out += QLatin1StringView("padding-right:");
            appendPx(out, m_textMargin);
        }
    }
    appendSize(out, m_width, m_height);
    HtmlUtil::appendCssBorderRadius(out, m_radius);
    out += m_gp.shadow().toCss(false);
    // An unset colour draws no border either.
    if (m_normal.border.isValid() && m_normal.border.alpha() > 0) {
        out += QLatin1StringView("border:1px solid ");
        HtmlUtil::appendCssColor(out, m_normal.border);
        out += QLatin1Char(';');
    } else {
        out += QLatin1StringView("border:0px;");
    }
    // The face has either the gradient or the picture as background: this branch runs without an
    // address, the one below with it.
    if (faceUrl.isEmpty())
        faceGradient(m_normal.fill.color().toQColor(), m_normal.gradientEnd, m_gp.isButtonStyle2())
            .appendCssBackground(out, QSize(m_width, m_height), false);
    out += m_normal.textStyle.textAlignCss();
    if (!faceUrl.isEmpty()) {
        // Single quotes, because the style attribute itself is enclosed in double quotes.
        out += QLatin1StringView("background-image:url('");
        out += HtmlUtil::attributeValue(faceUrl);
        out += QLatin1StringView("');");
        // A background picture starts at the padding edge by default; this moves its origin to the
        // outer edge of the border.
        if (m_ctx->isEditorRendering())
            out += QLatin1StringView(" background-origin: border-box ;");
        out += QLatin1StringView("background-size:");
        // appendPx() would end the declaration after the width, so the first of the two values is
        // written by hand.
        HtmlUtil::appendNumber(out, m_width);
        out += QLatin1StringView("px ");
        appendPx(out, m_height);
    }
    if (m_gp.link().isDefined())
        out += QLatin1StringView("cursor:pointer;");
}

// Repeats the resting look as class parameters. Unlike the hover list on the outer div, this one
// is always present, and both border colours are written without testing whether they are set.
void ButtonHtmlWriter::appendFaceParameters(QString &out) const
{
    out += QLatin1StringView("param[grad(");
    // This must stay the same gradient as in appendFaceStyle(). It is written even when the face
    // shows a picture instead.
    faceGradient(m_normal.fill.color().toQColor(), m_normal.gradientEnd, m_gp.isButtonStyle2())
        .appendCssBackground(out, QSize(m_width, m_height), true);
    out += QLatin1StringView(") ");
    if (m_gp.isButtonStyle2())
        out += QLatin1StringView("aqua(1) ");
    out += QLatin1StringView("border(");
    HtmlUtil::appendCssColor(out, m_normal.border);
    out += QLatin1StringView(") inborder(");
    HtmlUtil::appendCssColor(out, m_normal.innerBorder);
    out += QLatin1StringView(") ]");
}

void ButtonHtmlWriter::appendLabel(QString &out, const QString &text, bool inTable,
                                   const QString &textCss) const
{
    const HyperLink &link = m_gp.link();
    // Blog and market card buttons get the text span alone, without the block span around it. The
    // closing tags below depend on this same flag.
    const bool plain = link.isBlogLink() || link.isMarketCardLink();
    if (inTable)
        out += QLatin1StringView("<span style=\"display:table-cell;\">");
    // A button holds phrasing content only: spans laid out as the blocks they stand for. The
    // link is followed through the outer element's click handler.
    if (!plain)
        out += QLatin1StringView("<span style=\"display:block;\">");
    out += QLatin1StringView("<span class=\"vq-but-txt ");
    if (link.isMarketCardLink())
        out += QLatin1StringView("vq-market-cart-quantity-field ");
    out += QLatin1StringView("\" style=\"position:relative;");
    if (!link.isDefined())
        out += QLatin1StringView("cursor:default;");
    // A line height equal to the button's height centres a single line of text vertically.
    if (m_ctx->isEditorRendering()) {
        out += QLatin1StringView("height:");
        appendPx(out, m_height);
        out += QLatin1StringView("line-height:");
        appendPx(out, m_height);
    }
    out += QLatin1StringView("margin:0px;");
    // The declarations after the text style override whatever it says about the same properties.
    out += textCss;
    out += QLatin1StringView("padding:0px;display:inline;vertical-align:middle;");
    if (!plain && !m_normal.textStyle.isUnderlined())
        out += QLatin1StringView("text-decoration:none;");
    out += QLatin1StringView("\" >");
    out += HtmlUtil::toHtmlEntities(text, true);
    out += plain ? QLatin1StringView("</span>") : QLatin1StringView("</span></span>");
    // Closes the label's cell and then the table span that html() opened before the picture.
    if (inTable)
        out += QLatin1StringView("</span></span>");
}
