#pragma once

#include "editor/PaintDoneMark.h"

#include <QWebEnginePage>

// The page in which component previews run. Their scripts run, but the page stays where the
// renderer put it: main-frame navigations the renderer did not start itself are refused (frames
// inside the page still load), no window opens, script dialogs are answered without showing
// anything, and sound is muted. Each load is given a mark that the page paints and reports once
// it shows its final state.
class ComponentRenderPage : public QWebEnginePage
{
    Q_OBJECT

public:
    ComponentRenderPage(QWebEngineProfile *profile, QObject *parent);

    // Lets the next main-frame navigation through: the renderer's own load.
    void allowNextNavigation() { m_navigationAllowed = true; }
    // The next load paints and reports this mark.
    void setPaintDoneMark(const PaintDoneMark &mark);

signals:
    // The page reported the mark of its load painted.
    void paintDone();

protected:
    bool acceptNavigationRequest(const QUrl &url, NavigationType type, bool isMainFrame) override;
    QWebEnginePage *createWindow(WebWindowType type) override;
    void javaScriptAlert(const QUrl &securityOrigin, const QString &msg) override;
    bool javaScriptConfirm(const QUrl &securityOrigin, const QString &msg) override;
    bool javaScriptPrompt(const QUrl &securityOrigin, const QString &msg,
                          const QString &defaultValue, QString *result) override;
    void javaScriptConsoleMessage(JavaScriptConsoleMessageLevel level, const QString &message,
                                  int lineNumber, const QString &sourceID) override;

private:
    bool m_navigationAllowed = false;
    PaintDoneMark m_mark;
};
