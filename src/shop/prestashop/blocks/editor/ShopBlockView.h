#pragma once

#include <QPixmap>
#include <QWebEngineView>

class CustomWebPage;
class ShopWebProfile;
class WebViewFrameCapture;

// The hidden view of one shop block: holds the block's page at the block's size and gives a
// picture after the load and after every later repaint of the page (scripts, arrows, resizes).
class ShopBlockView : public QWebEngineView
{
    Q_OBJECT

public:
    explicit ShopBlockView(ShopWebProfile *profile);
    ~ShopBlockView() override;

    CustomWebPage *shopPage() const { return m_page; }
    // Loads the block's address with the shop client's cookies.
    void loadBlock(const QUrl &url);

signals:
    void pictureReady(const QPixmap &picture);

private:
    void onPictureDue();

    ShopWebProfile *m_profile;
    CustomWebPage *m_page;
    WebViewFrameCapture *m_capture;
};
