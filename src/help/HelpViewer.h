#pragma once

#include "help/WebViewProtocolHandler.h"

#include <QUrl>
#include <QWebEngineView>

#include <QHash>

class QHelpEngine;
class QWebEngineProfile;

// The web view of the help window. Every page and picture comes from the help collection
// through its own off-the-record profile; the view keeps a zoom factor and reports the state of
// its history and selection for the window's tool bar.
class HelpViewer : public QWebEngineView
{
    Q_OBJECT

public:
    // The zoom bounds of the web view: values outside are ignored by it.
    static constexpr qreal minimumZoom = 0.25;
    static constexpr qreal maximumZoom = 5.0;
    static constexpr qreal zoomStep = 0.1;

    explicit HelpViewer(QWidget *parent = nullptr);
    ~HelpViewer() override;

    void setHelpEngine(QHelpEngine *engine);
    QHelpEngine *helpEngine() const { return engine; }
    qreal zoom() const { return m_zoom; }
    bool isLoadFinished() const { return m_loadFinished; }
    WebViewProtocolHandler::Page *helpPage() const { return m_page; }

    // Tells the pages' script object "helpWindow" the parent topic of each page (pages not
    // listed have none) and the tool tip of the pages' arrow to it.
    void setParentTopics(const QHash<QUrl, QUrl> &parents, const QString &upToolTip);

signals:
    void copyAvailable(bool available);
    void backwardAvailable(bool available);
    void forwardAvailable(bool available);
    void highlighted(const QString &text);
    void sourceChanged(const QUrl &url);
    void printRequested();

public slots:
    void setSource(const QUrl &name);
    void resetZoom();
    void zoomIn(qreal range);
    void zoomIn();
    void zoomOut(qreal range);
    void zoomOut();

protected slots:
    void actionChanged();
    void setLoadStarted();
    void setLoadFinished(bool ok);

private:
    void applyZoom(qreal zoom);
    void emitHistoryState();

    QHelpEngine *engine = nullptr;
    qreal m_zoom = 1.0;
    bool m_loadFinished = false;
    QWebEngineProfile *m_profile = nullptr;
    WebViewProtocolHandler::Page *m_page = nullptr;
};
