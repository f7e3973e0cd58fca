#pragma once

#include <QAtomicInt>
#include <QMutex>
#include <QPointer>
#include <QThread>
#include <QTimer>

class QEvent;

// Base of stoppable background work watched from the thread that started it: finish signal,
// optional time-out, stop request and optional deletion of itself when done. A derived class
// supplies run(); the task mutex is theirs to guard what run() shares with the owning thread.
class AsynchronousTask : public QThread
{
    Q_OBJECT

public:
    // finishedSlot: a slot of parent written as SLOT(...) does, or null.
    explicit AsynchronousTask(QObject *parent = nullptr, const char *finishedSlot = nullptr);
    ~AsynchronousTask() override;

    void startTask();
    void runInCallerThread();

    bool isStopped() const;
    void setTimeOut(int milliseconds);
    void restartTimeOut();
    bool isTimedOut() const;
    void setAutoDelete(bool autoDelete);

    void setReceiver(QObject *receiver);
    QObject *receiver() const;
    void postToReceiver(QEvent *event);
    virtual void postMessage(const QString &text, const QString &detail);

signals:
    void taskFinished();

public slots:
    void stopTask();

protected slots:
    virtual void onStopTask() {}
    virtual void onTimeOut() {}
    void onInternalTimeOut();

protected:
    void run() override = 0;
    void timerEvent(QTimerEvent *event) override;
    void connectFinished(QObject *parent, const char *finishedSlot);
    void finishTask();

    QMutex m_taskMutex;

private:
    using Hook = void (AsynchronousTask::*)();
    void runHookLocked(Hook hook);

    QPointer<QObject> m_receiver;
    QAtomicInt m_stopped = 0;
    int m_watcherTimerId = -1;
    QTimer m_timeOutTimer;
    QAtomicInt m_timeOut = -1;
    QAtomicInt m_timedOut = 0;
    bool m_autoDelete = true;
};
