#include "help/PageFinder.h"

#include <QWebEngineFindTextResult>

namespace {

// How long after its load a page may still answer a search with no match it would find.
constexpr int settleMilliseconds = 3000;
// How long a search sent while the page settles may go unanswered before it is sent again.
constexpr int unansweredMilliseconds = 250;
// The pause before a search answered with no match while the page settles is sent again.
constexpr int retryMilliseconds = 100;

} // namespace

PageFinder::PageFinder(QWebEnginePage *page, QObject *parent)
    : QObject(parent)
    , m_page(page)
{
    m_retry.setSingleShot(true);
    connect(&m_retry, &QTimer::timeout, this, &PageFinder::send);
    connect(page, &QWebEnginePage::loadStarted, this, &PageFinder::onLoadStarted);
    connect(page, &QWebEnginePage::loadFinished, this, &PageFinder::onLoadFinished);
}

void PageFinder::find(const QString &text, QWebEnginePage::FindFlags flags)
{
    m_text = text;
    m_flags = flags;
    m_waiting = true;
    if (!m_loading)
        send();
}

void PageFinder::clear()
{
    m_waiting = false;
    ++m_request;
    m_retry.stop();
    if (m_page)
        m_page->findText(QString());
}

void PageFinder::onLoadStarted()
{
    m_loading = true;
    m_settled = false;
    m_retry.stop();
}

void PageFinder::onLoadFinished()
{
    m_loading = false;
    m_loaded.start();
    if (m_waiting)
        send();
}

bool PageFinder::isSettling() const
{
    return m_loading
           || (!m_settled && m_loaded.isValid() && m_loaded.elapsed() < settleMilliseconds);
}

void PageFinder::send()
{
    if (!m_page || !m_waiting || m_loading)
        return;
    const int request = ++m_request;
    QPointer<PageFinder> finder(this);
    m_page->findText(m_text, m_flags, [finder, request](const QWebEngineFindTextResult &result) {
        if (finder)
            finder->onAnswer(request, result);
    });
    if (isSettling())
        m_retry.start(unansweredMilliseconds);
}

void PageFinder::onAnswer(int request, const QWebEngineFindTextResult &result)
{
    if (request != m_request || !m_waiting)
        return;
    m_retry.stop();
    const bool found = result.numberOfMatches() > 0;
    if (found) {
        m_settled = true;
    } else if (isSettling()) {
        m_retry.start(retryMilliseconds);
        return;
    }
    m_waiting = false;
    emit answered(m_text, m_flags, result);
}
