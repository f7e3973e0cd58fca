#pragma once

#include "editor/ComponentRenderJob.h"
#include "editor/WebViewFrameCapture.h"

#include <QTimer>
#include <QWebEngineView>

class ComponentRenderPage;

// One hidden web view of the renderer's pool. It runs one job at a time: loads the job's page at
// the job's size and takes its picture once the frames painted after the load have settled (or,
// when no frame comes, one second after the load), then reports the job finished; a page that
// cannot be loaded, or does not finish loading in time, finishes with a null picture.
class ComponentRenderView : public QWebEngineView
{
    Q_OBJECT

public:
    // Pages above this many bytes, percent-encoded, go through a working file: an in-memory page
    // is capped at 2 MB.
    static constexpr qsizetype inMemoryPageLimit = 1900 * 1024;

    explicit ComponentRenderView(QWebEngineProfile *profile);
    ~ComponentRenderView() override;

    bool isBusy() const { return m_busy; }
    const ComponentRenderJob &job() const { return m_job; }
    void start(const ComponentRenderJob &job);
    // The running job's picture goes nowhere.
    void dropOwner() { m_job.owner = nullptr; }
    // Hands the finished job over and makes the view free again.
    ComponentRenderJob takeJob();

signals:
    void finished(ComponentRenderView *view, const QPixmap &picture);

private:
    void usePage(QWebEngineProfile *profile);
    void showOffScreen();
    void onLoadFinished();
    void onStalled();
    void takePicture();
    void removeWorkingFile();
    // The page text is written into the base folder under a "$" name and loaded from there;
    // false when it could not be written.
    bool loadThroughFile();

    ComponentRenderPage *m_page = nullptr;
    ComponentRenderJob m_job;
    WebViewFrameCapture *m_capture;
    QTimer m_stallTimer;
    QString m_workingFile;
    bool m_busy = false;
    bool m_loaded = false;
    // The page could not be loaded: the job ends without a picture.
    bool m_failed = false;
};
