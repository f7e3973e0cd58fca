#pragma once

#include "editor/TlvxModuleGeneric.h"
#include "shop/prestashop/blocks/editor/PrestaShopModuleInfos.h"
#include "shop/prestashop/blocks/editor/ShopBlockView.h"

#include <QPointer>

class ComponentAnimationLoader;
class PrestaShopSynchronizer;
class ComponentAutoUpdater;
class CustomWebPage;
class QNetworkReply;

// The module shared by the four shop blocks. It shows the store's own rendering of the block:
// loads the block's rendering service into the block's hidden view, injects the site's jQuery,
// the shop's wrapper script and the project's style script, and paints the view's picture.
// While the store cannot be reached, or answered with an error, it paints the block's
// placeholder with the error text; while the block loads, its loading animation.
class AbstractPrestaShopModule : public TlvxModuleGeneric
{
    Q_OBJECT

public:
    explicit AbstractPrestaShopModule(const PrestaShopModuleInfos &infos);
    ~AbstractPrestaShopModule() override;

    PrestaShopModuleInfos infos() const { return m_infos; }
    void setInfos(const PrestaShopModuleInfos &infos) { m_infos = infos; }
    bool isLoaded() const { return m_infos.loaded; }
    void setLoaded(bool loaded) { m_infos.loaded = loaded; }
    bool isJQueryLoaded() const { return m_infos.jQueryLoaded; }
    void setJQueryLoaded(bool loaded) { m_infos.jQueryLoaded = loaded; }

    QString inspectorTitle() const override { return m_infos.title; }
    QStringList inspectorSheetNames() const override { return m_infos.inspectorNames; }

    void refreshContent(bool isNew) override;
    void onPropertyChanged(const QString &property) override;
    void paint(QPainter *painter) override;

    // The address of the block's rendering service for the language being edited.
    virtual QString rendererUrl() const = 0;
    // Evaluates the site's jQuery in the page; false without an open project or a readable file.
    virtual bool injectJQuery();

    // The block's page; null until the block has a view.
    CustomWebPage *shopPage() const;
    ShopBlockView *shopView() const { return m_view; }
    // The translation of "Loading..." and of the product-selection message.
    static QString loadingText();
    static QString noProductText();
    // The loading picture of a block kind.
    static int loadingKind(int kind);
    // The rendering service's address with the editor's language asked as a page asks for it:
    // the code "pt" as "br", any other code as it is.
    static QString withEditorLanguage(QString url);

public slots:
    void reloadWebKitRenderer() override;
    virtual void onLoadStarted();
    virtual void onLoadFinished(bool ok);
    virtual void replyFinished();

protected:
    // The record of a block whose general sheet (when named) comes first, followed by the style
    // and geometry sheets; a new block takes the least size.
    static PrestaShopModuleInfos blockInfos(int kind, const QString &title,
                                            const QString &generalSheet, const QSize &minimum,
                                            const QSize &maximum);
    // The address a renderer function of the current synchroniser gives for the editor's
    // language, from the configured shop address: the page carries the shop's cookies. Empty
    // without a synchroniser.
    QString shopRendererUrl(QString (PrestaShopSynchronizer::*renderer)(const QString &, bool)
                                const) const;

    bool initializingOwnRenderer() override;
    // Sends a GET request through the shop client; its reply calls replyFinished.
    QNetworkReply *requestFromShop(const QString &url);
    // Evaluates a script in the block's page.
    void evaluate(const QString &script);

private:
    // The rendering service's address names a shop: false while the publishing parameters give
    // no shop address, when there is nothing to load and the placeholder is shown.
    bool hasShopAddress() const;
    void attachView(ShopBlockView *view);
    // The view follows the block's size.
    void updateViewGeometry();
    void setToolTipText(const QString &text);

    ComponentAutoUpdater *m_autoUpdater;
    ComponentAnimationLoader *m_animationLoader;
    PrestaShopModuleInfos m_infos;
    QPointer<ShopBlockView> m_view;
    // The block has been attached to its scene item: a view that arrives later loads at once.
    bool m_attached = false;
    // A reload was asked while the page loaded.
    bool m_reloadAsked = false;
};
