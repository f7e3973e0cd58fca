/*
 * Displays the store's rendering under two overlays: a label that can hold a still picture and,
 * above it, a transparent widget that takes the mouse. A load freezes the view, scripts are queued
 * on the page, and the callback of the last one removes the picture. The overlays are children of
 * the view, so they are resized and raised again whenever the view's size or its children change.
 */
#include "shop/prestashop/style/editor/PSCustomizationPreview.h"

#include "shop/prestashop/PrestaShopSynchronizer.h"
#include "shop/prestashop/blocks/editor/CustomWebPage.h"
#include "shop/prestashop/blocks/editor/ShopWebProfile.h"

#include <QChildEvent>
#include <QLabel>
#include <QMouseEvent>
#include <QWebEngineProfile>
#include <QWebEngineScript>

namespace {

// Takes every mouse and wheel event over the preview: the page's render child would otherwise
// receive them whatever the view's attributes say.
class PreviewMouseShield : public QWidget
{
public:
    explicit PreviewMouseShield(QWidget *parent)
        : QWidget(parent)
    {
        // Both attributes keep the shield from painting a background, so the page or the still
        // picture remains visible through it.
        setAttribute(Qt::WA_NoSystemBackground);
        setAttribute(Qt::WA_TranslucentBackground);
    }

protected:
    void mousePressEvent(QMouseEvent *event) override { event->accept(); }
    void mouseReleaseEvent(QMouseEvent *event) override { event->accept(); }
    void mouseDoubleClickEvent(QMouseEvent *event) override { event->accept(); }
    void mouseMoveEvent(QMouseEvent *event) override { event->accept(); }
    void wheelEvent(QWheelEvent *event) override { event->accept(); }
    void contextMenuEvent(QContextMenuEvent *event) override { event->accept(); }
};

} // namespace

PSCustomizationPreview::PSCustomizationPreview(QWidget *parent)
    : QWebEngineView(parent)
    , m_still(nullptr)
    , m_shield(nullptr)
{
    PrestaShopSynchronizer *synchronizer = PrestaShopSynchronizer::current();
    ShopWebProfile *shopProfile
        = synchronizer ? ShopWebProfile::forSynchronizer(synchronizer) : nullptr;
    // Without a shop the preview still needs a page; nothing of it is kept.
    m_profile
        = shopProfile ? static_cast<QWebEngineProfile *>(shopProfile) : new QWebEngineProfile(this);
    m_page = new CustomWebPage(m_profile, this);
    if (shopProfile)
        m_page->setShopOrigin(shopProfile->shopBase());
    setPage(m_page);
    m_still = new QLabel(this);
    // Hidden explicitly, since showing the view would otherwise show the label as well and
    // isFrozen() would report a picture that was never taken.
    m_still->hide();
    m_shield = new PreviewMouseShield(this);
    // childEvent() ignored the children added so far because m_shield was still null, so the
    // stacking is set up here.
    raiseOverlays();
}

PSCustomizationPreview::~PSCustomizationPreview()
{
    // The page goes first, while the view still holds its painting widget.
    delete m_page;
}

void PSCustomizationPreview::loadShopUrl(const QUrl &url)
{
    // The cast fails for the substitute profile, which has no shop cookies or base. For a shop
    // profile both are brought up to date before the load, so its first request already carries
    // the cookies.
    if (auto *shopProfile = qobject_cast<ShopWebProfile *>(m_profile)) {
        shopProfile->copyCookiesToViews();
        m_page->setShopOrigin(shopProfile->shopBase());
    }
    m_page->loadShopUrl(url);
}

void PSCustomizationPreview::evaluate(const QString &script)
{
    // The main world is where the page's own scripts live, so the script can reach the injected
    // jQuery and the wrapper's handler objects. The call returns before the script has run.
    m_page->runJavaScript(script, QWebEngineScript::MainWorld);
}

void PSCustomizationPreview::evaluateThenThaw(const QString &script)
{
    // The callback may come after the preview was destroyed; the QPointer is null by then and
    // thaw() is skipped.
    m_page->runJavaScript(script, QWebEngineScript::MainWorld,
                          [preview = QPointer<PSCustomizationPreview>(this)](const QVariant &) {
                              if (preview)
                                  preview->thaw();
                          });
}

void PSCustomizationPreview::freeze()
{
    // A load that starts while the picture is up keeps the first one; grabbing again would only
    // capture the overlay.
    if (isFrozen())
        return;
    m_still->setPixmap(grab());
    m_still->setGeometry(rect());
    m_still->show();
    raiseOverlays();
}

void PSCustomizationPreview::thaw()
{
    m_still->hide();
    m_still->clear();
}

bool PSCustomizationPreview::isFrozen() const
{
    // Tests isHidden() rather than isVisible(), which is also false while the preview lies on a
    // tab that is not shown.
    return !m_still->isHidden();
}

void PSCustomizationPreview::resizeEvent(QResizeEvent *event)
{
    QWebEngineView::resizeEvent(event);
    m_still->setGeometry(rect());
    m_shield->setGeometry(rect());
}

void PSCustomizationPreview::childEvent(QChildEvent *event)
{
    QWebEngineView::childEvent(event);
    // The render child arrives after the overlays and must stay below them.
    if (event->added() && m_shield)
        raiseOverlays();
}

void PSCustomizationPreview::raiseOverlays()
{
    // The order matters: the widget raised last is on top, so the shield also covers the still
    // picture.
    m_still->raise();
    m_shield->raise();
    m_shield->setGeometry(rect());
}
