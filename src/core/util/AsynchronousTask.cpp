#include "core/util/AsynchronousTask.h"

#include "core/util/TaskMessageEvent.h"

#include <QCoreApplication>
#include <QTimerEvent>

namespace {
const int watcherInterval = 100;
const int hookRetryInterval = 10;
} // namespace

AsynchronousTask::AsynchronousTask(QObject *parent, const char *finishedSlot)
    : QThread(parent)
{
    if (finishedSlot)
        connectFinished(parent, finishedSlot);
    connect(&m_timeOutTimer, &QTimer::timeout, this, &AsynchronousTask::onInternalTimeOut);
}

AsynchronousTask::~AsynchronousTask() = default;

void AsynchronousTask::connectFinished(QObject *parent, const char *finishedSlot)
{
    connect(this, SIGNAL(taskFinished()), parent, finishedSlot);
}

void AsynchronousTask::startTask()
{
    m_stopped.storeRelease(0);
    if (m_watcherTimerId == -1)
        m_watcherTimerId = startTimer(watcherInterval);
    if (m_timeOut.loadAcquire() > 0)
        restartTimeOut();
    start(QThread::InheritPriority);
}

void AsynchronousTask::runInCallerThread()
{
    run();
    finishTask();
}

void AsynchronousTask::timerEvent(QTimerEvent *event)
{
    if (event->timerId() != m_watcherTimerId || isRunning())
        return;
    killTimer(m_watcherTimerId);
    m_watcherTimerId = -1;
    finishTask();
}

void AsynchronousTask::finishTask()
{
    m_timeOutTimer.stop();
    emit taskFinished();
    if (m_autoDelete)
        deleteLater();
}

// The flags are atomics so that a request is never lost and is read without the mutex, which
// the worker may hold for a while.
void AsynchronousTask::stopTask()
{
    m_stopped.storeRelease(1);
    runHookLocked(&AsynchronousTask::onStopTask);
}

bool AsynchronousTask::isStopped() const
{
    return m_stopped.loadAcquire() != 0;
}

void AsynchronousTask::setTimeOut(int milliseconds)
{
    m_timeOut.storeRelease(milliseconds);
    restartTimeOut();
}

void AsynchronousTask::restartTimeOut()
{
    m_timedOut.storeRelease(0);
    m_timeOutTimer.stop();
    const int timeOut = m_timeOut.loadAcquire();
    if (timeOut > 0) {
        m_timeOutTimer.setSingleShot(true);
        m_timeOutTimer.start(timeOut);
    }
}

bool AsynchronousTask::isTimedOut() const
{
    return m_timedOut.loadAcquire() != 0;
}

void AsynchronousTask::onInternalTimeOut()
{
    m_timedOut.storeRelease(1);
    runHookLocked(&AsynchronousTask::onTimeOut);
}

// Hooks run with the task mutex held, but the mutex is never waited for: a hook may itself
// request a stop, and the owning thread must not block on the worker. While the mutex is busy
// the hook is retried shortly on the owning thread.
void AsynchronousTask::runHookLocked(Hook hook)
{
    if (m_taskMutex.tryLock()) {
        (this->*hook)();
        m_taskMutex.unlock();
        return;
    }
    auto retry = [this, hook] {
        QTimer::singleShot(hookRetryInterval, this, [this, hook] { runHookLocked(hook); });
    };
    if (QThread::currentThread() == thread())
        retry();
    else
        QMetaObject::invokeMethod(this, retry, Qt::QueuedConnection);
}

void AsynchronousTask::setAutoDelete(bool autoDelete)
{
    m_autoDelete = autoDelete;
}

void AsynchronousTask::setReceiver(QObject *receiver)
{
    m_receiver = receiver;
}

QObject *AsynchronousTask::receiver() const
{
    return m_receiver.data();
}

void AsynchronousTask::postToReceiver(QEvent *event)
{
    if (QObject *target = m_receiver.data())
        QCoreApplication::postEvent(target, event);
    else
        delete event;
}

void AsynchronousTask::postMessage(const QString &text, const QString &detail)
{
    if (m_receiver)
        postToReceiver(new TaskMessageEvent(text, detail));
}
