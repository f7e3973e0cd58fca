#include "shop/prestashop/blocks/editor/ShopBlockView.h"

#include "editor/WebViewFrameCapture.h"
#include "shop/prestashop/blocks/editor/CustomWebPage.h"
#include "shop/prestashop/blocks/editor/ShopWebProfile.h"

ShopBlockView::ShopBlockView(ShopWebProfile *profile)
    : m_profile(profile)
    , m_page(new CustomWebPage(profile, this))
    , m_capture(new WebViewFrameCapture(this))
{
    // Drawn for pictures only: never on screen, never holding the program open.
    setWindowFlags(Qt::Tool | Qt::FramelessWindowHint | Qt::WindowDoesNotAcceptFocus
                   | Qt::WindowTransparentForInput);
    setAttribute(Qt::WA_DontShowOnScreen);
    setAttribute(Qt::WA_QuitOnClose, false);
    setAttribute(Qt::WA_ShowWithoutActivating);
    setAttribute(Qt::WA_TranslucentBackground);
    m_page->setShopOrigin(profile->shopBase());
    setPage(m_page);
    connect(m_page, &QWebEnginePage::loadStarted, m_capture, &WebViewFrameCapture::stop);
    connect(m_page, &QWebEnginePage::loadFinished, m_capture, &WebViewFrameCapture::watch);
    connect(m_capture, &WebViewFrameCapture::pictureDue, this, &ShopBlockView::onPictureDue);
}

ShopBlockView::~ShopBlockView()
{
    // The page goes first, while the view still holds its painting widget.
    delete m_page;
}

void ShopBlockView::loadBlock(const QUrl &url)
{
    m_profile->copyCookiesToViews();
    m_page->setShopOrigin(m_profile->shopBase());
    m_page->loadShopUrl(url);
    // Shown once the load has given the page its painting widget: a window created before that
    // widget exists is created anew when it comes, and on some platforms goes on screen then.
    if (!isVisible())
        show();
}

void ShopBlockView::onPictureDue()
{
    emit pictureReady(m_capture->grab());
}
