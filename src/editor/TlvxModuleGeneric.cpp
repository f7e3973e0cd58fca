/*
 * Gives a page component its editor behaviour: language handling, placeholder and icon painting,
 * and a picture of its HTML rendered offscreen. An edit restarts a short timer; when it fires,
 * reloadRendering() builds a small page around the component's HTML and hands it to the render
 * service as a numbered job. The finished picture comes back through receivePicture(), is turned
 * into the cache by renderWebkitCaching() and is drawn by paintWebKitRenderer().
 * initializingWebKitRenderer() has to run first, since it chooses the source of pictures and
 * connects both timers; until then the reload and caching methods return early.
 */
#include "editor/TlvxModuleGeneric.h"
#include "core/language/LanguageManager.h"
#include "editor/ComponentIconResources.h"
#include "editor/WysiwygComponent.h"
#include "editor/WysiwygComponentButton.h"
#include "editor/WysiwygScene.h"
#include "editor/WysiwygTolvexView.h"
#include "project/ApplicationSettings.h"
#include "project/TlvxDataGeneric.h"
#include "project/WebProject.h"
#include "widgets/GUI_PaintUtils.h"

// Offscreen rendering
#include "editor/ComponentRenderService.h"
#include "project/HTMLElementTemplateContext.h"
#include "project/ProjectFileResources.h"
#include "project/WebPageData.h"

#include "core/util/Util.h"

#include <QAction>
#include <QComboBox>
#include <QCoreApplication>
#include <QFontMetrics>
#include <QIcon>
#include <QLinearGradient>
#include <QMenu>
#include <QPainter>
#include <QPixmap>
#include <QTransform>

#include <QtMath>

namespace {

// Weighted grey of a colour; the weights add up to 32, so white stays 255. For (5, 95, 192) the
// sum is 55 + 1520 + 960 = 2535, which gives 79. Alpha is kept, so a greyed placeholder is as
// translucent as a coloured one.
QColor greyed(const QColor &color)
{
    const int grey = (11 * color.red() + 16 * color.green() + 5 * color.blue()) / 32;
    return QColor(grey, grey, grey, color.alpha());
}

// The centre of the rectangle (0, 0, size) turned by rot degrees about its top-left corner.
QPointF rotatedCentre(const QSize &size, int rot)
{
    return QTransform().rotate(rot).map(QPointF(size.width() / 2.0, size.height() / 2.0));
}

} // namespace

TlvxModuleGeneric::TlvxModuleGeneric() = default;

TlvxModuleGeneric::~TlvxModuleGeneric()
{
    // A picture still being made for the module is not wanted any more.
    if (m_renderer)
        m_renderer->cancel(this);
}

// metaObject() is virtual, so the text is looked up in the translation context of the object's own
// class: one key, "Component Name", serves every subclass that has its own meta-object.
QString TlvxModuleGeneric::displayName() const
{
    return QCoreApplication::translate(metaObject()->className(), "Component Name");
}

QIcon TlvxModuleGeneric::itemButtonIcon(const QString &normal, const QString &hover)
{
    QIcon icon;
    icon.addPixmap(QPixmap(normal), QIcon::Normal, QIcon::Off);
    icon.addPixmap(QPixmap(hover), QIcon::Normal, QIcon::Off);
    return icon;
}

// Each call creates a fresh pair of buttons, the remove button first.
QList<QGraphicsItem *> TlvxModuleGeneric::itemButtons()
{
    auto *remove = new WysiwygComponentButton(this, "action_remove");
    remove->setTheme(0);
    remove->setIcon(itemButtonIcon(QStringLiteral(":/inspectors/icone_delete.png"),
                                   QStringLiteral(":/inspectors/icone_delete_hover.png")));
    auto *inspector = new WysiwygComponentButton(this, "action_show_inspector");
    inspector->setIcon(
        itemButtonIcon(QStringLiteral(":/inspectors/icone_edit_properties.png"),
                       QStringLiteral(":/inspectors/icone_edit_properties_hover.png")));
    return {remove, inspector};
}

// Reacts only to the border size list; any other widget, or missing data, returns false and leaves
// the geometry alone. The component grows by the border on both sides, so the room inside the
// border stays the same: from 1 to 3 pixels, dOld is 2 and dNew is 6, and width and height each
// gain 4.
bool TlvxModuleGeneric::onInspectorValueChanged(QWidget *widget, WysiwygDataGeneric *before,
                                                WysiwygDataGeneric *after)
{
    if (!qobject_cast<QComboBox *>(widget)
        || widget->objectName() != QLatin1String("cb_border_size") || !before || !after)
        return false;

    const int dOld = Util::roundHalfUp(borderWidth(before) * 2.0);
    const int dNew = Util::roundHalfUp(borderWidth(after) * 2.0);
    WysiwygComponentGeometricData &geometry = after->geometry();
    const QSize size = geometry.size();
    const QSize grown(size.width() + dNew - dOld, size.height() + dNew - dOld);
    // The position must be set before the size, because centredPosition() reads the old size from
    // the same geometry object.
    geometry.setPos(centredPosition(geometry, grown));
    geometry.setSize(grown);
    return true;
}

// Finds the top-left position that keeps the component's centre in place when its size changes.
// The rotation turns about that corner, so the shift of the centre depends on the angle. Growing
// 100x50 to 104x54 at (10, 10) gives (8, 8) unrotated, but (12, 8) at 90 degrees, where the centre
// offset goes from (-25, 50) to (-27, 52).
QPoint TlvxModuleGeneric::centredPosition(const WysiwygComponentGeometricData &geometry,
                                          const QSize &newSize)
{
    const QPointF shift
        = rotatedCentre(newSize, geometry.rot()) - rotatedCentre(geometry.size(), geometry.rot());
    int x = geometry.pos().x() - Util::roundHalfUp(shift.x());
    int y = geometry.pos().y() - Util::roundHalfUp(shift.y());
    // Negative coordinates become 0, so close to the left or top edge the centre does move.
    if (x < 1)
        x = 0;
    if (y < 1)
        y = 0;
    return QPoint(x, y);
}

// Data of another kind, or null, fails the cast and counts as having no border.
int TlvxModuleGeneric::borderWidth(const WysiwygDataGeneric *data) const
{
    const auto *tlvx = dynamic_cast<const TlvxDataGeneric *>(data);
    return tlvx ? tlvx->background().borderSize() : 0;
}

bool TlvxModuleGeneric::isCodeComponent() const
{
    return false;
}

// The answer is copied into each render job as remoteContent.
bool TlvxModuleGeneric::previewLoadsRemoteContent() const
{
    return false;
}

// Extra markup that previewPageText() puts in the page's head, after the static script tag and
// before the inline script.
QString TlvxModuleGeneric::previewHeadHtml() const
{
    return {};
}

// The cast is unchecked: a module of this class must hold TlvxDataGeneric data or none at all.
TlvxDataGeneric *TlvxModuleGeneric::getData() const
{
    return static_cast<TlvxDataGeneric *>(WysiwygModuleGeneric::getData());
}

// Language the component is shown in: the view's current one for an active component, the
// secondary one for an inactive one. Empty, without a warning, when the component is in no scene
// or its view is not a WysiwygTolvexView.
QString TlvxModuleGeneric::editorLangCode() const
{
    WysiwygComponent *item = component();
    WysiwygScene *scene = item ? item->getScene() : nullptr;
    const auto *view = scene ? qobject_cast<const WysiwygTolvexView *>(scene->getView()) : nullptr;
    if (!view)
        return QString();
    return item->isActive() ? view->getCurrentLangCode() : view->getSecondaryLangCode();
}

// Same result as editorLangCode(), but logs a warning where there is no page editor view. Code
// that may run outside one calls editorLangCode() instead, as previewPageText() does.
QString TlvxModuleGeneric::getCurrentLangCode() const
{
    WysiwygComponent *item = component();
    WysiwygScene *scene = item ? item->getScene() : nullptr;
    if (!scene || !qobject_cast<const WysiwygTolvexView *>(scene->getView()))
        qWarning("dev error:TlvxModuleGeneric::getCurrentLangCode");
    return editorLangCode();
}

// Falls back to the project's default language when the editor gives none; with no project open
// the empty code is returned as it is.
QString TlvxModuleGeneric::getCurrentLangCodeOrDefault() const
{
    const QString code = getCurrentLangCode();
    const WebProject *project = WebProject::currentProject();
    return code.isEmpty() && project ? project->defaultLanguage() : code;
}

// Without a project or an editor language the list holds one empty code rather than nothing, so a
// loop over it still runs once.
QStringList TlvxModuleGeneric::getLanguageList() const
{
    const WebProject *project = WebProject::currentProject();
    if (project && !getCurrentLangCode().isEmpty())
        return project->multilanguageSettings().languages();
    return {QString()};
}

// Adds one checkable entry per project language, checked where the component is hidden. Nothing is
// added for a project with a single language or when the editor gives no language.
void TlvxModuleGeneric::contextMenu(QMenu *menu)
{
    const WebProject *project = WebProject::currentProject();
    const TlvxDataGeneric *data = getData();
    if (!project || !data || !project->multilanguageSettings().isMultilanguage()
        || getCurrentLangCode().isEmpty())
        return;
    const QStringList languages = project->multilanguageSettings().languages();
    const QStringList hidden = data->hiddenLanguages();
    // Counted over the project's languages rather than by subtracting list sizes, because the
    // hidden list may hold codes the project does not have. With en, fr, de and only de hidden,
    // visible is 2 and both others can be masked; once fr is hidden too, the entry for en is
    // disabled.
    qsizetype visible = 0;
    for (const QString &code : languages) {
        if (!hidden.contains(code))
            ++visible;
    }
    for (const QString &code : languages) {
        auto *action = new QAction(menu);
        const bool masked = hidden.contains(code);
        action->setCheckable(true);
        // The slot reads the language code back from here, as all entries share one slot.
        action->setData(code);
        action->setChecked(masked);
        // A component keeps at least one language it shows in.
        if (!masked && visible < 2)
            action->setEnabled(false);
        action->setIcon(QIcon(QPixmap::fromImage(LanguageManager::languageFlag(code))));
        action->setText((masked ? tr("Show component in '%1'") : tr("Mask component in '%1'"))
                            .arg(LanguageManager::languageName(code)));
        connect(action, &QAction::triggered, this,
                &TlvxModuleGeneric::action_masking_component_in_lang);
        menu->addAction(action);
    }
    menu->addSeparator();
}

// Runs only as the slot of a menu entry: it needs sender() to find the language.
void TlvxModuleGeneric::action_masking_component_in_lang()
{
    const auto *action = qobject_cast<const QAction *>(sender());
    TlvxDataGeneric *data = getData();
    if (!action || !data)
        return;
    const QString code = action->data().toString();
    const QStringList before = data->hiddenLanguages();
    QStringList after = before;
    // A checkable action toggles before it emits triggered, so checked here means that the user
    // has just asked to hide the component.
    if (action->isChecked()) {
        if (!after.contains(code))
            after.append(code);
    } else {
        after.removeAll(code);
    }
    WysiwygComponent *item = component();
    WysiwygScene *scene = item ? item->getScene() : nullptr;
    if (after != before && scene) {
        // The new list is set only long enough to write the XML dump, then the old one is put
        // back. The data therefore still holds its former state when the scene receives the
        // change, and the scene is what applies it.
        data->setHiddenLanguages(after);
        const QString dump = data->toXmlString(QStringLiteral("dump"), true);
        data->setHiddenLanguages(before);
        scene->pushPropertyChange({item}, {dump});
    }
    // Runs even if the list did not change, or when the change could not be pushed for lack of a
    // difference.
    if (auto *view = scene ? qobject_cast<WysiwygTolvexView *>(scene->getView()) : nullptr)
        view->applyLanguage();
}

bool TlvxModuleGeneric::isItemActive() const
{
    return component() && component()->isActive();
}

bool TlvxModuleGeneric::dataHasContent() const
{
    const TlvxDataGeneric *data = getData();
    return data && data->hasContent();
}

// Fills the rectangle with a translucent vertical gradient: blue without content, green with it,
// grey for an inactive component. The painter is not saved: on return its brush is empty and its
// pen is still NoPen.
void TlvxModuleGeneric::paintPlaceholder(QPainter *painter, const QRect &rect)
{
    QColor top(192, 252, 254, 76);
    QColor bottom(5, 95, 192, 76);
    if (dataHasContent()) {
        top = QColor(176, 255, 184, 51);
        bottom = QColor(0, 188, 0, 51);
    }
    if (!isItemActive()) {
        top = greyed(top);
        bottom = greyed(bottom);
    }
    QLinearGradient gradient(rect.left(), rect.top(), rect.left(), rect.bottom());
    gradient.setColorAt(0, top);
    gradient.setColorAt(1, bottom);
    painter->setPen(Qt::NoPen);
    painter->setBrush(gradient);
    GUI_PaintUtils::drawRoundedRect(painter, rect, 4);
    painter->setBrush(QBrush());
}

// Draws the placeholder, then the icon above the label, centred together in the area 4 pixels
// inside rect. An inactive component without content draws nothing at all, and an area that
// shrinks to nothing gets the placeholder alone.
void TlvxModuleGeneric::paintComponentIcon(QPainter *painter, const QRect &rect,
                                           const QString &label, bool showIcon)
{
    if (!isItemActive() && !dataHasContent())
        return;
    paintPlaceholder(painter, rect);

    const QRect area = rect.adjusted(4, 4, -4, -4);
    if (area.width() <= 0 || area.height() <= 0)
        return;
    QPixmap icon;
    if (showIcon) {
        ComponentIconResources::ensureLoaded();
        const QString className = getData() ? getData()->className() : QString();
        icon = *cachedPixmap(
            className + QStringLiteral("::img_icon"),
            QStringLiteral(":/icones_components/") + className + QStringLiteral(".png"), QSize());
    }

    painter->save();
    QFont font = painter->font();
    font.setPixelSize(11);
    painter->setFont(font);
    painter->setRenderHint(QPainter::TextAntialiasing, true);

    // The label box is the wrapped text with a 2-pixel margin on each side.
    const QString text = label.trimmed();
    // The same flags measure and draw the text, so that the wrapping in the box matches what was
    // measured.
    const int textFlags = Qt::AlignHCenter | Qt::AlignTop | Qt::TextWordWrap;
    QRect textRect;
    if (!text.isEmpty()) {
        // The height of 100000 leaves the text free to wrap into as many lines as it needs; only
        // the width limits it.
        textRect = QFontMetrics(font).boundingRect(QRect(0, 0, qMax(1, area.width() - 4), 100000),
                                                   textFlags, text);
    }
    const QSize box = text.isEmpty() ? QSize() : textRect.size() + QSize(4, 4);
    const int gap = (!icon.isNull() && !text.isEmpty()) ? 4 : 0;

    QSize iconSize = icon.size();
    if (!icon.isNull()) {
        // The label keeps its height and the icon takes what is left, shrunk if needed but never
        // enlarged. In a 92x72 area with a 64x18 label box and a gap of 4, the room is 92x50 and a
        // 64x64 icon becomes 50x50. The minimum of 1 keeps the room positive when the label fills
        // the area.
        const QSize room(area.width(), qMax(1, area.height() - box.height() - gap));
        if (iconSize.width() > room.width() || iconSize.height() > room.height())
            iconSize.scale(room, Qt::KeepAspectRatio);
    }

    const int total = (icon.isNull() ? 0 : iconSize.height()) + gap + box.height();
    // If the label is taller than the area, the difference is negative and the block sticks out
    // evenly above and below.
    int y = area.top() + (area.height() - total) / 2;
    if (!icon.isNull()) {
        const QRect target(area.left() + (area.width() - iconSize.width()) / 2, y, iconSize.width(),
                           iconSize.height());
        painter->setRenderHint(QPainter::SmoothPixmapTransform, true);
        painter->drawPixmap(target, icon);
        y += iconSize.height() + gap;
    }
    if (!text.isEmpty()) {
        const QRect boxRect(area.left() + (area.width() - box.width()) / 2, y, box.width(),
                            box.height());
        painter->setPen(Qt::NoPen);
        painter->setBrush(QColor(255, 255, 255, 178));
        painter->setRenderHint(QPainter::Antialiasing, true);
        painter->drawRoundedRect(boxRect, 3, 3);
        painter->setPen(QColor(40, 40, 40));
        painter->drawText(boxRect.adjusted(2, 2, -2, -2), textFlags, text);
    }
    painter->restore();
}

void TlvxModuleGeneric::paintComponentIconInside(QPainter *painter, const QString &label)
{
    if (const TlvxDataGeneric *data = getData())
        paintComponentIcon(painter, data->innerRect(), label, true);
}

// Draws the link mark in the top right corner if the notices contain "link". An icon that is
// larger than rect is left out rather than scaled.
void TlvxModuleGeneric::paintLinkNotice(QPainter *painter, const QRect &rect,
                                        const QStringList &notices)
{
    if (notices.isEmpty() || (!isItemActive() && !dataHasContent()))
        return;
    if (!notices.contains(QStringLiteral("link")))
        return;
    const QPixmap *icon = cachedPixmap(QStringLiteral("TlvxModuleGeneric::link_icon"),
                                       ApplicationSettings::skinImagesFolder()
                                           + QStringLiteral("wysiwyg/link_notice.png"),
                                       QSize());
    if (icon->isNull() || icon->width() > rect.width() || icon->height() > rect.height())
        return;
    // QRect::right() is the last column inside the rectangle, hence the 1: for a rect starting at
    // 0 and 100 wide, a 16-pixel icon goes to 99 + 1 - 16 = 84.
    painter->drawPixmap(rect.right() + 1 - icon->width(), rect.top(), *icon);
}

// ---------------------------------------------------------------------------------------------
// Offscreen rendering

void TlvxModuleGeneric::initializingWebKitRenderer()
{
    if (m_imageFlag)
        return;
    const TlvxDataGeneric *data = getData();
    if (data && data->className().contains(QLatin1String("prestashop"), Qt::CaseInsensitive)) {
        const WebProject *project = WebProject::currentProject();
        if (!project || !project->prestaShopSynchronizer()) {
            qWarning("%s: No PrestaShopSynchronizer available.", Q_FUNC_INFO);
            return;
        }
        // Here the module has to supply its pictures itself, through setRenderedPicture();
        // m_renderer stays unset, so the reload methods do nothing for it.
        m_ownRenderer = initializingOwnRenderer();
        if (!m_ownRenderer)
            return;
    } else if (m_createPage) {
        m_renderer = ComponentRenderService::instance();
    }
    if (!hasRenderer())
        return;
    updateGeometryWekitRenderer();
    // Each start() restarts the 200 ms, so a burst of edits leads to one rendering after the last
    // of them. The unique connections let this method run again without firing the slots twice.
    m_reloadTimer.setInterval(200);
    m_reloadTimer.setSingleShot(true);
    connect(&m_reloadTimer, &QTimer::timeout, this,
            &TlvxModuleGeneric::delayed_reloadWebKitRenderer, Qt::UniqueConnection);
    // Merges the pictures of one event-loop pass into one caching.
    m_renderTimer.setInterval(0);
    m_renderTimer.setSingleShot(true);
    connect(&m_renderTimer, &QTimer::timeout, this,
            &TlvxModuleGeneric::onTimerWekkitRendererTimeout, Qt::UniqueConnection);
    // A component joining the canvas (a new one, a paste, an undone removal) has no picture
    // yet: ask for its first one as for an edit, so that one pass of attachments renders once.
    if (m_renderer)
        m_reloadTimer.start();
}

// Pictures come either from the shared service or from the module itself. Caching and painting
// accept both, while requesting and cancelling jobs test m_renderer alone.
bool TlvxModuleGeneric::hasRenderer() const
{
    return m_renderer || m_ownRenderer;
}

// The base class makes no pictures of its own; false ends the initialization before the timers are
// connected.
bool TlvxModuleGeneric::initializingOwnRenderer()
{
    return false;
}

// Entry for pictures not made by a service job. It has no job number to compare, so the latest
// call wins.
void TlvxModuleGeneric::setRenderedPicture(const QPixmap &picture)
{
    m_picture = picture;
    onWekkitRendererChanged(QRect(QPoint(0, 0), picture.size()));
}

// Size of the picture, with the margin on all four sides: a 200x100 component with a margin of 10
// needs 220x120.
QSize TlvxModuleGeneric::rendererSize() const
{
    const TlvxDataGeneric *data = getData();
    const QSize size = data ? data->geometry().size() : QSize();
    return QSize(size.width() + 2 * m_margin, size.height() + 2 * m_margin);
}

void TlvxModuleGeneric::updateGeometryWekitRenderer()
{
    if (!hasRenderer())
        return;
    const QSize size = rendererSize();
    if (size == m_viewportSize)
        return;
    // Only the cache is dropped. m_picture is kept, because paintWebKitRenderer() stretches it
    // while a resize is going on.
    m_cache = QPixmap();
    m_viewportSize = size;
}

void TlvxModuleGeneric::delayed_reloadWebKitRenderer()
{
    reloadWebKitRenderer();
}

void TlvxModuleGeneric::reloadWebKitRenderer()
{
    reloadRendering(false);
}

// Sends the component's present state to the render service. With newestWins false, a job still
// loading postpones the request by another 200 ms, repeatedly if need be; with true, a new job is
// sent at once and the job numbers decide which picture is kept.
void TlvxModuleGeneric::reloadRendering(bool newestWins)
{
    if (!m_renderer || !WebProject::currentProject())
        return;
    if (m_loading && !newestWins) {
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
    job.remoteContent = previewLoadsRemoteContent();
    job.owner = this;
    // The number is captured by value, so each delivery knows which request it answers. The lambda
    // also holds a bare this, and owner is the key under which the destructor cancels the module's
    // jobs.
    const quint64 number = ++m_lastJob;
    job.deliver = [this, number](const QPixmap &picture) {
        receivePicture(number, picture);
    };
    // Set before render(), so that a delivery made inside that call would not have its reset of
    // the flag overwritten.
    m_loading = true;
    // The job takes the data as it stands: a reload still waiting is answered by it.
    m_reloadTimer.stop();
    m_renderer->render(job);
}

// An explicit m_baseUrl wins over the project's image folder; with neither, the URL is empty.
QUrl TlvxModuleGeneric::previewBaseUrl() const
{
    if (!m_baseUrl.isEmpty())
        return QUrl(m_baseUrl);
    const WebProject *project = WebProject::currentProject();
    return project ? QUrl::fromLocalFile(project->projectContext().imagesPath()) : QUrl();
}

// Builds the complete page for the renderer, or an empty string without a project or data. The
// component is placed at the margin's offset with no rotation, to fit the picture size from
// rendererSize().
QString TlvxModuleGeneric::previewPageText()
{
    WebProject *project = WebProject::currentProject();
    TlvxDataGeneric *data = getData();
    if (!project || !data)
        return QString();
    // Outside a page editor the component is shown in the site's default language.
    const QString shown = editorLangCode();
    const QString shownOrDefault = shown.isEmpty() ? project->defaultLanguage() : shown;
    HTMLElementTemplateContext context;
    context.setPageName(project->currentPageName());
    const WebPageData *page = project->page(project->currentPageName());
    const QString owner = data->getOwnerPageName();
    // Stays empty if the current page is not found; shownLanguage() is then asked with an empty
    // code and the default language.
    QString language;
    if (page)
        language = page->componentLanguage(shownOrDefault);
    // A component of the page's template is shown in the template's language.
    if (!owner.isEmpty() && owner != project->currentPageName() && project->page(owner))
        language = shown;
    // A language the component holds no texts of shows those of another, as published.
    context.setLanguage(
        data->languageDataList().shownLanguage(language, project->defaultLanguage()));
    context.setSiteLanguage(shownOrDefault);

    QString html = data->componentHtml(&context);
    // Kept before the markers are replaced, so it holds the component's HTML as generated.
    m_lastComponentHtml = html;
    HTMLElementTemplateContext::resolveMacro(HTMLElementTemplateContext::positionXMarker, html,
                                             m_margin, true);
    HTMLElementTemplateContext::resolveMacro(HTMLElementTemplateContext::positionYMarker, html,
                                             m_margin, true);
    HTMLElementTemplateContext::resolveMacro(HTMLElementTemplateContext::zIndexMarker, html, 0,
                                             true);
    HTMLElementTemplateContext::resolveMacro(HTMLElementTemplateContext::rotationMarker, html, 0,
                                             true);
    // What follows the marker is left for the page's base address to resolve, see
    // previewBaseUrl().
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

// Accepts a picture only if its job is newer than the one shown. If jobs 4 and 5 overlap and 5
// arrives first, m_shownJob becomes 5 and the late picture of 4 is dropped; the loading state is
// still updated, since that job has ended as well.
void TlvxModuleGeneric::receivePicture(quint64 job, const QPixmap &picture)
{
    if (job > m_shownJob) {
        m_shownJob = job;
        m_picture = picture;
        onWekkitRendererChanged(QRect(QPoint(0, 0), picture.size()));
    }
    onWekkitRendererLoaded(!picture.isNull());
}

// The rectangle is ignored, because the cache is rebuilt as a whole.
void TlvxModuleGeneric::onWekkitRendererChanged(const QRect &)
{
    if (hasRenderer())
        m_renderTimer.start();
}

void TlvxModuleGeneric::onTimerWekkitRendererTimeout()
{
    renderWebkitCaching();
}

void TlvxModuleGeneric::onWekkitRendererLoaded(bool)
{
    // Loading while a job is pending: a resize may have asked for a newer picture.
    m_loading = m_renderer && m_renderer->hasJob(this);
    renderWebkitCaching();
    emit webkitContentLoaded();
}

// Makes the cache from the last picture and asks for a repaint. A picture of another size,
// including a null one after a failed rendering, gives a transparent cache of the right size
// instead.
void TlvxModuleGeneric::renderWebkitCaching()
{
    if (!hasRenderer())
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

// Draws at minus the margin, because the picture includes the margin around the component: with a
// margin of 10 it starts at (-10, -10) and the component itself lands on the origin. Nothing is
// drawn until m_rendererEnabled is set, which the first reload does.
void TlvxModuleGeneric::paintWebKitRenderer(QPainter *painter)
{
    painter->save();
    painter->setRenderHint(QPainter::SmoothPixmapTransform);
    painter->setRenderHint(QPainter::TextAntialiasing);
    if (hasRenderer() && m_rendererEnabled) {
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

// Switching on only sets the flag; the picture comes with the next reload. Switching off also
// cancels the job and drops both pixmaps, but for a module with its own renderer it changes the
// flag alone.
void TlvxModuleGeneric::setRendererEnabled(bool enabled)
{
    m_rendererEnabled = enabled;
    if (enabled || !m_renderer)
        return;
    // Switched off stays off: a reload still waiting would load the page again.
    m_reloadTimer.stop();
    m_renderer->cancel(this);
    // The cancelled job will not reset this flag; left true, it would make each later ordinary
    // reload keep postponing itself.
    m_loading = false;
    m_cache = QPixmap();
    m_picture = QPixmap();
    if (component())
        component()->update();
}

// A resize step renders at once, while any other property waits for the reload timer, so that
// quick successive edits are rendered together.
void TlvxModuleGeneric::onPropertyChanged(const QString &property)
{
    // During a grip resize the newest picture wins over the one being made.
    if (property == QLatin1String("resizing")) {
        reloadRendering(true);
        return;
    }
    if (!m_renderer)
        return;
    updateGeometryWekitRenderer();
    m_reloadTimer.start();
}
