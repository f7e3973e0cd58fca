#include "TestMain.h"
#include "TestWaits.h"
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
    // Released by each stop hook, which runs once the stop was asked and the mutex was free.
    QSemaphore stopHookRan;

    QMutex &taskMutex() { return m_taskMutex; }

protected:
    void run() override
    {
        runs.ref();
        if (work)
            work(this);
    }
    void onStopTask() override
    {
        stopHooks.ref();
        stopHookRan.release();
    }
    void onTimeOut() override { timeOutHooks.ref(); }
};

// Work that lasts until the task is stopped: it ends when the stop hook has run.
void runUntilStopped(TestTask *task)
{
    task->stopHookRan.acquire();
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
    // Released when a stop waits for the pass to end.
    QSemaphore stopAsked;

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
        stopAsked.acquire();
    }
    void waitForEnd() override
    {
        if (isRunning())
            stopAsked.release();
        AsyncOperation::waitForEnd();
    }
};

// Counts the timer events an object receives: those of its own timers, as a task's watcher.
class TimerTicks : public QObject
{
public:
    explicit TimerTicks(QObject *watched) { watched->installEventFilter(this); }
    int count = 0;

    bool eventFilter(QObject *, QEvent *event) override
    {
        if (event->type() == QEvent::Timer)
            ++count;
        return false;
    }
};

// The task's watcher interval and the retry interval of a hook that found the mutex busy.
constexpr int watcherIntervalMs = 100;
constexpr int hookRetryMs = 10;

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
    QVERIFY(finished.wait(30000));
    QVERIFY2(clock.elapsed() >= 90, qPrintable(QString::number(clock.elapsed())));
    QCOMPARE(task.runs.loadRelaxed(), 1);
}

void tst_AsyncTasks::secondStartWhileRunning()
{
    TestTask task;
    task.setAutoDelete(false);
    task.work = runUntilStopped;
    QSignalSpy finished(&task, &AsynchronousTask::taskFinished);
    TimerTicks watcherTicks(&task);
    task.startTask();
    task.startTask();
    // The watcher looks at the running work and does not take it for finished.
    QTRY_VERIFY_WITH_TIMEOUT(watcherTicks.count >= 2, 30000);
    QVERIFY(finished.isEmpty());
    task.stopTask();
    QVERIFY(finished.wait(30000));
    // A second watcher would tick within its interval and finish the task again.
    QVERIFY(TestWaits::timersDueWithin(2 * watcherIntervalMs));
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
    if (fires)
        QTRY_VERIFY_WITH_TIMEOUT(task.isTimedOut(), 30000);
    else
        QVERIFY(TestWaits::timersDueWithin(250)); // well beyond the rows' 50 ms
    QCOMPARE(task.isTimedOut(), fires);
    QCOMPARE(task.timeOutHooks.loadRelaxed(), fires ? 1 : 0);
    QVERIFY(task.isRunning()); // a time-out does not stop the work
    task.stopTask();
    QVERIFY(task.wait(30000));
}

void tst_AsyncTasks::autoDelete()
{
    QPointer<TestTask> kept = new TestTask;
    kept->setAutoDelete(false);
    QSignalSpy keptFinished(kept.data(), &AsynchronousTask::taskFinished);
    kept->startTask();
    QVERIFY(keptFinished.wait(30000));
    // A deletion asked for at the finish would be carried out now.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QVERIFY(kept);
    delete kept;

    QPointer<TestTask> dropped = new TestTask;
    QSignalSpy droppedFinished(dropped.data(), &AsynchronousTask::taskFinished);
    dropped->startTask();
    QVERIFY(droppedFinished.wait(30000));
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
    QVERIFY(holder.locked.tryAcquire(1, 30000));

    task.stopTask();
    QVERIFY(task.isStopped());
    QCOMPARE(task.stopHooks.loadRelaxed(), 0);
    // The hook is retried every few milliseconds: a few retries later it still waits.
    QVERIFY(TestWaits::timersDueWithin(5 * hookRetryMs));
    QCOMPARE(task.stopHooks.loadRelaxed(), 0); // still waiting for the mutex

    holder.release.release();
    // The worker may finish before the wait starts: the recorded signal counts.
    QTRY_VERIFY_WITH_TIMEOUT(!finished.isEmpty(), 30000);
    QTRY_COMPARE(task.stopHooks.loadRelaxed(), 1);
    // No retry is left to run the hook a second time.
    QVERIFY(TestWaits::timersDueWithin(5 * hookRetryMs));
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
    QVERIFY(holder.locked.tryAcquire(1, 30000));
    QTRY_VERIFY(task.isTimedOut());
    QCOMPARE(task.timeOutHooks.loadRelaxed(), 0);
    holder.release.release();
    QTRY_COMPARE(task.timeOutHooks.loadRelaxed(), 1);
    task.stopTask();
    QVERIFY(task.wait(30000));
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
