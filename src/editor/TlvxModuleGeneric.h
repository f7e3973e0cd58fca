#pragma once

#include "editor/WysiwygModuleGeneric.h"
#include "project/WysiwygComponentGeometricData.h"

#include <QIcon>
#include <QList>
#include <QRect>
#include <QString>
#include <QStringList>

// Offscreen rendering
#include <QPixmap>
#include <QPointer>
#include <QTimer>
#include <QUrl>

class ComponentRenderService;
class TlvxDataGeneric;

// The base of every concrete component module: answers the module protocol for components
// whose data derives from TlvxDataGeneric, offers the remove and inspector buttons, keeps the
// area inside the border when the border width is edited, and provides the painting aids of the
// components that show an icon placeholder or a link notice.
class TlvxModuleGeneric : public WysiwygModuleGeneric
{
    Q_OBJECT

public:
    TlvxModuleGeneric();
    ~TlvxModuleGeneric() override;

    // "Component Name", translated in the context named after the module's class.
    QString displayName() const override;
    // The red remove button, then the blue inspector button.
    QList<QGraphicsItem *> itemButtons() override;
    // The icon of an item button: its picture and its hover picture.
    static QIcon itemButtonIcon(const QString &normal, const QString &hover);
    // Keeps the area inside the border in place when the border width is edited: the
    // component grows or shrinks by the border change on each side about its centre.
    bool onInspectorValueChanged(QWidget *widget, WysiwygDataGeneric *before,
                                 WysiwygDataGeneric *after) override;
    int borderWidth(const WysiwygDataGeneric *data) const override;
    // The position that keeps the centre of the frame, turned by the geometry's rotation, in
    // place when the frame takes the new size; a coordinate of 0 or less becomes 0.
    static QPoint centredPosition(const WysiwygComponentGeometricData &geometry,
                                  const QSize &newSize);

    virtual bool isCodeComponent() const;
    // Extra head HTML of the page the component is rendered in.
    virtual QString previewHeadHtml() const;
    // Whether the preview page loads scripts or pictures from web addresses.
    virtual bool previewLoadsRemoteContent() const;
    TlvxDataGeneric *getData() const;

    // The language the page editor shows the component in: its current language for a
    // component of the page, its secondary language for the others (template elements above
    // all); empty outside a page editor.
    QString getCurrentLangCode() const;
    // The same, or the open project's default language when that is empty.
    QString getCurrentLangCodeOrDefault() const;
    // The site's languages when the component is shown in one, else one empty code.
    QStringList getLanguageList() const;
    // On a site with several languages, one entry per language that masks the component in
    // it or shows it again.
    void contextMenu(QMenu *menu) override;

    // A translucent rounded box: blue while the component has no content, green once it has,
    // grey when the item is not active.
    void paintPlaceholder(QPainter *painter, const QRect &rect);
    // The placeholder with the component's class icon (when showIcon) and the label centred in
    // it; nothing for an inactive item without content.
    void paintComponentIcon(QPainter *painter, const QRect &rect, const QString &label,
                            bool showIcon);
    void paintComponentIconInside(QPainter *painter, const QString &label);
    // A small link picture in the top-right corner of rect when notices holds "link".
    void paintLinkNotice(QPainter *painter, const QRect &rect, const QStringList &notices);

public slots:
    // The slot of the per-language entries: masks or shows the component in the entry's
    // language as one undo step.
    void action_masking_component_in_lang();

signals:
    void webkitContentLoaded();

private:
    // The language of getCurrentLangCode, empty without a page editor, where the renderer of a
    // component shown elsewhere (a dialog's preview, a picture made for a test) asks it.
    QString editorLangCode() const;
    bool isItemActive() const;
    bool dataHasContent() const;

    // --- Offscreen rendering --------------------------------------------------------------
    // The component is shown as a picture of its own HTML, rendered by the program's
    // ComponentRenderService in a one-component page with a free margin around it.
public:
    // Takes the renderer (when createPage is set) and asks for the first picture 200 ms later.
    void initializingWebKitRenderer();
    // Paints the last picture with the component's corner on the item's origin.
    void paintWebKitRenderer(QPainter *painter);
    // False: the job is cancelled and nothing is painted until the next reload.
    void setRendererEnabled(bool enabled);
    void onPropertyChanged(const QString &property) override;
    // The preview page of the component as it stands now; keeps the component's HTML before
    // its markers were resolved as lastComponentHtml.
    QString previewPageText();
    QString lastComponentHtml() const { return m_lastComponentHtml; }
    QPixmap renderCache() const { return m_cache; }
    QSize rendererViewportSize() const { return m_viewportSize; }
    bool isRendererLoading() const { return m_loading; }

public slots:
    virtual void reloadWebKitRenderer();
    void delayed_reloadWebKitRenderer();
    void updateGeometryWekitRenderer();
    void renderWebkitCaching();
    void onTimerWekkitRendererTimeout();
    void onWekkitRendererLoaded(bool ok);
    void onWekkitRendererChanged(const QRect &rect);

protected:
    // The preview's base URL when a component sets one, else the project's images folder.
    QString m_baseUrl;
    // initializingWebKitRenderer takes the renderer.
    bool m_createPage = true;
    // Set by a module that paints itself from its own pictures: it never takes the renderer.
    bool m_imageFlag = false;
    // The free margin in pixels around the component in the offscreen rendering.
    void setRendererMargin(int margin) { m_margin = margin; }
    // A shop block is drawn from a web view of its own, which keeps the state of the store's
    // page, in place of the program's renderer. Called once the project has a shop
    // synchroniser; true when the module set up its view.
    virtual bool initializingOwnRenderer();
    // A picture of the module's own view; the caching and painting above show it.
    void setRenderedPicture(const QPixmap &picture);
    void setRendererLoading(bool loading) { m_loading = loading; }

private:
    bool hasRenderer() const;
    QSize rendererSize() const;
    QUrl previewBaseUrl() const;
    // Asks the renderer for a picture; unless newestWins, a pending one defers it by 200 ms.
    void reloadRendering(bool newestWins);
    // A picture of an older job than the one shown is dropped: jobs of one module may run on two
    // views at once and finish in any order.
    void receivePicture(quint64 job, const QPixmap &picture);

    bool m_rendererEnabled = true;
    QPointer<ComponentRenderService> m_renderer;
    bool m_ownRenderer = false;
    int m_margin = 30;
    QString m_lastComponentHtml;
    QSize m_viewportSize{-1, -1};
    // A render job is pending.
    bool m_loading = false;
    // The number of the last job asked for, and of the job whose picture is shown.
    quint64 m_lastJob = 0;
    quint64 m_shownJob = 0;
    QTimer m_reloadTimer;
    QPixmap m_cache;
    // The last picture received, whatever its size: shown scaled while a grip resizes.
    QPixmap m_picture;
    QTimer m_renderTimer;
    // --- End of offscreen rendering -------------------------------------------------------
};
