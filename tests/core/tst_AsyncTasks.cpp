#include "TestMain.h"
#include "core/util/AsyncOperation.h"
#include "core/util/AsynchronousTask.h"
#include "core/util/OperationMessageEvent.h"
#include "core/util/TaskMessageEvent.h"

#include <QElapsedTimer>
#include <QPointer>
#include <QSemaphore>
#include <QSignalSpy>
#include <QTest>

#include <functional>

namespace {

class TestTask : public AsynchronousTask
{
public:
    using AsynchronousTask::AsynchronousTask;

    std::function<void(TestTask *)> work;
    QAtomicInt runs = 0;
    QAtomicInt stopHooks = 0;
    QAtomicInt timeOutHooks = 0;

    QMutex &taskMutex() { return m_taskMutex; }

protected:
    void run() override
    {
        runs.ref();
        if (work)
            work(this);
    }
    void onStopTask() override { stopHooks.ref(); }
    void onTimeOut() override { timeOutHooks.ref(); }
};

void runUntilStopped(TestTask *task)
{
    while (!task->isStopped())
        QThread::msleep(2);
}

// Work that holds the task mutex until released, then runs until stopped.
struct MutexHoldingWork
{
    QSemaphore locked;
    QSemaphore release;

    std::function<void(TestTask *)> work()
    {
        return [this](TestTask *task) {
            task->taskMutex().lock();
            locked.release();
            release.acquire();
            task->taskMutex().unlock();
            runUntilStopped(task);
        };
    }
};

class TestOperation : public AsyncOperation
{
public:
    using AsyncOperation::AsyncOperation;
    QAtomicInt runs = 0;
    QStringList selfMessages;

    bool event(QEvent *event) override
    {
        if (event->type() != OperationMessageEvent::EventType)
            return AsyncOperation::event(event);
        selfMessages << static_cast<OperationMessageEvent *>(event)->text();
        return true;
    }

protected:
    void run() override
    {
        runs.ref();
        while (!isStopped())
            QThread::msleep(2);
    }
};

class EventCatcher : public QObject
{
public:
    QList<int> types;
    QStringList texts;
    QStringList details;

    bool event(QEvent *event) override
    {
        if (event->type() == TaskMessageEvent::EventType) {
            auto *message = static_cast<TaskMessageEvent *>(event);
            record(event->type(), message->text(), message->detail());
            return true;
        }
        if (event->type() == OperationMessageEvent::EventType) {
            auto *message = static_cast<OperationMessageEvent *>(event);
            record(event->type(), message->text(), message->detail());
            return true;
        }
        return QObject::event(event);
    }

private:
    void record(int type, const QString &text, const QString &detail)
    {
        types << type;
        texts << text;
        details << detail;
    }
};

} // namespace

class tst_AsyncTasks : public QObject
{
    Q_OBJECT

private slots:
    void finishedAtFirstWatcherTick();
    void secondStartWhileRunning();
    void timeOut_data();
    void timeOut();
    void autoDelete();
    void runInCallerThread();
    void stopWhileWorkerHoldsMutex();
    void timeOutWhileWorkerHoldsMutex();
    void taskMessages();
    void operationRestartAndMessages();
};

void tst_AsyncTasks::finishedAtFirstWatcherTick()
{
    TestTask task;
    task.setAutoDelete(false);
    QSignalSpy finished(&task, &AsynchronousTask::taskFinished);
    QElapsedTimer clock;
    clock.start();
    task.startTask();
    QVERIFY(finished.wait(2000));
    QVERIFY2(clock.elapsed() >= 90, qPrintable(QString::number(clock.elapsed())));
    QCOMPARE(task.runs.loadRelaxed(), 1);
}

void tst_AsyncTasks::secondStartWhileRunning()
{
    TestTask task;
    task.setAutoDelete(false);
    task.work = runUntilStopped;
    QSignalSpy finished(&task, &AsynchronousTask::taskFinished);
    task.startTask();
    task.startTask();
    QTest::qWait(150);
    task.stopTask();
    QVERIFY(finished.wait(2000));
    QTest::qWait(250);
    QCOMPARE(finished.count(), 1);
    QCOMPARE(task.runs.loadRelaxed(), 1);
    QCOMPARE(task.stopHooks.loadRelaxed(), 1);
}

void tst_AsyncTasks::timeOut_data()
{
    QTest::addColumn<int>("timeOut");
    QTest::addColumn<bool>("fires");
    QTest::newRow("none") << -1 << false;
    QTest::newRow("zero") << 0 << false;
    QTest::newRow("50 ms") << 50 << true;
}

void tst_AsyncTasks::timeOut()
{
    QFETCH(int, timeOut);
    QFETCH(bool, fires);
    TestTask task;
    task.setAutoDelete(false);
    task.work = runUntilStopped;
    task.setTimeOut(timeOut);
    task.startTask();
    QTest::qWait(250);
    QCOMPARE(task.isTimedOut(), fires);
    QCOMPARE(task.timeOutHooks.loadRelaxed(), fires ? 1 : 0);
    QVERIFY(task.isRunning()); // a time-out does not stop the work
    task.stopTask();
    QVERIFY(task.wait(2000));
}

void tst_AsyncTasks::autoDelete()
{
    QPointer<TestTask> kept = new TestTask;
    kept->setAutoDelete(false);
    QSignalSpy keptFinished(kept.data(), &AsynchronousTask::taskFinished);
    kept->startTask();
    QVERIFY(keptFinished.wait(2000));
    QTest::qWait(50);
    QVERIFY(kept);
    delete kept;

    QPointer<TestTask> dropped = new TestTask;
    QSignalSpy droppedFinished(dropped.data(), &AsynchronousTask::taskFinished);
    dropped->startTask();
    QVERIFY(droppedFinished.wait(2000));
    QTRY_VERIFY(!dropped);
}

void tst_AsyncTasks::runInCallerThread()
{
    TestTask task;
    task.setAutoDelete(false);
    Qt::HANDLE workerThread = nullptr;
    task.work = [&workerThread](TestTask *) {
        workerThread = QThread::currentThreadId();
    };
    QSignalSpy finished(&task, &AsynchronousTask::taskFinished);
    task.runInCallerThread();
    QCOMPARE(finished.count(), 1);
    QCOMPARE(workerThread, QThread::currentThreadId());
}

void tst_AsyncTasks::stopWhileWorkerHoldsMutex()
{
    TestTask task;
    task.setAutoDelete(false);
    MutexHoldingWork holder;
    task.work = holder.work();
    QSignalSpy finished(&task, &AsynchronousTask::taskFinished);
    task.startTask();
    QVERIFY(holder.locked.tryAcquire(1, 2000));

    task.stopTask();
    QVERIFY(task.isStopped());
    QCOMPARE(task.stopHooks.loadRelaxed(), 0);
    QTest::qWait(50);
    QCOMPARE(task.stopHooks.loadRelaxed(), 0); // still waiting for the mutex

    holder.release.release();
    // The worker may finish before the wait starts: the recorded signal counts.
    QTRY_VERIFY_WITH_TIMEOUT(!finished.isEmpty(), 2000);
    QTRY_COMPARE(task.stopHooks.loadRelaxed(), 1);
    QTest::qWait(50);
    QCOMPARE(task.stopHooks.loadRelaxed(), 1);
}

void tst_AsyncTasks::timeOutWhileWorkerHoldsMutex()
{
    TestTask task;
    task.setAutoDelete(false);
    MutexHoldingWork holder;
    task.work = holder.work();
    task.setTimeOut(30);
    task.startTask();
    QVERIFY(holder.locked.tryAcquire(1, 2000));
    QTRY_VERIFY(task.isTimedOut());
    QCOMPARE(task.timeOutHooks.loadRelaxed(), 0);
    holder.release.release();
    QTRY_COMPARE(task.timeOutHooks.loadRelaxed(), 1);
    task.stopTask();
    QVERIFY(task.wait(2000));
}

void tst_AsyncTasks::taskMessages()
{
    TestTask task;
    task.setAutoDelete(false);
    task.postMessage(QStringLiteral("lost"), QStringLiteral("nobody"));

    EventCatcher catcher;
    task.setReceiver(&catcher);
    QCOMPARE(task.receiver(), &catcher);
    task.postMessage(QStringLiteral("é"), QStringLiteral("détail"));
    task.postMessage(QStringLiteral("plain"), QStringLiteral("ascii"));
    QCoreApplication::sendPostedEvents(&catcher);
    QCOMPARE(catcher.types, (QList<int>{1100, 1100}));
    QCOMPARE(catcher.texts, (QStringList{QStringLiteral("é"), QStringLiteral("plain")}));
    QCOMPARE(catcher.details, (QStringList{QStringLiteral("détail"), QStringLiteral("ascii")}));

    {
        EventCatcher gone;
        task.setReceiver(&gone);
    }
    QCOMPARE(task.receiver(), nullptr);
    task.postMessage(QStringLiteral("lost"), QString()); // no receiver left: nothing is created
}

void tst_AsyncTasks::operationRestartAndMessages()
{
    TestOperation operation;
    operation.startOperation();
    QTRY_COMPARE(operation.runs.loadRelaxed(), 1);
    operation.startOperation(); // stops and waits for the running pass, then starts again
    QTRY_COMPARE(operation.runs.loadRelaxed(), 2);
    QVERIFY(operation.isRunning());
    QVERIFY(!operation.isStopped());
    operation.stopTask();
    QVERIFY(operation.isFinished());
    QVERIFY(operation.isStopped());

    EventCatcher target;
    operation.postMessage(QStringLiteral("é"), QStringLiteral("detail"), &target);
    QCoreApplication::sendPostedEvents(&target);
    QCOMPARE(target.types, QList<int>{1200});
    QCOMPARE(target.texts, QStringList{QStringLiteral("é")});

    // Without a target the message goes to the operation itself.
    operation.postMessage(QStringLiteral("self"), QString(), nullptr);
    QCoreApplication::sendPostedEvents(&operation);
    QCOMPARE(operation.selfMessages, QStringList{QStringLiteral("self")});
    QCOMPARE(target.texts.size(), 1);
}

VELLORIA_TEST_GUILESS_MAIN(tst_AsyncTasks)
#include "tst_AsyncTasks.moc"
