#include "editor/WebViewFrameCapture.h"

#include <QEvent>
#include <QWebEngineView>

namespace {

// The picture is taken once the view has painted nothing for this long: the first paints after
// a load may still show an empty frame.
constexpr int captureSettleDelay = 50;
// A page is pictured this long after its load when it paints no frame.
constexpr int captureFallbackDelay = 1000;

} // namespace

WebViewFrameCapture::WebViewFrameCapture(QWebEngineView *view)
    : QObject(view)
    , m_view(view)
{
    m_settleTimer.setSingleShot(true);
    m_settleTimer.setInterval(captureSettleDelay);
    m_fallbackTimer.setSingleShot(true);
    m_fallbackTimer.setInterval(captureFallbackDelay);
    connect(&m_settleTimer, &QTimer::timeout, this, &WebViewFrameCapture::onTimeout);
    connect(&m_fallbackTimer, &QTimer::timeout, this, &WebViewFrameCapture::onTimeout);
}

void WebViewFrameCapture::followPaintedWidget()
{
    QWidget *proxy = m_view->focusProxy();
    if (!proxy || proxy == m_paintedWidget)
        return;
    if (m_paintedWidget)
        m_paintedWidget->removeEventFilter(this);
    m_paintedWidget = proxy;
    proxy->installEventFilter(this);
}

void WebViewFrameCapture::watch()
{
    followPaintedWidget();
    m_watching = true;
    m_fallbackTimer.start();
}

void WebViewFrameCapture::stop()
{
    m_watching = false;
    m_settleTimer.stop();
    m_fallbackTimer.stop();
}

QPixmap WebViewFrameCapture::grab()
{
    // Grabbing paints the view, which would start the settle timer again.
    m_grabbing = true;
    const QPixmap picture = m_view->grab();
    m_grabbing = false;
    return picture;
}

bool WebViewFrameCapture::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == m_paintedWidget && event->type() == QEvent::Paint && m_watching && !m_grabbing)
        m_settleTimer.start();
    return QObject::eventFilter(watched, event);
}

void WebViewFrameCapture::onTimeout()
{
    m_settleTimer.stop();
    m_fallbackTimer.stop();
    if (m_watching)
        emit pictureDue();
}
