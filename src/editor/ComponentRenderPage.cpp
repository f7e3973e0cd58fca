/*
 * Keeps a previewed page where its renderer put it and reports when it has painted. Before a load
 * the renderer permits one navigation and sets a mark; the injected script of that mark writes a
 * console message, which javaScriptConsoleMessage() turns into paintDone().
 */
#include "editor/ComponentRenderPage.h"

#include <QColor>
#include <QWebEngineScript>
#include <QWebEngineScriptCollection>
#include <QWebEngineSettings>

namespace {

const QString markScriptName = QStringLiteral("velloria-paint-done-mark");

} // namespace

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
    // The permission serves one load: a later navigation by the page's scripts is refused. A
    // refused request leaves it in place for the load still to come.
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

void ComponentRenderPage::setPaintDoneMark(const PaintDoneMark &mark)
{
    m_mark = mark;
    QWebEngineScriptCollection &collection = scripts();
    const QList<QWebEngineScript> previous = collection.find(markScriptName);
    // Scripts stay in the collection from one load to the next, so the previous mark's would
    // otherwise run again beside the new one.
    for (const QWebEngineScript &script : previous)
        collection.remove(script);
    // In a world of its own, so that no script of the component can change or silence it.
    QWebEngineScript script;
    script.setName(markScriptName);
    script.setSourceCode(mark.script());
    // Injected at document creation, the script is in place before the page's own scripts run.
    script.setInjectionPoint(QWebEngineScript::DocumentCreation);
    script.setWorldId(QWebEngineScript::ApplicationWorld);
    script.setRunsOnSubFrames(false);
    collection.insert(script);
}

void ComponentRenderPage::javaScriptConsoleMessage(JavaScriptConsoleMessageLevel,
                                                   const QString &message, int, const QString &)
{
    // Other console messages are dropped, and before a mark is set nothing matches, not even an
    // empty message.
    if (!m_mark.isNull() && message == m_mark.message())
        emit paintDone();
}
