#pragma once

#include <QElapsedTimer>
#include <QObject>
#include <QPointer>
#include <QString>
#include <QTimer>
#include <QWebEnginePage>

class QWebEngineFindTextResult;

// Sends the find-in-page searches of a web page and announces their answers. The web engine
// drops a search sent before it has drawn a newly loaded page and answers one sent soon after
// with no match, so while a page settles (from the start of its load until a search finds
// something on it, or a few seconds after the load finished) a search is held until the load
// finished and sent again until it finds something or the page had time to settle. Only the
// answer of the last search is announced.
class PageFinder : public QObject
{
    Q_OBJECT

public:
    PageFinder(QWebEnginePage *page, QObject *parent);

    void find(const QString &text, QWebEnginePage::FindFlags flags);
    // Forgets the search under way and clears the page's highlights.
    void clear();

signals:
    void answered(const QString &text, QWebEnginePage::FindFlags flags,
                  const QWebEngineFindTextResult &result);

private:
    void onLoadStarted();
    void onLoadFinished();
    bool isSettling() const;
    void send();
    void onAnswer(int request, const QWebEngineFindTextResult &result);

    QPointer<QWebEnginePage> m_page;
    QString m_text;
    QWebEnginePage::FindFlags m_flags;
    // A search is to be sent, or to be answered.
    bool m_waiting = false;
    int m_request = 0;
    bool m_loading = false;
    bool m_settled = true;
    QElapsedTimer m_loaded;
    QTimer m_retry;
};
