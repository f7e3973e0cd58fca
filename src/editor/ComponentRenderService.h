#pragma once

#include "editor/ComponentRenderJob.h"

#include <QList>
#include <QObject>

class ComponentRenderView;
class QWebEngineProfile;

// Renders the component previews of the editor for every module of the program on a small pool
// of hidden web views, serving their jobs first come, first served. An owner has at most one
// queued job: a newer one takes its place. Pictures go to their owners; one whose owner is gone
// is dropped. The service lives until the application object is destroyed, and deletes its
// views before their profile.
class ComponentRenderService : public QObject
{
    Q_OBJECT

public:
    static constexpr int poolSize = 3;

    // The program's service, created on first use.
    static ComponentRenderService *instance();
    // Deletes the service with its views; the next instance() makes a new one.
    static void shutdown();

    // Queues the job, or replaces the owner's queued job with it.
    void render(const ComponentRenderJob &job);
    // Drops the owner's queued job; its running job, if any, delivers nothing.
    void cancel(QObject *owner);
    // The owner has a queued or running job.
    bool hasJob(QObject *owner) const;

    QWebEngineProfile *profile() const { return m_profile; }
    int viewCount() const { return int(m_views.size()); }
    int busyViewCount() const;
    int queuedJobCount() const { return int(m_queue.size()); }

signals:
    // A view began the owner's job.
    void jobStarted(QObject *owner);

private:
    ComponentRenderService();
    ~ComponentRenderService() override;

    void dispatch();
    ComponentRenderView *freeView();
    void onViewFinished(ComponentRenderView *view, const QPixmap &picture);

    static ComponentRenderService *s_instance;

    QWebEngineProfile *m_profile;
    QList<ComponentRenderView *> m_views;
    QList<ComponentRenderJob> m_queue;
};
