#include "editor/ComponentRenderService.h"

#include "editor/ComponentRenderView.h"

#include <QCoreApplication>
#include <QWebEngineProfile>

ComponentRenderService *ComponentRenderService::s_instance = nullptr;

ComponentRenderService *ComponentRenderService::instance()
{
    if (!s_instance) {
        s_instance = new ComponentRenderService;
        // The views go while the event loop's application is still whole: deleting a web view
        // in the application's destructor can crash in the web engine's scene graph.
        QObject::connect(qApp, &QCoreApplication::aboutToQuit, &ComponentRenderService::shutdown);
        // Programs that never run the event loop: added after the web engine's own clean-up, so
        // it runs before it (post routines run in the reverse order of their addition).
        qAddPostRoutine(&ComponentRenderService::shutdown);
    }
    return s_instance;
}

void ComponentRenderService::shutdown()
{
    delete s_instance;
    s_instance = nullptr;
}

// An off-the-record profile: previews leave no cookies, cache or storage behind.
ComponentRenderService::ComponentRenderService()
    : m_profile(new QWebEngineProfile(this))
{}

ComponentRenderService::~ComponentRenderService()
{
    // The views' pages must go before their profile.
    qDeleteAll(m_views);
    m_views.clear();
}

void ComponentRenderService::render(const ComponentRenderJob &job)
{
    for (ComponentRenderJob &queued : m_queue) {
        if (queued.owner == job.owner) {
            queued = job;
            return;
        }
    }
    m_queue.append(job);
    dispatch();
}

void ComponentRenderService::cancel(QObject *owner)
{
    m_queue.erase(
        std::remove_if(m_queue.begin(), m_queue.end(),
                       [owner](const ComponentRenderJob &job) { return job.owner == owner; }),
        m_queue.end());
    for (ComponentRenderView *view : std::as_const(m_views)) {
        if (view->isBusy() && view->job().owner == owner)
            view->dropOwner();
    }
}

bool ComponentRenderService::hasJob(QObject *owner) const
{
    for (const ComponentRenderJob &job : m_queue) {
        if (job.owner == owner)
            return true;
    }
    for (const ComponentRenderView *view : m_views) {
        if (view->isBusy() && view->job().owner == owner)
            return true;
    }
    return false;
}

int ComponentRenderService::busyViewCount() const
{
    return int(std::count_if(m_views.cbegin(), m_views.cend(),
                             [](const ComponentRenderView *view) { return view->isBusy(); }));
}

ComponentRenderView *ComponentRenderService::freeView()
{
    for (ComponentRenderView *view : std::as_const(m_views)) {
        if (!view->isBusy())
            return view;
    }
    if (m_views.size() >= poolSize)
        return nullptr;
    auto *view = new ComponentRenderView(m_profile);
    connect(view, &ComponentRenderView::finished, this, &ComponentRenderService::onViewFinished);
    m_views.append(view);
    return view;
}

void ComponentRenderService::dispatch()
{
    while (!m_queue.isEmpty()) {
        // Jobs of owners that are gone are dropped unrun.
        if (!m_queue.first().owner) {
            m_queue.removeFirst();
            continue;
        }
        ComponentRenderView *view = freeView();
        if (!view)
            return;
        ComponentRenderJob job = m_queue.takeFirst();
        if (!job.profile)
            job.profile = m_profile;
        QObject *owner = job.owner;
        view->start(job);
        emit jobStarted(owner);
    }
}

void ComponentRenderService::onViewFinished(ComponentRenderView *view, const QPixmap &picture)
{
    const ComponentRenderJob job = view->takeJob();
    if (job.owner && job.deliver)
        job.deliver(picture);
    dispatch();
}
