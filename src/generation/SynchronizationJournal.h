#pragma once

#include <QFile>
#include <QMutex>
#include <QString>
#include <QStringList>

// The names of the files a run is about to write, send or remove, kept in a small file beside
// the state that the run saves once it is done. The state is saved only at the end of a run: a
// run killed before it leaves files (or a server) that no longer hold what the last saved state
// says, and this journal names them, so that the next run takes what the state records of them
// as unknown. Each note reaches the file before it returns, the file itself is synced once a
// group of notes, and nothing is written while nothing is noted: an unchanged run costs a look
// for a journal left behind. Safe from several threads.
class SynchronizationJournal
{
public:
    // The journal of the state stored at stateFile: a hidden file of the same folder.
    explicit SynchronizationJournal(const QString &stateFile);
    ~SynchronizationJournal();
    SynchronizationJournal(const SynchronizationJournal &) = delete;
    SynchronizationJournal &operator=(const SynchronizationJournal &) = delete;

    static QString pathFor(const QString &stateFile);
    // The journal's file name alone, without the state's folder.
    static QString nameFor(const QString &stateFile);
    QString stateFile() const { return m_stateFile; }

    // The names an interrupted run left in the journal, read when it was opened; they stay in
    // it until clear().
    QStringList leftNames() const { return m_left; }
    // Notes that the file of name is about to change.
    void note(const QString &name);
    // Notes names at once, in one record synced before it returns: what a batch is about to
    // change.
    void noteBatch(const QStringList &names);
    // Whether anything is noted, now or by an interrupted run.
    bool isEmpty() const;
    // Forgets every note: the state saved since tells what the files hold.
    void clear();

private:
    // Appends the lines, opening the file first when needed; syncs it when sync is set or a
    // group of notes is complete.
    void append(const QByteArray &lines, int count, bool sync);

    QString m_stateFile;
    QString m_path;
    QStringList m_left;
    mutable QMutex m_mutex;
    QFile m_file;
    int m_unsynced = 0;
    bool m_written = false;
};
