#include "core/util/AsyncOperation.h"

#include "core/util/OperationMessageEvent.h"

#include <QCoreApplication>
#include <QMutexLocker>

AsyncOperation::AsyncOperation(QObject *parent)
    : QThread(parent)
{}

AsyncOperation::~AsyncOperation() = default;

void AsyncOperation::startOperation()
{
    if (isRunning())
        stopTask();
    clearStop();
    start(QThread::InheritPriority);
}

void AsyncOperation::stopTask()
{
    {
        QMutexLocker locker(&m_operationMutex);
        m_stopped = true;
    }
    // Waited for without the mutex: the worker takes it to read the fields it shares.
    waitForEnd();
}

void AsyncOperation::waitForEnd()
{
    wait();
}

void AsyncOperation::clearStop()
{
    QMutexLocker locker(&m_operationMutex);
    m_stopped = false;
}

bool AsyncOperation::isStopped() const
{
    QMutexLocker locker(&m_operationMutex);
    return m_stopped;
}

void AsyncOperation::postMessage(const QString &text, const QString &detail, QObject *target)
{
    QCoreApplication::postEvent(target ? target : this, new OperationMessageEvent(text, detail));
}
