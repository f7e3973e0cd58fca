#pragma once

#include "editor/ComponentRenderJob.h"
#include "editor/PaintDoneMark.h"

#include <QPointer>
#include <QTimer>
#include <QWebEngineView>

class ComponentRenderPage;

// One hidden web view of the renderer's pool. It runs one job at a time: loads the job's page at
// the job's size and takes its picture once the page has reported its final state painted and a
// frame of the view shows it (the load's paint-done mark), then reports the job finished; a page
// that cannot be loaded, or does not finish loading in time, finishes with a null picture.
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

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void usePage(QWebEngineProfile *profile);
    void showOffScreen();
    // Follows the widget the view paints its frames into: it exists once the page has loaded.
    void followPaintedWidget();
    void onLoadFinished();
    void onPaintDone();
    void onStalled();
    // Takes the picture when the view shows the page's mark; otherwise the next frame is awaited.
    void checkPicture();
    void finish(const QPixmap &picture);
    void removeWorkingFile();
    // The page text is written into the base folder under a "$" name and loaded from there;
    // false when it could not be written.
    bool loadThroughFile();

    ComponentRenderPage *m_page = nullptr;
    ComponentRenderJob m_job;
    QPointer<QWidget> m_paintedWidget;
    PaintDoneMark m_mark;
    QTimer m_stallTimer;
    // Merges the frames of one event-loop pass into one look at the view.
    QTimer m_checkTimer;
    QString m_workingFile;
    bool m_busy = false;
    // The page reported its mark painted: every later frame may be the one showing it.
    bool m_paintDone = false;
    bool m_grabbing = false;
};
