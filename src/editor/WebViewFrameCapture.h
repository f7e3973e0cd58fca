#pragma once

#include <QObject>
#include <QPixmap>
#include <QPointer>
#include <QTimer>

class QWebEngineView;
class QWidget;

// Tells when a hidden web view holds a picture worth taking: once the frames it paints after a
// load have settled (or, when it paints none, a while after the load), and again after every
// later repaint while it is watched. Grabbing through it paints the view without starting a new
// capture.
class WebViewFrameCapture : public QObject
{
    Q_OBJECT

public:
    explicit WebViewFrameCapture(QWebEngineView *view);

    // Follows the widget the view paints its frames into (it exists once the view has been
    // shown and has loaded).
    void followPaintedWidget();
    // The page has loaded: a picture is due when its frames settle, or after the fallback delay.
    void watch();
    void stop();
    bool isWatching() const { return m_watching; }
    // The view's picture.
    QPixmap grab();

signals:
    void pictureDue();

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void onTimeout();

    QWebEngineView *m_view;
    QPointer<QWidget> m_paintedWidget;
    QTimer m_settleTimer;
    QTimer m_fallbackTimer;
    bool m_watching = false;
    bool m_grabbing = false;
};
