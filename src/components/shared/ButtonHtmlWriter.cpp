#include "components/shared/ButtonHtmlWriter.h"

#include "core/util/HtmlUtil.h"
#include "project/GradientValue.h"
#include "project/HTMLElementTemplateContext.h"

#include <QImageReader>

#include <algorithm>

namespace {

const QChar quote = QLatin1Char('"');

QString px(int length)
{
    return QString::number(length) + QLatin1String("px;");
}

QString colorText(const QColor &color)
{
    return HtmlUtil::cssColor(color);
}

// The face's gradient: from the fill to the relief colour over the lower part of the face.
GradientValue faceGradient(const QColor &from, const QColor &to, bool aqua)
{
    GradientValue gradient;
    gradient.col1().setColor(from);
    gradient.col2().setColor(to);
    gradient.setHasGradient(true);
    gradient.setPoints(QPointF(0, aqua ? 70 : 40), QPointF(0, 100));
    return gradient;
}

// What a table's align attribute does to the table, for the spans that stand for it.
QString tableAlignment(const QString &alignment)
{
    if (alignment == QLatin1String("left"))
        return QStringLiteral("float:left;");
    if (alignment == QLatin1String("right"))
        return QStringLiteral("float:right;");
    if (alignment == QLatin1String("center"))
        return QStringLiteral("margin-left:auto;margin-right:auto;");
    return QString();
}

} // namespace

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
    m_radius = int(smaller * gp.corner() / 100.0 * 0.5);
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
    result.gradientEnd = relief ? result.color3d : result.fill.color().toQColor();
    return result;
}

QSize ButtonHtmlWriter::pictureSize(const ImageResourceReference &picture, int percent) const
{
    const QString path = picture.filePath(m_ctx);
    const QSize source = path.isEmpty() ? QSize() : QImageReader(path).size();
    if (source.width() < 0 || source.height() < 0)
        return QSize();
    const int side = qRound(percent * std::min(m_width, m_height) / 100.0);
    return source.scaled(side, side, Qt::KeepAspectRatio);
}

QString ButtonHtmlWriter::html(const QString &label, const QString &tooltip,
                               const QString &extraStyle, const QString &cssClass) const
{
    if (!m_ctx)
        return QString();
    const HyperLink &link = m_gp.link();
    const bool editor = m_ctx->isEditorRendering();

    QString style = extraStyle + QLatin1Char(';');
    if (!style.contains(QLatin1String("width:")))
        style += QStringLiteral("width:") + px(m_width);
    if (!style.contains(QLatin1String("height:")))
        style += QStringLiteral("height:") + px(m_height);

    // A button's element takes about a thousand characters: grown once, not step by step.
    QString out;
    out.reserve(1536);
    out += QLatin1String("<div ") + link.htmlOnClick(m_ctx) + QLatin1Char(' ');
    if (!tooltip.isEmpty())
        out += QStringLiteral("title=") + quote + HtmlUtil::toHtmlEntities(tooltip, true) + quote
               + QLatin1Char(' ');
    out += QStringLiteral("class=") + quote + QStringLiteral("vq-button-link ");
    if (link.isBlogLink())
        out += QStringLiteral("vq-blog vq-js-action ");
    if (link.isMarketCardLink())
        out += QStringLiteral("vq-market-link vq-js-action ");
    out += cssClass + QLatin1Char(' ');
    bool hoverPicture = false;
    const QString hover = hoverParameters(&hoverPicture);
    if (!hover.simplified().isEmpty())
        out += QStringLiteral("param[") + hover + QLatin1Char(']');
    out += quote + QLatin1Char(' ');

    out += QStringLiteral("style=") + quote + style;
    if (link.isDefined())
        out += QStringLiteral("cursor:pointer;");
    out += QStringLiteral("text-decoration:none;") + quote + QLatin1Char('>');

    out += innerBorderLayer();
    out += glossLayer();

    const QString faceUrl = m_normal.fill.image().url(m_ctx);
    out += QStringLiteral("<button class=") + quote + QStringLiteral("vq-button ")
           + faceParameters() + quote + QStringLiteral(" style=") + quote
           + QStringLiteral("overflow: hidden; ") + faceStyle(faceUrl);
    const bool withLabel = !label.isEmpty();
    // Taken once for the face and the label; the editor's, which looks at the installed fonts,
    // only for a label.
    const QString textCss = !editor || withLabel ? m_normal.textStyle.toCss(editor) : QString();
    if (!editor)
        out += textCss;
    out += quote + QStringLiteral(" >\n");

    const QSize picture = m_normal.hasPicto && m_normal.picto.isDefined()
                              ? pictureSize(m_normal.picto, m_normal.pictoPercent)
                              : QSize();
    const bool inTable = withLabel && picture.isValid();
    if (picture.isValid()) {
        if (inTable)
            out += QStringLiteral("<span style=\"display:table;border:none;")
                   + tableAlignment(m_normal.textStyle.alignmentName())
                   + QStringLiteral("\" ><span style=\"display:table-cell;\">");
        out += QStringLiteral("<img src=") + quote
               + HtmlUtil::attributeValue(m_normal.picto.url(m_ctx)) + quote
               + QStringLiteral(" alt=\"\" style=\"margin:0px;padding:0px;border:none; "
                                "vertical-align:middle;width:")
               + px(picture.width()) + QStringLiteral("height:") + px(picture.height()) + quote
               + QStringLiteral("/>");
        if (inTable)
            out += QStringLiteral("</span>");
    } else if (hoverPicture) {
        // The site script fills it with the picture under the mouse.
        out += QStringLiteral("<img style=\"margin:0px;padding:0px;border:none;"
                              "vertical-align:middle;width:0px;\" alt=\"\"/>");
    }
    if (withLabel)
        out += this->label(label, inTable, textCss);
    out += QStringLiteral("</button>\n</div>");
    return out;
}

QString ButtonHtmlWriter::hoverParameters(bool *hoverPicture) const
{
    const HyperLink &link = m_gp.link();
    QString params;
    if (link.isBlogLink())
        params += QStringLiteral("blog_id(") + HtmlUtil::classParameterValue(link.getUrl())
                  + QStringLiteral(") ");
    if (!m_gp.isEnabledOver())
        return params;
    params += QStringLiteral("bord(") + colorText(m_over.border) + QStringLiteral(") ");
    params += QStringLiteral("inner_bord(") + colorText(m_over.innerBorder) + QStringLiteral(") ");
    params += QStringLiteral("bg(") + colorText(m_over.fill.color().toQColor()) + QLatin1Char(' ')
              + colorText(m_over.gradientEnd) + QStringLiteral(") ");
    if (m_over.textStyle.color() != m_normal.textStyle.color())
        params += QStringLiteral("txt(") + colorText(m_over.textStyle.color().toQColor())
                  + QStringLiteral(") ");
    params += QStringLiteral("u(") + QLatin1String(m_over.textStyle.isUnderlined() ? "1" : "0")
              + QStringLiteral(") ");
    params += QStringLiteral("bg_img(")
              + HtmlUtil::classParameterValue(m_over.fill.image().url(m_ctx))
              + QStringLiteral(") ");
    if (m_over.hasPicto) {
        if (!m_over.picto.isDefined()) {
            params += QStringLiteral("img() ");
        } else {
            const QSize size = pictureSize(m_over.picto, m_over.pictoPercent);
            if (size.isValid()) {
                params += QStringLiteral("img(")
                          + HtmlUtil::classParameterValue(m_over.picto.url(m_ctx))
                          + QStringLiteral(" %1 %2) ").arg(size.width()).arg(size.height());
                *hoverPicture = true;
            }
        }
    }
    return params;
}

QString ButtonHtmlWriter::innerBorderLayer() const
{
    if (!m_normal.innerBorder.isValid())
        return QString();
    return QStringLiteral("<div class=\"vqButInner\" style=\"position:absolute;left:1px;top:1px;"
                          "padding:0px;margin:0px;width:")
           + px(m_width - 4) + QStringLiteral("height:") + px(m_height - 4)
           + HtmlUtil::cssBorder(1, m_normal.innerBorder) + HtmlUtil::cssBorderRadius(m_radius)
           + QStringLiteral("\" ></div>\n");
}

QString ButtonHtmlWriter::glossLayer() const
{
    if (!m_gp.isButtonStyle2())
        return QString();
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
    return QStringLiteral("<div class=\"vqButGlossInner\" style=\"position:absolute;left:")
           + px(left) + QStringLiteral("top:0px;margin:0px;width:") + px(width)
           + QStringLiteral("height:") + px(halfHeight)
           + gloss.toCssBackground(QSize(width, halfHeight), false)
           + HtmlUtil::cssBorderRadius(radius) + QStringLiteral("\" ></div>\n");
}

QString ButtonHtmlWriter::faceStyle(const QString &faceUrl) const
{
    QString style = QStringLiteral("position:static;margin:0px;padding:0px;");
    const int alignment = m_normal.textStyle.alignment();
    if (m_textMargin > 0 && !(alignment & Qt::AlignHCenter)) {
        if (alignment & Qt::AlignLeft)
            style += QStringLiteral("padding-left:") + px(m_textMargin);
        if (alignment & Qt::AlignRight)
            style += QStringLiteral("padding-right:") + px(m_textMargin);
    }
    style += QStringLiteral("width:") + px(m_width) + QStringLiteral("height:") + px(m_height);
    style += HtmlUtil::cssBorderRadius(m_radius);
    style += m_gp.shadow().toCss(false);
    // An unset colour draws no border either.
    if (m_normal.border.isValid() && m_normal.border.alpha() > 0)
        style
            += QStringLiteral("border:1px solid ") + colorText(m_normal.border) + QLatin1Char(';');
    else
        style += QStringLiteral("border:0px;");
    const QSize size(m_width, m_height);
    if (faceUrl.isEmpty())
        style += faceGradient(m_normal.fill.color().toQColor(), m_normal.gradientEnd,
                              m_gp.isButtonStyle2())
                     .toCssBackground(size, false);
    style += m_normal.textStyle.textAlignCss();
    if (!faceUrl.isEmpty()) {
        style += QStringLiteral("background-image:url('") + HtmlUtil::attributeValue(faceUrl)
                 + QStringLiteral("');");
        if (m_ctx->isEditorRendering())
            style += QStringLiteral(" background-origin: border-box ;");
        style += QStringLiteral("background-size:%1px %2px;").arg(m_width).arg(m_height);
    }
    if (m_gp.link().isDefined())
        style += QStringLiteral("cursor:pointer;");
    return style;
}

QString ButtonHtmlWriter::faceParameters() const
{
    const GradientValue gradient = faceGradient(m_normal.fill.color().toQColor(),
                                                m_normal.gradientEnd, m_gp.isButtonStyle2());
    QString params = QStringLiteral("param[grad(")
                     + gradient.toCssBackground(QSize(m_width, m_height), true)
                     + QStringLiteral(") ");
    if (m_gp.isButtonStyle2())
        params += QStringLiteral("aqua(1) ");
    params += QStringLiteral("border(") + colorText(m_normal.border) + QStringLiteral(") ");
    params += QStringLiteral("inborder(") + colorText(m_normal.innerBorder) + QStringLiteral(") ");
    return params + QLatin1Char(']');
}

QString ButtonHtmlWriter::label(const QString &text, bool inTable, const QString &textCss) const
{
    const HyperLink &link = m_gp.link();
    const bool plain = link.isBlogLink() || link.isMarketCardLink();
    QString out;
    if (inTable)
        out += QStringLiteral("<span style=\"display:table-cell;\">");
    // A button holds phrasing content only: spans laid out as the blocks they stand for. The
    // link is followed through the outer element's click handler.
    if (!plain)
        out += QStringLiteral("<span style=\"display:block;\">");
    out += QStringLiteral("<span class=") + quote + QStringLiteral("vq-but-txt ");
    if (link.isMarketCardLink())
        out += QStringLiteral("vq-market-cart-quantity-field ");
    out += quote + QLatin1Char(' ');
    out += QStringLiteral("style=") + quote + QStringLiteral("position:relative;");
    if (!link.isDefined())
        out += QStringLiteral("cursor:default;");
    if (m_ctx->isEditorRendering())
        out += QStringLiteral("height:") + px(m_height) + QStringLiteral("line-height:")
               + px(m_height);
    out += QStringLiteral("margin:0px;") + textCss
           + QStringLiteral("padding:0px;display:inline;vertical-align:middle;");
    if (!plain && !m_normal.textStyle.isUnderlined())
        out += QStringLiteral("text-decoration:none;");
    out += quote + QStringLiteral(" >") + HtmlUtil::toHtmlEntities(text, true);
    out += plain ? QStringLiteral("</span>") : QStringLiteral("</span></span>");
    if (inTable)
        out += QStringLiteral("</span></span>");
    return out;
}
