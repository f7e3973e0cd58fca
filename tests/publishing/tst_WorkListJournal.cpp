// The names of a publication's work list reach the journal before their entries are carried
// out, so that a run killed at any entry leaves the next one every file it may have changed.

#include "TestMain.h"
#include "generation/SynchronizationJournal.h"
#include "publishing/WorkListJournal.h"

#include <QSet>
#include <QTemporaryDir>
#include <QTest>

class tst_WorkListJournal : public QObject
{
    Q_OBJECT

private slots:
    void everyEntryIsNotedBeforeItIsCarriedOut_data();
    void everyEntryIsNotedBeforeItIsCarriedOut();
};

void tst_WorkListJournal::everyEntryIsNotedBeforeItIsCarriedOut_data()
{
    QTest::addColumn<int>("entries");
    QTest::newRow("one") << 1;
    QTest::newRow("the first batch") << int(WorkListJournal::firstBatch);
    QTest::newRow("one past it") << int(WorkListJournal::firstBatch) + 1;
    QTest::newRow("past the largest batch") << int(3 * WorkListJournal::largestBatch) + 7;
}

void tst_WorkListJournal::everyEntryIsNotedBeforeItIsCarriedOut()
{
    QFETCH(int, entries);
    QTemporaryDir dir;
    const QString state = dir.filePath(QStringLiteral("state"));
    QList<PublishedElementInfo> workList;
    for (int index = 0; index < entries; ++index) {
        PublishedElementInfo info;
        info.name = QStringLiteral("f%1/p_%2.html").arg(index % 7).arg(index);
        info.action
            = index % 5 ? PublishedElementInfo::ActionUpload : PublishedElementInfo::ActionRemove;
        workList.append(info);
    }
    const QList<PublishedElementInfo> all = workList;
    SynchronizationJournal journal(state);
    {
        WorkListJournal notes(&journal);
        // What a run killed now would leave the next one; the journal only grows, so it is read
        // again only for a name not seen in it yet.
        QSet<QString> left;
        while (!workList.isEmpty()) {
            notes.noteFront(workList);
            const QString &name = workList.first().name;
            if (!left.contains(name)) {
                const QStringList names = SynchronizationJournal(state).leftNames();
                left = QSet<QString>(names.cbegin(), names.cend());
            }
            QVERIFY2(left.contains(name), qPrintable(name));
            workList.removeFirst();
        }
    }
    QStringList names;
    for (const PublishedElementInfo &info : all)
        names.append(info.name);
    QCOMPARE(SynchronizationJournal(state).leftNames(), names);
}

VELLORIA_TEST_GUILESS_MAIN(tst_WorkListJournal)
#include "tst_WorkListJournal.moc"
