// The journal beside a work folder's state: what a pass was about to rewrite or delete when it
// was cut short is unknown to the next pass, and an unchanged pass writes none.

#include "TestMain.h"
#include "generation/SynchronizationJournal.h"
#include "generation/WebSiteSynchronizationStatus.h"

#include <QFile>
#include <QTemporaryDir>
#include <QTest>

class tst_SynchronizationJournal : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void unchangedPassWritesNoJournal();
    void interruptedRewriteIsForgotten();
    void savedStateClearsTheJournal();
    void namesOfEveryKindComeBack();

private:
    // A state as a finished pass saved it: a.html and b/c.jpg with their ids.
    void saveSettledState();
    QString journalPath() const { return SynchronizationJournal::pathFor(m_state); }

    std::unique_ptr<QTemporaryDir> m_dir;
    QString m_state;
};

void tst_SynchronizationJournal::init()
{
    m_dir = std::make_unique<QTemporaryDir>();
    m_state = m_dir->filePath(WebSiteSynchronizationStatus::fileName);
    saveSettledState();
}

void tst_SynchronizationJournal::saveSettledState()
{
    WebSiteSynchronizationStatus state;
    state.addElement(QStringLiteral("a.html"), QStringLiteral("A"), true);
    state.addElement(QStringLiteral("b/c.jpg"), QStringLiteral("C"), true);
    QVERIFY(state.saveToFile(m_state));
}

void tst_SynchronizationJournal::unchangedPassWritesNoJournal()
{
    WebSiteSynchronizationStatus state;
    QFile file(m_state);
    QVERIFY(file.open(QIODevice::ReadOnly));
    state.loadFromData(file.readAll());
    state.openJournal(m_state);
    QVERIFY(state.checkElement(QStringLiteral("a.html"), QStringLiteral("A"), true));
    // A file the saved state does not know is built again anyway.
    QVERIFY(!state.checkElement(QStringLiteral("new.html"), QStringLiteral("N"), true));
    QVERIFY(!QFile::exists(journalPath()));
}

void tst_SynchronizationJournal::interruptedRewriteIsForgotten()
{
    {
        // Killed after the check: the state is never saved.
        WebSiteSynchronizationStatus state;
        QFile file(m_state);
        QVERIFY(file.open(QIODevice::ReadOnly));
        state.loadFromData(file.readAll());
        state.openJournal(m_state);
        QVERIFY(!state.checkElement(QStringLiteral("a.html"), QStringLiteral("B"), true));
        QVERIFY(QFile::exists(journalPath()));
    }
    WebSiteSynchronizationStatus next;
    QFile file(m_state);
    QVERIFY(file.open(QIODevice::ReadOnly));
    next.loadFromData(file.readAll());
    next.openJournal(m_state);
    // Put back as it was, the file is written all the same; the untouched one is kept.
    QVERIFY(!next.checkElement(QStringLiteral("a.html"), QStringLiteral("A"), true));
    QVERIFY(next.checkElement(QStringLiteral("b/c.jpg"), QStringLiteral("C"), true));
}

void tst_SynchronizationJournal::savedStateClearsTheJournal()
{
    WebSiteSynchronizationStatus state;
    QFile file(m_state);
    QVERIFY(file.open(QIODevice::ReadOnly));
    state.loadFromData(file.readAll());
    state.openJournal(m_state);
    state.journal()->noteBatch({QStringLiteral("b/c.jpg")});
    QVERIFY(QFile::exists(journalPath()));
    // Saved elsewhere, the state of this folder is still the old one.
    QVERIFY(state.saveToFile(m_dir->filePath(QStringLiteral("copy.xml"))));
    QVERIFY(QFile::exists(journalPath()));
    state.checkElement(QStringLiteral("a.html"), QStringLiteral("A"), true);
    QVERIFY(state.saveToFile(m_state));
    QVERIFY(!QFile::exists(journalPath()));
    QVERIFY(state.journal()->isEmpty());
}

void tst_SynchronizationJournal::namesOfEveryKindComeBack()
{
    const QStringList names{QStringLiteral("plain.html"), QStringLiteral("100%.html"),
                            QStringLiteral("line\nbreak.html"), QStringLiteral("été/café.jpg"),
                            QStringLiteral("carriage\rreturn")};
    {
        SynchronizationJournal journal(m_state);
        journal.noteBatch(names.mid(0, 2));
        for (const QString &name : names.mid(2))
            journal.note(name);
    }
    QCOMPARE(SynchronizationJournal(m_state).leftNames(), names);
}

VELLORIA_TEST_MAIN(tst_SynchronizationJournal)
#include "tst_SynchronizationJournal.moc"
