#pragma once

#include <QMutex>
#include <QThread>

// Base of a background operation with a stop flag; stopping waits for its thread. Derived
// classes guard their own shared fields with the operation mutex.
class AsyncOperation : public QThread
{
    Q_OBJECT

public:
    explicit AsyncOperation(QObject *parent = nullptr);
    ~AsyncOperation() override;

    void startOperation();
    void clearStop();
    bool isStopped() const;

    // Posts an OperationMessageEvent to the target, or to the operation itself without one.
    virtual void postMessage(const QString &text, const QString &detail, QObject *target);
    virtual void waitForEnd();

public slots:
    void stopTask();

protected:
    void run() override = 0;

    mutable QMutex m_operationMutex;

private:
    bool m_stopped = false;
};
