#pragma once

#include <QFlags>
#include <QHash>
#include <QList>
#include <QMutex>
#include <QObject>
#include <QString>
#include <QWaitCondition>

#include <atomic>

class QThread;

// Copies files and folders on a thread of its own, one request after another, with progress.
// Each file is written under a temporary name beside its destination and renamed over it, so a
// cancelled or failed copy leaves what stood there before.
//
// The signals are emitted from the copier's thread: receivers in other threads get them queued
// (automatic connections), receivers connected directly run in the copier's thread. done() comes
// once each time the queue has emptied, also after cancelAll().
class FileCopier : public QObject
{
    Q_OBJECT

public:
    enum CopyFlag {
        // Never stop to ask: an existing destination or a failure ends the request in error.
        NonInteractive = 0x01,
        // Replace an existing destination without asking.
        Force = 0x02
    };
    Q_DECLARE_FLAGS(CopyFlags, CopyFlag)

    enum State { Idle, Busy };
    // What stops an interactive request until answer() is called.
    // DestinationExists is answered by Overwrite, Skip or Cancel; CopyFailed by Retry, Skip or
    // Cancel.
    enum Question { DestinationExists, CopyFailed };
    enum Answer { Overwrite, Retry, Skip, Cancel };
    Q_ENUM(Question)

    explicit FileCopier(QObject *parent = nullptr);
    ~FileCopier() override;

    // Queues the copy of a file; a destination that is an existing folder receives the source's
    // name. The request id, or -1 when the source is no file or no destination is given.
    int copy(const QString &source, const QString &destination, CopyFlags flags = {});
    // Queues the copy of a folder tree so that destination becomes its copy; symbolic links are
    // copied as links, never followed. The ids of the requests; empty when source is no folder
    // or destination lies inside it.
    QList<int> copyDirectory(const QString &source, const QString &destination,
                             CopyFlags flags = {});
    // Queues the move of a folder tree to a destination that does not exist yet: a rename, else
    // a copy of the tree, checked file by file, after which the source is removed. A failure or a
    // cancel leaves the source whole and no destination. -1 when the request cannot be made.
    int moveDirectory(const QString &source, const QString &destination, CopyFlags flags = {});

    void setProgressInterval(int milliseconds);
    int progressInterval() const;

    QString sourceFilePath(int id) const;
    QString destinationFilePath(int id) const;
    // Bytes the request copies (for a move, the files of the tree).
    qint64 size(int id) const;
    // Why the request failed; empty while it has not failed.
    QString errorString(int id) const;
    State state() const;

public slots:
    // Drops the queued requests and stops the running one.
    void cancelAll();
    // Answers the question that holds an interactive request.
    void answer(FileCopier::Answer answer);

signals:
    void started(int id);
    void dataTransferProgress(int id, qint64 progress);
    void finished(int id, bool error);
    // Only for interactive requests, and only while something is connected to it.
    void questionAsked(int id, FileCopier::Question question);
    void done(bool error);

protected:
    // Renames a folder in one step; a move copies the tree when it fails.
    virtual bool renameFolder(const QString &source, const QString &destination);

private:
    enum Kind { CopyFile, MakeFolder, MakeLink, MoveFolder };
    struct Request
    {
        Kind kind = CopyFile;
        QString source;
        QString destination;
        CopyFlags flags;
        qint64 size = 0;
        // cancelAll() calls made before the request was queued.
        int cancelGeneration = 0;
        QString error;
    };
    // One entry of a tree to copy, by its path relative to the tree's root.
    struct TreeEntry
    {
        Kind kind;
        QString path;
        qint64 size;
    };

    int enqueue(Kind kind, const QString &source, const QString &destination, CopyFlags flags,
                qint64 size);
    // The same with m_mutex held.
    int enqueueLocked(Kind kind, const QString &source, const QString &destination, CopyFlags flags,
                      qint64 size);
    void startThread();
    void runQueue();
    bool isCancelled(const Request &request) const;
    // Runs one request; the error text of its failure, empty on success.
    QString process(int id, const Request &request);
    QString copyOneFile(int id, const Request &request, qint64 base);
    QString makeLink(const Request &request);
    QString moveFolder(int id, const Request &request);
    // The answer to a question, or Skip when nobody can answer it.
    Answer ask(int id, const Request &request, Question question);
    static QList<TreeEntry> treeEntries(const QString &root);

    mutable QMutex m_mutex;
    QWaitCondition m_workAvailable;
    QWaitCondition m_answered;
    QThread *m_thread = nullptr;
    QHash<int, Request> m_requests;
    QList<int> m_queue;
    int m_nextId = 0;
    int m_progressInterval = 100;
    bool m_busy = false;
    bool m_quit = false;
    bool m_waitingForAnswer = false;
    Answer m_answer = Skip;
    std::atomic<int> m_cancelGeneration{0};
};

Q_DECLARE_OPERATORS_FOR_FLAGS(FileCopier::CopyFlags)
