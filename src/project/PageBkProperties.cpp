/*
 * Keeps a page's background and page-wide settings, maps them to XML and turns the background into
 * CSS declarations. The constructor and the reading path both fall back to white, so a new page
 * and one read without a visible colour look the same. A template name limits what
 * applyResourceOperation() reaches, while toCss() does not look at it.
 */
#include "project/PageBkProperties.h"

#include "project/GenerationServices.h"
#include "project/ImagePublishOptions.h"
#include "project/PageHTMLGenerationContext.h"

#include "core/xml/XmlMappingContext.h"

#include "project/ResourceReferenceOperation.h"

PageBkProperties::PageBkProperties()
{
    m_color.setColor(QColor(Qt::white));
}

void PageBkProperties::xmlSerialize(XmlMappingContext *ctx)
{
    if (ctx->isReading() || !m_img.key().isEmpty())
        xmlMap(ctx, QStringLiteral("img"), m_img);
    xmlMap(ctx, QStringLiteral("color"), m_color);
    // Only reading replaces a colour: an invalid or fully transparent one becomes white, while one
    // at half alpha stays as it is.
    if (ctx->isReading() && (!m_color.isValid() || m_color.alphaF() == 0))
        m_color.setColor(QColor(Qt::white));
    xmlMap(ctx, QStringLiteral("type_bg_img"), m_typeBgImg);
    xmlMap(ctx, QStringLiteral("bg_img_static"), m_bgImgStatic);
    xmlMap(ctx, QStringLiteral("bg_repeat_v"), m_bgRepeatV);
    xmlMap(ctx, QStringLiteral("bg_repeat_h"), m_bgRepeatH);
    xmlMap(ctx, QStringLiteral("template_name"), m_templateName);
    xmlMap(ctx, QStringLiteral("workspace"), m_workspace);
    xmlMap(ctx, QStringLiteral("page_footer"), m_pageFooter);
    xmlMap(ctx, QStringLiteral("custom_page_name"), m_customPageName);
    xmlMap(ctx, QStringLiteral("head_code"), m_headCode);
    xmlMap(ctx, QStringLiteral("template_page_height"), m_templatePageHeight);
}

void PageBkProperties::setImage(const QString &key)
{
    // The whole reference is replaced, so nothing set on the old one carries over.
    m_img = ImageResourceReference(key);
    m_img.setModified();
    m_img.updateSyncModification();
}

void PageBkProperties::setWorkspace(const PageSize &size)
{
    m_workspace.setSize(size.size());
    m_workspace.setCentered(size.isCentered());
}

void PageBkProperties::applyResourceOperation(ResourceReferenceOperation *op,
                                              const QString &pageName)
{
    const bool removingPage = op->type() == ResourceReferenceOperation::REMOVE_LINK_INTERNAL_PAGES;
    const QString before = m_templateName;
    op->processUrl(&m_templateName, pageName);
    // Compared with the name taken before processUrl(), so a removal that left the name alone
    // raises no flag here.
    if (removingPage && m_templateName != before)
        op->setModified();
    // Tested after processUrl(): if the operation has just emptied the name, the image and footer
    // are processed in the same call.
    if (!m_templateName.isEmpty())
        return;
    op->processImageReference(&m_img, pageName);
    op->processUrl(&m_pageFooter, pageName);
}

QString PageBkProperties::toCss(PageHTMLGenerationContext *ctx) const
{
    // The image is handed to the pass also when this page is not written again, so that it stays
    // part of the site.
    if (GenerationServices *generation = ctx->generator())
        generation->publishImage(ctx, &m_img, ImagePublishOptions());
    if (!ctx->isOutputEnabled())
        return QString();
    QString css = QStringLiteral("");
    if (!m_img.ref().isEmpty()) {
        css += QStringLiteral("background-image:url('") + m_img.publishedName(ctx)
               + QStringLiteral("');");
        // With both flags on nothing is written, as CSS repeats both ways by default.
        if (m_bgRepeatV && !m_bgRepeatH)
            css += QStringLiteral("background-repeat: repeat-y;");
        else if (!m_bgRepeatV && m_bgRepeatH)
            css += QStringLiteral("background-repeat: repeat-x;");
        else if (!m_bgRepeatV && !m_bgRepeatH)
            css += QStringLiteral("background-repeat: no-repeat;");
    }
    if (m_bgImgStatic)
        css += QStringLiteral("background-attachment:fixed;");
    // name() gives #rrggbb without alpha, so red becomes background-color:#ff0000;
    const QColor color = m_color.toQColor();
    if (color.isValid())
        css += QStringLiteral("background-color:") + color.name() + QLatin1Char(';');
    return css;
}
