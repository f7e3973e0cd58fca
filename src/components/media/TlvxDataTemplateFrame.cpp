/*
 * Shows the components of one of the site's templates inside a clipped rectangle of the page. The
 * link names the template, which is looked up in the project when needed; componentHtml joins the
 * HTML of its visible components and writeIntoPage adds the clipping box. The nesting depth kept
 * in the context and in the resource operation ends recursion when templates frame each other or
 * themselves. Rendering goes one level deep, whereas resource operations follow framed templates
 * further.
 */
#include "components/media/TlvxDataTemplateFrame.h"

#include "core/util/FileSystemUtil.h"
#include "project/HTMLElementTemplateContext.h"
#include "project/PageHTMLGenerationContext.h"
#include "project/ResourceReferenceOperation.h"
#include "project/WebPageData.h"
#include "project/WebProject.h"

#include <memory>

TlvxDataTemplateFrame::TlvxDataTemplateFrame()
{
    geometry().setSize(QSize(100, 100));
}

void TlvxDataTemplateFrame::copyFrom(const XmlMapping &other)
{
    // Copying takes over the link, not the template's components, so the copy shows the same
    // template.
    if (const auto *frame = dynamic_cast<const TlvxDataTemplateFrame *>(&other)) {
        if (frame != this)
            *this = *frame;
        return;
    }
    XmlMapping::copyFrom(other);
}

void TlvxDataTemplateFrame::copy(const WysiwygDataGeneric &other)
{
    if (dynamic_cast<const TlvxDataTemplateFrame *>(&other))
        copyFrom(other);
    else
        TlvxDataGeneric::copy(other);
}

void TlvxDataTemplateFrame::xmlSerializeData(XmlMappingContext *ctx)
{
    xmlMap(ctx, QStringLiteral("link"), m_link);
}

QString TlvxDataTemplateFrame::templateName() const
{
    // The name comes from the page file: only a file of the pages folder is a template.
    const QString name = m_link.getUrl();
    // An address or a path gives an empty name, linkedPage then returns null, and the frame shows
    // nothing.
    return FileSystemUtil::isBareName(name) ? name : QString();
}

WebPageData *TlvxDataTemplateFrame::linkedPage(WebProject *project) const
{
    const QString name = templateName();
    if (!project || name.isEmpty())
        return nullptr;
    return project->page(name, true);
}

void TlvxDataTemplateFrame::applyResourceOperation(ResourceReferenceOperation *op)
{
    TlvxDataGeneric::applyResourceOperation(op);
    // The link is handed over by pointer and may be changed by the operation, so the template is
    // looked up only afterwards, from the link as it then stands.
    op->processLink(&m_link, op->currentPageName());
    // This ends the recursion when a template frames itself. A frame at depth 3 still visits its
    // template's components at depth 4; a frame among those handles its own link and stops here.
    if (op->nestingDepth() > maxOperationDepth)
        return;
    WebPageData *page = linkedPage(op->project());
    if (!page)
        return;
    const QList<XmlMapping *> components = page->components();
    for (XmlMapping *component : components) {
        auto *data = dynamic_cast<TlvxDataGeneric *>(component);
        if (!data)
            continue;
        // The depth is raised just for the nested call and lowered again at once, so sibling
        // components are visited at the same depth.
        op->setNestingDepth(op->nestingDepth() + 1);
        data->applyResourceOperation(op);
        op->setNestingDepth(op->nestingDepth() - 1);
    }
}

QString TlvxDataTemplateFrame::componentHtml(HTMLElementTemplateContext *ctx)
{
    // A frame inside a framed template is reached with depth 1 and writes nothing, so a template
    // that frames itself cannot loop.
    if (!ctx || ctx->nestingDepth() > 0)
        return QString();
    WebProject *project = WebProject::currentProject();
    if (!project)
        project = ctx->project();
    WebPageData *page = linkedPage(project);
    if (!page)
        return QString();
    // The language is settled by the template page, from the one the context asks for, and is used
    // for the visibility test.
    const QString language = page->dataLanguage(ctx->language());
    PageHTMLGenerationContext *pageContext = ctx->pageContext();
    QString result;
    const QList<XmlMapping *> components = page->components();
    for (XmlMapping *component : components) {
        const auto *data = dynamic_cast<const TlvxDataGeneric *>(component);
        if (!data || !WebPageData::isComponentVisible(data, page, pageContext, language))
            continue;
        // The cached template is shared by the generation and the editor's rendering, and some
        // writers change their data while writing: each writes from its own copy.
        std::unique_ptr<XmlMapping> copy(component->clone());
        auto *written = dynamic_cast<TlvxDataGeneric *>(copy.get());
        if (!written)
            continue;
        // Modules are registered only when a page is being written; a context without a page still
        // gets the HTML.
        if (pageContext)
            pageContext->addComponentModules(written);
        ctx->setNestingDepth(ctx->nestingDepth() + 1);
        QString html = written->componentHtml(ctx);
        ctx->setNestingDepth(ctx->nestingDepth() - 1);
        // The components' own position, z-index and rotation markers are set to 0 here. Left in
        // the text, they would still be there when writeIntoPage resolves the page markers of the
        // whole string with the frame's z.
        HTMLElementTemplateContext::resolveMacro(HTMLElementTemplateContext::positionXMarker, html,
                                                 0, false);
        HTMLElementTemplateContext::resolveMacro(HTMLElementTemplateContext::positionYMarker, html,
                                                 0, false);
        HTMLElementTemplateContext::resolveMacro(HTMLElementTemplateContext::zIndexMarker, html, 0,
                                                 false);
        HTMLElementTemplateContext::resolveMacro(HTMLElementTemplateContext::rotationMarker, html,
                                                 0, false);
        result += html;
    }
    return result;
}

void TlvxDataTemplateFrame::writeIntoPage(PageHTMLGenerationContext *ctx, int z)
{
    if (!ctx || !ctx->isOutputEnabled())
        return;
    // The box is built here and appended directly, because componentHtml returns just the inner
    // components without a wrapper. An empty or missing template still leaves the empty box on the
    // page.
    HTMLElementTemplateContext element(ctx);
    const QString inner = componentHtml(&element);
    QString html = QStringLiteral("<div class=\"vq-comp\" style=\"")
                   + positionSizeStyle(&element, geometry().z())
                   + QStringLiteral("\"><div style='position:absolute;width:100%;height:100%; "
                                    "overflow: hidden;'>")
                   + inner + QStringLiteral("</div></div>");
    HTMLElementTemplateContext::resolvePageMarkers(html, z);
    ctx->append(html);
}
