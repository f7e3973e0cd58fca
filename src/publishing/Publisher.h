#pragma once

#include "generation/SynchroElement.h"
#include "generation/WebSiteSynchronizationStatus.h"
#include "publishing/PublishedElementInfo.h"
#include "vfs/VFSSettings.h"

#include <QList>
#include <QMutex>
#include <QObject>
#include <QString>
#include <QStringList>

#include <atomic>
#include <future>
#include <memory>

class CustomConnexionSettings;
class PublicationTarget;
class ProjectGeneration;
class SynchronizationJournal;
class VirtualFileSystem;
class WebSpace;
class WholeUpload;
struct PublisherInformations;

// One publication or one preview of the open site. Step 1 (doTraitment_1) runs on the GUI thread
// and opens the generation; step 2 (doTraitment_2) runs on a worker thread: it generates the site
// into the work folder, compares the result with the state stored for this web space and site,
// removes obsolete files and uploads new and changed ones through a file-system backend, removes
// the folders it emptied and stores the state of the web space, so that the next run sends only
// what changed. A preview's step 2 only generates and updates the work folder, whose state it
// leaves being written (see waitForWorkFolderState()). The publisher lives on the GUI thread;
// abort() and the accessors may be called from there while step 2 runs.
class Publisher : public QObject
{
    Q_OBJECT

public:
    enum State { StateIdle = 0, StateGenerating = 1, StateInitializing = 2, StateUpdating = 3 };
    enum Status {
        StatusNone = 0,
        StatusAccountError = 1,
        StatusAbortedByUser = 2,
        StatusPublished = 3,
        StatusAlreadyPublished = 4,
        StatusError = 5,
        StatusAbortedByTimeout = 6
    };

    // infos is not owned and must outlive the publisher; mDestinationCompletePath is written
    // back into it.
    Publisher(QObject *parent, PublisherInformations *infos);
    ~Publisher() override;

    // The connection record of a web space, and of a site's connection settings (empty, without
    // path, when they describe no web space). The name labels the web space for the caller.
    static VFSSettings vfsSettingsForWebSpace(const WebSpace &webSpace);
    static VFSSettings vfsSettingsFor(const CustomConnexionSettings &settings, const QString &name);

    bool isBusy() const { return m_busy; }
    int state() const { return m_state; }
    int status() const { return m_status; }
    QString lastError() const;
    qint64 totalBytes() const { return m_totalBytes; }
    bool hasLocalChanges() const { return m_hasLocalChanges; }
    bool hasDifferences() const { return m_hasDifferences; }
    ProjectGeneration *generation() const { return m_generation; }
    VirtualFileSystem *vfs() const { return m_vfs; }
    VFSSettings vfsSettings() const { return m_vfsSettings; }
    // Read while step 2 is not running.
    const QList<PublishedElementInfo> &workList() const { return m_workList; }
    const QList<SynchroElement> &uploads() const { return m_uploads; }
    const QList<SynchroElement> &removals() const { return m_removals; }
    // The state of what the generation built, filled by step 1 and the generation.
    WebSiteSynchronizationStatus &newStatus() { return m_newStatus; }
    const WebSiteSynchronizationStatus &storedStatus() const { return m_storedStatus; }
    const WebSiteSynchronizationStatus &publishedStatus() const { return m_publishedStatus; }

    // The backend kind the site is published with: 0 for a local folder, else the web space's.
    int publicationKind() const;
    // The name of an element on the web space: "_.htaccess" and names beginning with "_.ht" or
    // ending with "_.config.php" lose their "_" on a remote web space; a preview and a local
    // folder keep every name.
    QString remoteFileName(const QString &name) const;
    // Where an element's content is read: the site's own files for "vq_files/" names, else the
    // work folder.
    QString localSourcePath(const QString &name) const;
    // The state file of this web space and site in the project's "$synchro/" folder.
    QString statusFilePath() const;
    // The folder of the site on the web space (or in the local publication folder), ending with
    // "/".
    QString remoteRoot() const;

    // Registers the generated files, cleans the work folder and builds the work list: removals
    // first, then uploads in upload order. False only when an abort was requested.
    bool prepareSynchronization();
    // Registers the generated files, deletes those of the work folder the pass no longer makes
    // and, when anything changed, starts writing the work folder's state on a thread of its own.
    void updateWorkFolder();
    // Waits until the work folder's state that updateWorkFolder() started writing is written. A
    // preview's step 2 returns without waiting: its pages are all in place by then, and the
    // journal beside the state keeps what a run killed meanwhile rewrote. The destructor waits.
    void waitForWorkFolderState();
    bool loadStatusAndCompare();
    bool computeDifferences();
    // Stores the state of the web space; false when it could not be written whole.
    bool saveStatus();

    // Upload order: the files of a deeper folder before those of the folders holding it, other
    // folders by their text, then the smaller file first, then by path. A total order.
    static bool uploadOrder(const SynchroElement &a, const SynchroElement &b);
    // Sorts elements in upload order, those of the same place keeping their order.
    static void sortInUploadOrder(QList<SynchroElement> &elements);

    virtual bool isAborting() const;

public slots:
    virtual void abort();
    virtual bool connexion();
    bool publishFile(PublishedElementInfo &info);
    bool removeFile(PublishedElementInfo &info);
    bool publish();
    bool doTraitment_1();
    bool doTraitment_2();
    void setBusy(bool busy);

protected slots:
    void slot_bytesUploaded(const QString &filename, qint64 sent, qint64 total);
    void progressBarMaximumChanged(int maximum);
    void progressBarValueChanged(int value);
    void progressMessageChanged(const QString &message);

signals:
    void busyChanged(bool busy);
    void stateChanged(int state);
    void statusChanged();
    void transfertStarted(const QString &filename);
    void bytesUploaded(const QString &filename, qint64 sent, qint64 total);
    void transfertFinished(const QString &filename, bool b_success);
    void resourceRemoved(const QString &filename, bool b_success);
    void message(const QString &msg);
    void generalInformations(const QString &msg);
    void informations(const QString &msg);
    void consoleInformations(const QString &msg);
    void generationProgress(const QString &msg, int current, int total);

private:
    // The web space and site of this publication.
    PublicationTarget target() const;
    void setState(int state);
    void setLastError(const QString &text, bool final = false);
    // The file transfer's error, led by a sentence in the user's words when the server was not
    // reached at all.
    QString transferErrorText() const;
    // A name read from a state that may decide a local or remote path: refused, with a console
    // line, when empty, absolute, or holding "..", "\\", NUL or a line break.
    bool isUsableName(const QString &name);
    void registerGeneratedFiles();
    // Deletes those files of the work folder, then their folders left empty.
    void removeObsoleteFiles(const QStringList &obsolete);
    // Removes, deepest first, the folders of the site that the publication emptied.
    void removeEmptiedFolders();
    // True, with the error set, when the generation refused names of files of the site.
    // Ends the run as failed, naming them, when the generation could not build some files.
    bool reportFailedFiles();
    bool reportRefusedNames();
    // True, with the error set, when the server's identity was refused.
    bool identityRefused();
    // Whether a listing of the file's folder shows that the file is no longer there.
    bool isGoneFromServer(const QString &remotePath);
    // Removes what an earlier run left on the web space under a temporary name.
    void removeUploadLeftover();
    // Takes every file an interrupted publication named in the journal as unknown on the web
    // space: sent again when the site has it, removed when it does not.
    void takeJournalLeftovers(WebSiteSynchronizationStatus &state) const;

    PublisherInformations *m_infos;
    VFSSettings m_vfsSettings;
    VirtualFileSystem *m_vfs = nullptr;
    // Uploads to a remote web space, which may be cut short; a local folder's are whole already.
    std::unique_ptr<WholeUpload> m_wholeUpload;
    ProjectGeneration *m_generation = nullptr;
    std::atomic<bool> m_busy{false};
    std::atomic<int> m_state{StateIdle};
    std::atomic<int> m_status{StatusNone};
    std::atomic<bool> m_abortRequested{false};
    std::atomic<qint64> m_totalBytes{0};
    // Guards lastError, which the GUI thread reads while step 2 writes it.
    mutable QMutex m_errorMutex;
    QString m_lastError;
    // The error is the publisher's own account of the failure, kept over the backend's text.
    bool m_lastErrorFinal = false;
    QList<PublishedElementInfo> m_workList;
    bool m_hasLocalChanges = false;
    bool m_hasDifferences = false;
    WebSiteSynchronizationStatus m_newStatus;
    WebSiteSynchronizationStatus m_storedStatus;
    WebSiteSynchronizationStatus m_publishedStatus;
    QStringList m_generatedFiles;
    QList<SynchroElement> m_changedElements;
    QList<SynchroElement> m_removals;
    QList<SynchroElement> m_uploads;
    // Local files of uploads that were missing; the elements stay unpublished.
    QStringList m_skippedFiles;
    // The names of the entries about to change the web space, beside its stored state: what a
    // killed publication was doing is known to the next one.
    std::unique_ptr<SynchronizationJournal> m_journal;
    int m_progressMaximum = 0;
    int m_progressValue = 0;
    // The writing of m_newStatus into the work folder, while it runs.
    std::future<void> m_workFolderState;
};
