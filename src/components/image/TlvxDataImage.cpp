#include "components/image/TlvxDataImage.h"

#include "components/image/TlvxLanguageDataImage.h"
#include "core/util/HtmlUtil.h"
#include "core/xml/XmlMappingContext.h"
#include "project/GenerationServices.h"
#include "project/HTMLElementTemplateContext.h"
#include "project/ImagePublishOptions.h"
#include "project/MemberwiseCopy.h"
#include "project/PageHTMLGenerationContext.h"
#include "project/ResourceReferenceOperation.h"
#include "project/WebProject.h"

namespace {

const QString languageItemClass = QStringLiteral("TlvxLanguageDataImage");

// The tooltip as alt and title text: entities, apostrophes and runs of blanks as the page text
// shows them, but a line feed stays a character reference, since markup cannot stand in an
// attribute.
QString tooltipAttribute(const QString &tooltip)
{
    QString text = HtmlUtil::toHtmlEntities(tooltip);
    text.replace(QLatin1Char('\''), QLatin1String("&lsquo;"));
    for (int pass = 0; pass < 2; ++pass)
        text.replace(QLatin1String("  "), QLatin1String(" &nbsp;"));
    return text;
}

ImagePublishOptions publishOptions(bool secondary)
{
    ImagePublishOptions options;
    options.flags[1] = secondary;
    return options;
}

} // namespace

TlvxDataImage::TlvxDataImage()
{
    geometry().setSize(QSize(100, 100));
    geometry().setKeepRatio(true);
}

void TlvxDataImage::copyFrom(const XmlMapping &other)
{
    if (!copyMemberwise(*this, other))
        XmlMapping::copyFrom(other);
}

void TlvxDataImage::copy(const WysiwygDataGeneric &other)
{
    if (!copyMemberwise(*this, other))
        TlvxDataGeneric::copy(other);
}

void TlvxDataImage::xmlSerializeData(XmlMappingContext *ctx)
{
    xmlMap(ctx, QStringLiteral("background"), background());
    xmlMap(ctx, QStringLiteral("has_reflexion"), m_hasReflexion);
    xmlMap(ctx, QStringLiteral("crop_enabled"), m_cropEnabled);
    xmlMap(ctx, QStringLiteral("use_fancybox"), m_useFancybox);
    xmlMap(ctx, QStringLiteral("fancybox_big_img"), m_fancyboxBigImg);
    xmlMap(ctx, QStringLiteral("fancybox_index"), m_fancyboxIndex);
    xmlMap(ctx, QStringLiteral("fancybox_grouped"), m_fancyboxGrouped);
    xmlMap(ctx, QStringLiteral("fancybox_group_id"), m_fancyboxGroupId);
    if (ctx->isReading()) {
        // The older form of the shadow and reflection switches, read and never written.
        QString effect;
        if (xmlMap(ctx, QStringLiteral("type_effect"), effect)) {
            if (effect == QLatin1String("1"))
                background().shadow().setEnabled(true);
            else if (effect == QLatin1String("2"))
                m_hasReflexion = true;
        }
    }
    xmlMap(ctx, QStringLiteral("link"), m_link);
    xmlMap(ctx, QStringLiteral("roll_over"), m_rollOver);
}

void TlvxDataImage::applyResourceOperation(ResourceReferenceOperation *op)
{
    TlvxDataGeneric::applyResourceOperation(op);
    // The roll-over picture and the link are visited in lightbox mode too: the link still goes
    // into the lightbox markup, and a picture missed by the collection of pictures in use would
    // be removed as unused.
    m_rollOver.applyResourceOperation(op);
    if (isLightboxActive()) {
        updateLightboxCopy(op);
        op->processImageReference(&m_fancyboxBigImg, op->currentPageName());
    }
    op->processLink(&m_link, op->currentPageName());
}

void TlvxDataImage::updateLightboxCopy(ResourceReferenceOperation *op)
{
    const int side
        = op->project() ? op->project()->generalSettings().fancyboxSettings().sizemaxImages() : -1;
    if (side <= 0)
        return;
    const ImageResourceReference &main = m_rollOver.image();
    if (m_fancyboxBigImg.ref() == main.ref()
        && m_fancyboxBigImg.transformation().size() == QSize(side, side))
        return;
    // The copy shows the whole picture: its own crop, rotation and quality stay.
    m_fancyboxBigImg.setRef(main.ref());
    ImageTransformation transformation = m_fancyboxBigImg.transformation();
    transformation.setSize(QSize(side, side));
    transformation.setKeepRatio(true);
    transformation.setLimitMaxIsRealSize(true);
    m_fancyboxBigImg.setTransformation(transformation);
    m_fancyboxBigImg.updateSyncModification();
    op->setModified(true);
}

bool TlvxDataImage::hasContent() const
{
    return hasImage() || m_rollOver.imageOver().isDefined();
}

QList<int> TlvxDataImage::cornerRadii() const
{
    return m_hasReflexion ? QList<int>() : background().cornerSizes();
}

QRect TlvxDataImage::imageRect() const
{
    const QSize size = geometry().size();
    const int b = effectiveBorderSize() > 0 ? effectiveBorderSize() : 0;
    return QRect(QPoint(b, b), QPoint(size.width() - b - 1, size.height() - b - 1));
}

bool TlvxDataImage::isGif() const
{
    return m_rollOver.image().ref().toLower().endsWith(QLatin1String(".gif"));
}

TlvxLanguageDataImage *TlvxDataImage::languageData(const QString &code)
{
    return dynamic_cast<TlvxLanguageDataImage *>(getLanguageData(code, true, languageItemClass));
}

QString TlvxDataImage::tooltip(const QString &code) const
{
    for (const ComponentLanguageData *item : languageDataList().items()) {
        if (item->matchesLanguage(code)) {
            const auto *image = dynamic_cast<const TlvxLanguageDataImage *>(item);
            return image ? image->tooltip() : QString();
        }
    }
    return QString();
}

QString TlvxDataImage::componentHtml(HTMLElementTemplateContext *ctx)
{
    if (!ctx)
        return QString();
    const QString alt = tooltipAttribute(tooltip(ctx->language()));
    const bool lightbox = isLightboxActive();
    QString opening;
    if (lightbox)
        opening = lightboxOpening(ctx, alt);
    else if (m_link.isDefined())
        opening = m_link.htmlOpeningTag(ctx);

    const QString source = hasImage() ? HtmlUtil::attributeValue(m_rollOver.image().elementUrl(ctx))
                                      : QStringLiteral("vq_transparent.gif");
    // Appended piece by piece into room taken once: every picture of every page comes here.
    QString html;
    html.reserve(opening.size() + source.size() + 2 * alt.size() + 400);
    html += opening;
    html += QLatin1StringView("<img src=\"");
    html += source;
    html += QLatin1StringView("\" alt=\"");
    html += alt;
    html += QLatin1StringView("\"  ");
    if (!alt.isEmpty() && !lightbox) {
        html += QLatin1StringView("title=\"");
        html += alt;
        html += QLatin1StringView("\" ");
    }
    html += QLatin1StringView("class=\"vq-img vq-comp ");
    if (hasRollOver() && !lightbox) {
        html += QLatin1StringView("param[over(");
        html += HtmlUtil::classParameterValue(m_rollOver.imageOver().elementUrl(ctx));
        html += QLatin1StringView(")]");
    }
    if (m_hasReflexion)
        html += QLatin1StringView(" reflect");
    html += QLatin1StringView("\" style=\"");
    html += imageStyle(ctx);
    html += QLatin1StringView("\"/>");
    if (!opening.isEmpty())
        html += QLatin1StringView("</a>");
    return html;
}

QString TlvxDataImage::lightboxOpening(HTMLElementTemplateContext *ctx, const QString &alt) const
{
    QString html = QStringLiteral("<a href=\"")
                   + HtmlUtil::attributeValue(m_fancyboxBigImg.elementUrl(ctx))
                   + QStringLiteral("\" ");
    const QString script = m_link.getJsOnClick(ctx);
    if (!script.isEmpty())
        html += QStringLiteral("onclick=\"vqLaunchFunction(function(){")
                + HtmlUtil::attributeValue(script) + QStringLiteral("})\" ");
    QString classes = QStringLiteral("fancybox param[index(%1)").arg(m_fancyboxIndex);
    if (m_link.isWebLink() || m_link.isInternalFileLink() || m_link.isInternalPageLink())
        classes += QStringLiteral(" url(")
                   + HtmlUtil::classParameterValue(m_link.genericWebUrl(ctx)) + QStringLiteral(") ")
                   + QStringLiteral(" url_target(")
                   + HtmlUtil::classParameterValue(m_link.targetWindow()) + QStringLiteral(") ");
    classes += QStringLiteral("] ");
    html += QStringLiteral("class=\"") + classes + QStringLiteral("\" ");
    if (m_fancyboxGrouped)
        html += QStringLiteral("rel=\"fancybox_group") + HtmlUtil::attributeValue(m_fancyboxGroupId)
                + QStringLiteral("\" ");
    if (!alt.isEmpty())
        html += QStringLiteral("title=\"") + alt + QStringLiteral("\" ");
    return html + QLatin1Char('>');
}

QString TlvxDataImage::imageStyle(HTMLElementTemplateContext *ctx) const
{
    const int border = effectiveBorderSize();
    const QSize box = geometry().size() - QSize(2 * border, 2 * border);
    QString style = positionStyle(ctx, geometry().z());
    style += QLatin1StringView("width:");
    HtmlUtil::appendNumber(style, box.width());
    style += QLatin1StringView("px;height:");
    HtmlUtil::appendNumber(style, box.height());
    style += QLatin1StringView("px;");
    style += HtmlUtil::cssBorder(border, background().borderColor().toQColor());
    style += HtmlUtil::cssBorderRadius(cornerRadii(), box);
    if (hasShadow())
        style += background().shadow().toCss(false);
    const int opacity = m_rollOver.opacity();
    if (opacity <= 99)
        style += QStringLiteral("opacity:") + QString::number(opacity / 100.0, 'g', 6)
                 + QLatin1Char(';');
    return style;
}

void TlvxDataImage::writeIntoPage(PageHTMLGenerationContext *ctx, int z)
{
    if (!ctx)
        return;
    if (GenerationServices *generation = ctx->generator()) {
        generation->publishImage(ctx, &m_rollOver.image(), publishOptions(false));
        const ImageResourceReference &secondary
            = isLightboxActive() ? m_fancyboxBigImg : m_rollOver.imageOver();
        generation->publishImage(ctx, &secondary, publishOptions(true));
    }
    if (ctx->isOutputEnabled())
        appendComponentHtml(ctx, z);
}
