/*
 * Writes an inline frame whose name other code can compute with the same static function, so that
 * links can target it. The frame's link lives in a nested data object, which takes part in storage
 * and in resource operations.
 */
#include "components/media/TlvxDataFrame.h"

#include "core/util/HtmlUtil.h"
#include "project/HTMLElementTemplateContext.h"
#include "project/PageHTMLGenerationContext.h"

TlvxDataFrame::TlvxDataFrame()
{
    geometry().setSize(QSize(100, 100));
}

void TlvxDataFrame::copyFrom(const XmlMapping &other)
{
    if (const auto *frame = dynamic_cast<const TlvxDataFrame *>(&other)) {
        if (frame != this)
            *this = *frame;
        return;
    }
    XmlMapping::copyFrom(other);
}

// A frame is copied whole; from another component only the common base data is taken.
void TlvxDataFrame::copy(const WysiwygDataGeneric &other)
{
    if (dynamic_cast<const TlvxDataFrame *>(&other))
        copyFrom(other);
    else
        TlvxDataGeneric::copy(other);
}

void TlvxDataFrame::xmlSerializeData(XmlMappingContext *ctx)
{
    xmlMap(ctx, QStringLiteral("comp_desc"), m_compDesc);
    xmlMap(ctx, QStringLiteral("frame_data"), m_frameData);
    xmlMap(ctx, QStringLiteral("enabled_preview"), m_enabledPreview);
}

void TlvxDataFrame::applyResourceOperation(ResourceReferenceOperation *op)
{
    TlvxDataGeneric::applyResourceOperation(op);
    m_frameData.applyResourceOperation(op);
}

// The description " My #1 page " gives "frm-My__1_page". The result is not encoded for markup: the
// caller does that.
QString TlvxDataFrame::frameName(const TlvxDataFrame *data)
{
    if (!data)
        return QString();
    QString name = data->m_compDesc.isEmpty() ? data->unid() : data->m_compDesc;
    name = name.trimmed();
    name.replace(QLatin1Char(' '), QLatin1Char('_'));
    name.replace(QLatin1Char('#'), QLatin1Char('_'));
    return QStringLiteral("frm-") + QString::fromLatin1(name.toLatin1());
}

QString TlvxDataFrame::componentHtml(HTMLElementTemplateContext *ctx)
{
    // The size is filled in by arg() on the last literal alone, so a percent sign in the style or
    // name cannot be taken for a place marker.
    const QRect rect = geometryRect();
    // The name comes from the description and the source from a typed address: both are
    // encoded, so that neither can leave its attribute.
    QString html = QStringLiteral("<iframe class=\"vq-comp\" style=\"")
                   + positionSizeStyle(ctx, geometry().z()) + QStringLiteral("\"  name=\"")
                   + HtmlUtil::toHtmlEntities(frameName(this))
                   + QStringLiteral("\" frameborder=\"0\" width=\"%1\" height=\"%2\" ")
                         .arg(rect.width())
                         .arg(rect.height());
    // Without a link the src attribute is left out and the frame stays blank, still holding its
    // place and name.
    if (link().isDefined())
        html += QStringLiteral("src=\"") + HtmlUtil::toHtmlEntities(link().genericWebUrl(ctx))
                + QStringLiteral("\" ");
    return html + QStringLiteral("scrolling=\"auto\"></iframe>");
}

void TlvxDataFrame::writeIntoPage(PageHTMLGenerationContext *ctx, int z)
{
    if (ctx && ctx->isOutputEnabled())
        appendComponentHtml(ctx, z);
}
