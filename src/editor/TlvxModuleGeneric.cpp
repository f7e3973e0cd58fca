#include "editor/TlvxModuleGeneric.h"

#include "editor/TlvxDataGeneric.h"

// Offscreen rendering
#include "editor/ComponentRenderService.h"
#include "editor/HTMLElementTemplateContext.h"
#include "editor/WysiwygComponent.h"
#include "project/ProjectFileResources.h"
#include "project/WebPageData.h"
#include "project/WebProject.h"

#include <QPainter>

TlvxModuleGeneric::TlvxModuleGeneric() = default;

TlvxModuleGeneric::~TlvxModuleGeneric()
{
    // A picture still being made for the module is not wanted any more.
    if (m_renderer)
        m_renderer->cancel(this);
}

QString TlvxModuleGeneric::displayName() const
{
    return WysiwygModuleGeneric::displayName();
}

QList<QGraphicsItem *> TlvxModuleGeneric::itemButtons()
{
    return {};
}

bool TlvxModuleGeneric::onInspectorValueChanged(QWidget *, WysiwygDataGeneric *,
                                                WysiwygDataGeneric *)
{
    return false;
}

int TlvxModuleGeneric::borderWidth(const WysiwygDataGeneric *data) const
{
    const auto *tlvx = dynamic_cast<const TlvxDataGeneric *>(data);
    return tlvx ? tlvx->background().borderSize() : 0;
}

bool TlvxModuleGeneric::isCodeComponent() const
{
    return false;
}

QString TlvxModuleGeneric::previewHeadHtml() const
{
    return {};
}

TlvxDataGeneric *TlvxModuleGeneric::getData() const
{
    return static_cast<TlvxDataGeneric *>(WysiwygModuleGeneric::getData());
}

QString TlvxModuleGeneric::getCurrentLangCodeOrDefault() const
{
    return {};
}

void TlvxModuleGeneric::paintPlaceholder(QPainter *, const QRect &)
{}

void TlvxModuleGeneric::paintComponentIcon(QPainter *, const QRect &, const QString &, bool)
{}

void TlvxModuleGeneric::paintComponentIconInside(QPainter *, const QString &)
{}

void TlvxModuleGeneric::paintLinkNotice(QPainter *, const QRect &, const QStringList &)
{}

// ---------------------------------------------------------------------------------------------
// Offscreen rendering

void TlvxModuleGeneric::initializingWebKitRenderer()
{
    if (m_createPage)
        m_renderer = ComponentRenderService::instance();
    if (!m_renderer)
        return;
    updateGeometryWekitRenderer();
    m_reloadTimer.setInterval(200);
    m_reloadTimer.setSingleShot(true);
    connect(&m_reloadTimer, &QTimer::timeout, this,
            &TlvxModuleGeneric::delayed_reloadWebKitRenderer, Qt::UniqueConnection);
    // Merges the pictures of one event-loop pass into one caching.
    m_renderTimer.setInterval(0);
    m_renderTimer.setSingleShot(true);
    connect(&m_renderTimer, &QTimer::timeout, this,
            &TlvxModuleGeneric::onTimerWekkitRendererTimeout, Qt::UniqueConnection);
}

QSize TlvxModuleGeneric::rendererSize() const
{
    const TlvxDataGeneric *data = getData();
    const QSize size = data ? data->geometry().size() : QSize();
    return QSize(size.width() + 2 * m_margin, size.height() + 2 * m_margin);
}

void TlvxModuleGeneric::updateGeometryWekitRenderer()
{
    if (!m_renderer)
        return;
    const QSize size = rendererSize();
    if (size == m_viewportSize)
        return;
    m_cache = QPixmap();
    m_viewportSize = size;
}

void TlvxModuleGeneric::delayed_reloadWebKitRenderer()
{
    reloadWebKitRenderer();
}

void TlvxModuleGeneric::reloadWebKitRenderer()
{
    if (!m_renderer || !WebProject::currentProject())
        return;
    // While a grip resizes the item the newest picture wins; otherwise a reload waits for the
    // pending one.
    const bool resizing = component() && component()->isResizing();
    if (m_loading && !resizing) {
        m_reloadTimer.start();
        return;
    }
    updateGeometryWekitRenderer();
    m_rendererEnabled = true;
    if (!getData())
        return;
    ComponentRenderJob job;
    job.html = previewPageText();
    job.baseUrl = previewBaseUrl();
    job.size = m_viewportSize;
    job.owner = this;
    job.deliver = [this](const QPixmap &picture) {
        receivePicture(picture);
    };
    m_loading = true;
    m_renderer->render(job);
}

QUrl TlvxModuleGeneric::previewBaseUrl() const
{
    if (!m_baseUrl.isEmpty())
        return QUrl(m_baseUrl);
    const WebProject *project = WebProject::currentProject();
    return project ? QUrl::fromLocalFile(project->projectContext().imagesPath()) : QUrl();
}

QString TlvxModuleGeneric::previewPageText()
{
    WebProject *project = WebProject::currentProject();
    TlvxDataGeneric *data = getData();
    if (!project || !data)
        return QString();
    HTMLElementTemplateContext context;
    context.setPageName(project->currentPageName());
    const WebPageData *page = project->page(project->currentPageName());
    const QString owner = data->getOwnerPageName();
    // A component of the page's template is shown in the language being edited.
    if ((page && page->isMultilanguage())
        || (!owner.isEmpty() && owner != project->currentPageName() && project->page(owner)))
        context.setLanguage(getCurrentLangCodeOrDefault());
    context.setSiteLanguage(getCurrentLangCodeOrDefault());

    QString html = data->componentHtml(&context);
    m_lastComponentHtml = html;
    HTMLElementTemplateContext::resolveMacro(HTMLElementTemplateContext::positionXMarker, html,
                                             m_margin, true);
    HTMLElementTemplateContext::resolveMacro(HTMLElementTemplateContext::positionYMarker, html,
                                             m_margin, true);
    HTMLElementTemplateContext::resolveMacro(HTMLElementTemplateContext::zIndexMarker, html, 0,
                                             true);
    HTMLElementTemplateContext::resolveMacro(HTMLElementTemplateContext::rotationMarker, html, 0,
                                             true);
    html.remove(QStringLiteral("#_VQ_IMG_ROOT_#"), Qt::CaseSensitive);

    const ProjectFileResources *staticFiles = project->staticFiles();
    return QStringLiteral(
               "<!DOCTYPE html PUBLIC \"-//W3C//DTD XHTML 1.0 Transitional//EN\"  "
               "\"http://www.w3.org/TR/xhtml1/DTD/xhtml1-transitional.dtd\">\n"
               "<html xmlns=\"http://www.w3.org/1999/xhtml\">\n"
               "<head>\n"
               "<meta http-equiv=\"Content-Type\" content=\"text/html;charset=utf-8\"/>\n")
           + (staticFiles ? staticFiles->includeTag(QStringLiteral("velloria_internal.js"), true)
                          : QString())
           + previewHeadHtml()
           + QStringLiteral("<script type='text/javascript'>\n"
                            "document.internalPreview = true\n"
                            "Translator.m_lang_for_filename = \"")
           + context.urlLanguage()
           + QStringLiteral("\"</script>\n"
                            "</head>\n"
                            "<body style=\"margin:0px;\">\n")
           + html + QStringLiteral("</body>\n</html>\n");
}

void TlvxModuleGeneric::receivePicture(const QPixmap &picture)
{
    m_picture = picture;
    onWekkitRendererChanged(QRect(QPoint(0, 0), picture.size()));
    onWekkitRendererLoaded(!picture.isNull());
}

void TlvxModuleGeneric::onWekkitRendererChanged(const QRect &)
{
    if (m_renderer)
        m_renderTimer.start();
}

void TlvxModuleGeneric::onTimerWekkitRendererTimeout()
{
    renderWebkitCaching();
}

void TlvxModuleGeneric::onWekkitRendererLoaded(bool)
{
    m_loading = false;
    renderWebkitCaching();
    emit webkitContentLoaded();
}

void TlvxModuleGeneric::renderWebkitCaching()
{
    if (!m_renderer)
        return;
    const QSize size = rendererSize();
    // A picture made for another size is not shown; the reload for the new size follows.
    if (m_picture.size() == size) {
        m_cache = m_picture;
    } else {
        m_cache = QPixmap(size);
        if (!m_cache.isNull())
            m_cache.fill(Qt::transparent);
    }
    if (component())
        component()->update();
}

void TlvxModuleGeneric::paintWebKitRenderer(QPainter *painter)
{
    painter->save();
    painter->setRenderHint(QPainter::SmoothPixmapTransform);
    painter->setRenderHint(QPainter::TextAntialiasing);
    if (m_renderer && m_rendererEnabled) {
        const bool resizing = component() && component()->isResizing();
        if (resizing) {
            // The last picture, stretched to the size being dragged, until the new one comes.
            if (!m_picture.isNull())
                painter->drawPixmap(QRect(QPoint(-m_margin, -m_margin), rendererSize()), m_picture);
        } else if (!m_cache.isNull()) {
            painter->drawPixmap(-m_margin, -m_margin, m_cache);
        }
    }
    painter->restore();
}

void TlvxModuleGeneric::setRendererEnabled(bool enabled)
{
    m_rendererEnabled = enabled;
    if (enabled || !m_renderer)
        return;
    m_renderer->cancel(this);
    m_loading = false;
    m_cache = QPixmap();
    m_picture = QPixmap();
    if (component())
        component()->update();
}

void TlvxModuleGeneric::onPropertyChanged(const QString &property)
{
    if (property == QLatin1String("resizing")) {
        reloadWebKitRenderer();
        return;
    }
    if (!m_renderer)
        return;
    updateGeometryWekitRenderer();
    m_reloadTimer.start();
}
