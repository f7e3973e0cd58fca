#include "editor/ComponentRenderPage.h"

#include <QColor>
#include <QWebEngineSettings>

ComponentRenderPage::ComponentRenderPage(QWebEngineProfile *profile, QObject *parent)
    : QWebEnginePage(profile, parent)
{
    setBackgroundColor(Qt::transparent);
    setAudioMuted(true);
    settings()->setAttribute(QWebEngineSettings::ShowScrollBars, false);
    settings()->setAttribute(QWebEngineSettings::JavascriptCanOpenWindows, false);
}

bool ComponentRenderPage::acceptNavigationRequest(const QUrl &, NavigationType type,
                                                  bool isMainFrame)
{
    if (!isMainFrame)
        return true;
    // The renderer's setHtml and load arrive as typed navigations.
    const bool allowed = m_navigationAllowed && type == NavigationTypeTyped;
    if (allowed)
        m_navigationAllowed = false;
    return allowed;
}

QWebEnginePage *ComponentRenderPage::createWindow(WebWindowType)
{
    return nullptr;
}

void ComponentRenderPage::javaScriptAlert(const QUrl &, const QString &)
{}

bool ComponentRenderPage::javaScriptConfirm(const QUrl &, const QString &)
{
    return false;
}

bool ComponentRenderPage::javaScriptPrompt(const QUrl &, const QString &, const QString &,
                                           QString *)
{
    return false;
}
