#pragma once

#include "core/util/AdaptiveMutex.h"
#include "core/util/FileSystemUtil.h"
#include "core/util/NamePlaces.h"
#include "generation/GeneratedNames.h"
#include "generation/ImageJob.h"
#include "generation/PageSourceRecord.h"
#include "generation/WorkFolderScan.h"
#include "project/GenerationServices.h"

#include <QHash>
#include <QMutex>
#include <QObject>
#include <QPair>
#include <QRectF>
#include <QSet>
#include <QSize>
#include <QString>
#include <QStringList>
#include <QThread>
#include <QVector>

#include <atomic>
#include <deque>
#include <functional>
#include <memory>
#include <mutex>
#include <optional>
#include <vector>

class GlobalHTMLGenerationContext;
class WebPageData;
class WebSiteSynchronizationStatus;
struct PassPageFiles;
struct PublisherInformations;
struct stat;

// One generation pass: turns the open site into a static site in a work folder and tells its
// owner which files make up the site. Writers register every file with it; a file whose name and
// id the state already holds is left as it is, and at the end every file of the work folder that
// no writer registered is deleted, so that the folder mirrors the site. Opened by
// startGeneration() on the owner's thread, run by buildWebSite() on a worker thread; writers may
// call it from several threads at once.
class ProjectGeneration : public QObject, public GenerationServices
{
    Q_OBJECT

public:
    // The publication record and the state are not owned and must outlive the pass.
    ProjectGeneration(QObject *parent, PublisherInformations *publication,
                      WebSiteSynchronizationStatus *synchroState);
    ~ProjectGeneration() override;

    // Opens a pass: empties the lists and the image queue. Always true.
    bool startGeneration();
    // Runs the whole pass; false when it was stopped before the end of the pages.
    bool buildWebSite();
    bool isStopped() const { return m_stopRequested; }
    // The number of threads that write pages and images; by default one per core, up to
    // maxWorkerCount.
    void setWorkerCount(int count) { m_workerCount = qMax(1, count); }
    // Whether work is one of the program's generation folders ("$preview/", "$distant/"), whose
    // unregistered files a pass deletes.
    static bool isGenerationFolder(const QString &work);
    // What the last scan of the work folder kept, read from before the next pass by a caller
    // that knows the folder early (a process that opens a site only to generate it): not owned,
    // and outliving that pass. Without it a pass reads it itself as it begins.
    void useKeptListings(WorkFolderScan::KeptListings *listings) { m_givenListings = listings; }
    QStringList generatedFiles() const;
    qint64 generatedSize() const;
    // Files that could not be built or written in this pass (each once).
    QStringList failedFiles() const;
    // Names of files refused in this pass because they would leave the site folder (each once).
    QStringList refusedNames() const;
    QString connectionTag() const { return m_connectionTag; }
    // The pages this pass read and wrote, in the order of the site's pages; the others were
    // unchanged since the last pass.
    QStringList writtenPages() const;
    int reportedFiles() const;
    int imageIndex() const;
    // The images queued for the image phase; none once a whole pass has built them.
    QVector<ImageJob> imageJobs() const;

    WebProject *project() const override;
    bool isPreview() const override;
    QString outputPath(const QString &name) override;
    QString outputFolder() const override;
    QString ftpLogin() const override;
    bool addGeneratedFile(const QString &name) override;
    void notifyGeneratedResource(const QString &name, bool silent) override;
    bool markResourceGenerated(const SynchroModification &stamp) override;
    QString pageFilesDigest(const QStringList &pages) const override;
    bool synchronizationId(PageHTMLGenerationContext *ctx, const ResourceReference *ref,
                           const QString &name) override;
    void reportFailure(const QString &name) override;
    // Fails the published name of a picture that cannot be built, with message (%1 the page
    // that shows it, %2 its key), once a pass.
    void reportMissingPicture(const QString &pageName, const QString &key, const QString &name,
                              const QString &message);
    bool claimPageFile(const QString &name, const QString &pageName) override;
    void replaceTemplateVariables(const QString &language, QString &text) const override;
    void replaceTemplateVariables(PageHTMLGenerationContext *ctx, QString &text) const override;
    bool publishImage(PageHTMLGenerationContext *ctx, const ResourceReference *ref,
                      const ImagePublishOptions &options) override;
    void emitGeneralInformations(const QString &text) override;
    void emitConsoleInformations(const QString &text) override;
    void emitProgressBarMaximumChanged(int maximum) override;
    void emitProgressBarValueChanged(int value) override;

    bool buildImage(PageHTMLGenerationContext *ctx, const ResourceReference *ref,
                    const ImagePublishOptions &options);
    // Builds the queued images, several at a time, each distinct picture once: the jobs whose
    // files would be equal byte for byte are built by one work item, which copies the first file
    // it built to the others' names. The number of jobs handled.
    int buildImages();
    // Builds one image file: a byte copy when it needs neither reduction nor rotation.
    bool buildImageFile(const ImageJob &job);

    // The tag of a web space account: the CRC-16 of its text in lower-case hexadecimal.
    static QString connectionTagOf(const QString &accountText);

public slots:
    void stopTask();

signals:
    void generalInformations(const QString &text);
    void informations(const QString &text);
    void consoleInformations(const QString &text);
    void progressBarMaximumChanged(int max);
    void progressBarValueChanged(int value);
    void progressMessageChanged(const QString &message);

private:
    // Builds the jobs of a group with equal output keys: the first whose build succeeds is built,
    // its file copied to the names of the jobs after it. Until one succeeds each job is built on
    // its own, so that each of their names fails as it would alone. The number of jobs handled:
    // after a stop no further job is started.
    int buildImageGroup(const std::deque<ImageJob> &jobs, const QVector<int> &group);
    // Copies a file to a published name's place, or fails that name.
    // source, when given, holds file's bytes.
    bool copyImageFile(const QString &file, const QString &name,
                       const FileSystemUtil::CopySource *source = nullptr);
    // The same for built, a file this pass wrote into the work folder: given the name as a link
    // to the same bytes where the file system allows it, else copied.
    bool shareBuiltImageFile(const QString &built, const QString &name,
                             const FileSystemUtil::CopySource *source);

    // addGeneratedFile() for each name of the lists, all safe, outside any page's writing and
    // without reporting.
    void registerGeneratedFiles(const std::vector<const QStringList *> &lists);
    void releaseMarketOptions();
    // Registers the site's own files that the e-shop options link to.
    void addMarketOptionFiles();
    // Writes the page's HTML file in every site language and lists the site files it links to.
    void buildPage(WebPageData *page);
    // The pass's copy of an HTML file's name that a page claimed, else name.
    QString claimedCopy(const QString &name) const;
    // Runs work(index) for each index below count on up to one thread per core and reports the
    // progress, counted on from progressBase, calling progressed (on the calling thread) after
    // each report; the number of items handled.
    int runInParallel(int count, const std::function<void(int)> &work, int progressBase = 0,
                      const std::function<void()> &progressed = nullptr);
    // The same over count groups of itemCount items in all: work(index) returns how many items
    // of its group it handled, and the progress is reported in items.
    int runGroupsInParallel(int count, int itemCount, const std::function<int(int)> &work,
                            int progressBase = 0,
                            const std::function<void()> &progressed = nullptr);
    // Runs work(index) for each index below count, which hold items small items of work in all
    // (page files looked at, pages checked), without reporting progress: on the calling thread
    // and threads of their own, up to one in all per core and per perThread items, or on the
    // calling thread alone for fewer.
    void runOnOwnThreads(int count, qsizetype items, const std::function<void(int)> &work,
                         qsizetype perThread = itemsPerThread) const;
    // The site-wide inputs of every page's document, as one text.
    QString pageInputs() const;
    // The digest of the project file's bytes, or a text no other pass gives when it cannot be
    // read.
    QString projectFingerprint() const;
    // A fingerprint no other call gives: what it stands for is taken as changed by every pass.
    static QString unknownFingerprint();
    // The size, times and identity of a settled file; empty for a missing or recent one. The
    // status taken after settledBefore (FileIdentity::settledTime()).
    static QString fileFingerprint(const QString &path);
    static QString fileFingerprint(const struct stat &status, qint64 settledBefore);
    // Begins the look at every page file, once each, on threads of its own, before any page is
    // read: the writers ask for the files of the pages they read and link to thousands of times
    // a pass. finishPageLook() waits for its end; files are the pass's until then.
    void lookAtPageFiles(const QStringList &pages, PassPageFiles *files);
    void finishPageLook();
    // The page file's fingerprint; for searchIndexSource, the search index's stamp, which pages
    // with a search box show; for a page's name after linkSourcePrefix, its custom name, the one
    // thing of it a link to it shows; for a picture's source (pictureSource()), the
    // fingerprint of its file in the image folder. Empty when it cannot be known.
    QString sourceFingerprint(const QString &page) const;
    // Never a page's name: working files begin with "$".
    static constexpr QLatin1StringView searchIndexSource{"$search_index"};
    static constexpr QLatin1StringView linkSourcePrefix{"$link/"};
    static constexpr QLatin1StringView pictureSourcePrefix{"$picture/"};
    // The source that stands for the library picture of that key, in ASCII as the state's
    // quick reader takes it.
    static QString pictureSource(const QString &key);
    // The digest of the content of the library picture of that key, read once a pass; empty
    // when it cannot be read.
    QString pictureDigest(const QString &key);
    // checkElement for the reference's element; source, when not empty, tells the content of
    // the file the resource is made from and is part of its id: a file changed on disk is built
    // again, and one that cannot be read is built (and fails) as by a pass from scratch.
    bool checkReference(PageHTMLGenerationContext *ctx, const ResourceReference *ref,
                        const QString &name, const QString &source);
    // For each page none of whose page files changed since the last pass, repeats what its
    // writing asked of that pass; returns the other pages, which must be read (those held in
    // memory among them).
    QStringList keepUnchangedPages(const QStringList &pages, const QSet<QString> &inMemory,
                                   const PassPageFiles *pageFiles);
    // Notes in the state's journal, in one record before any of them is written, the pages
    // about to be written that the state holds a record of.
    void notePagesRewritten(const QStringList &pages);
    // Keeps in the state how a page was just written, unless a page file it read had no
    // fingerprint: such a page is read again by the next pass.
    void storePageRecord(PageSourceRecord &&record);
    // Once the pictures are built, which may fail files the records name: drops the records of
    // the written pages that name a failed file.
    void dropFailedPageRecords();
    // Once every page is written: lets go of what only their writing asks for (the look at the
    // page files, the pages' order, the HTML file each writes).
    void releasePagePhase();
    // Forgets the look at the page files, whose stamps are the pass's.
    void forgetLookedFiles();
    // Once every writer has queued its pictures: the names and recipes that keep each queued
    // once serve no further job, and on a large site they would lie beside the pictures' build.
    void releaseQueueLookups();
    // Once the pictures are built: a large site queues one or more for each of its pages.
    void releaseImageQueue();
    // Writes again, once every page is written, the page kept for each file that a page of the
    // same name took before it: the other page may have finished writing it last.
    void rewriteReclaimedFiles();
    // Once its page is written: adds the other page files its writing read, and the pages it
    // links to, to the record's sources, and keeps each of its requests once in the record.
    void completePageRecord(PageSourceRecord &record, PageBuildRecord &&recorded);
    // The page file's name, as the pass keeps it, and its fingerprint as this pass first found
    // it; safe from several threads.
    QPair<QString, QString> passSource(const QString &page);
    void buildScreenshot();
    void publishSiteFiles(GlobalHTMLGenerationContext *ctx);
    // Lists the pictures of the shop blocks' style and queues those whose style changed since
    // they were last published.
    void publishShopStyleImages(GlobalHTMLGenerationContext *ctx);
    // Adds the size of every listed file: those of the work folder as its scan found them, when
    // it was scanned (scannedSize, their sizes' sum), else as they are.
    void countGeneratedSize(std::optional<qint64> scannedSize);
    // Deletes the files of the work folder that no writer registered, found by its scan (all
    // but the state and the shop's configuration); returns those deleted.
    QStringList removeObsoleteFiles(QStringList obsolete);
    bool isGenerationFolder() const;
    bool checkName(const QString &name);
    int nextImageIndex(PageHTMLGenerationContext *ctx);
    // Queues the job that writes the published file name, unless one already does in this
    // pass.
    void queueImageJob(const QString &name, const ImageJob &job);

    PublisherInformations *m_publication;
    int m_imageIndex = 0;
    // Counted by every thread that writes a file, apart from the lock the writers share.
    std::atomic<int> m_reportedFiles{0};
    QString m_connectionTag;
    // A large site queues some hundred thousand jobs: a list grown by doubling held up to twice
    // their room, and three times while it moved them to a larger block. The queue, its names
    // and its recipes are guarded by m_imageQueueMutex.
    std::deque<ImageJob> m_imageJobs;
    // Each queued job's place, by its name.
    NamePlaces m_imageJobNames;
    // The recipes of the queued jobs, each once, by their keys.
    QHash<QByteArray, std::shared_ptr<const ImageRecipe>> m_imageRecipes;
    GeneratedNames m_generated;
    qint64 m_generatedSize = 0;
    std::atomic_bool m_stopRequested{false};
    // The pass reads its own copy of the e-shop options from startGeneration() to its end.
    std::atomic_bool m_marketOptionsTaken{false};
    WebSiteSynchronizationStatus *m_synchroState;
    QSet<QString> m_missingPictures;
    QStringList m_failedFiles;
    QStringList m_refusedNames;
    // How many pages are read and written before the pages read for them are released. Small:
    // each page held a little longer is fresh memory for the writers, which costs them more
    // than a release's look through the cache (a tenth of the pass's memory at 1,000 pages).
    static constexpr int pageBatchSize = 32;
    // How many times at most a long run of items wakes the thread that reports its progress,
    // and after how many items it is woken at the latest: the pages a batch read are let go of
    // when it wakes, and on a large site a hundredth of the pages held longer would be tens of
    // megabytes.
    static constexpr int progressSteps = 100;
    static constexpr int largestProgressStep = 16;
    // How many pages a thread looks at together when it tells which pages are unchanged.
    static constexpr size_t pagesPerRun = 64;
    // How many small items of work pay for a thread of their own: a look at a page file or a
    // check of a page's record takes a microsecond or two, a thread's start and end some tens,
    // and on a busy machine a thread waits for a processor before it begins.
    static constexpr qsizetype itemsPerThread = 256;
    // A look at a page file is mostly the system's: it pays for a thread from fewer of them, and
    // a site of a thousand pages looked at its files on three threads in a good part of a pass
    // that finds nothing changed.
    static constexpr qsizetype pageFilesPerThread = 128;
    // From how many pages the files of the pages kept are registered by a thread of its own,
    // while the state marks what they keep.
    static constexpr qsizetype tablesApartPages = 2048;
    QStringList m_writtenPages;
    // The HTML files claimed by the pages written whose records are not kept, until the
    // sitemap, which lists them by these files, is written.
    QHash<QString, QStringList> m_unrecordedClaims;
    // The page that writes each HTML file of this pass, and the files another page had taken
    // first; guarded by m_pageFilesMutex, as is the site's order of pages.
    QHash<QString, QString> m_pageFiles;
    QSet<QString> m_reclaimedFiles;
    // The site's pages in its order, which decides between pages of one file name: sorted by
    // name, so that a page's place is found without a table of a large site's every page.
    QStringList m_pageOrder;
    int m_defaultQuality = 80;
    // The fingerprint of a source this pass cannot look at: built once in the pass, and again
    // by the next.
    QString m_unknownSource;
    // Beyond this many threads, a pass of a thousand or ten thousand pages on fifteen processors
    // ended no sooner, while each further thread cost processor time waiting on the state's lock
    // and the folders' locks and faulting in its own memory: a tenth more in all at fifteen. On
    // eight processors and fewer, every one shortens the pass.
    static constexpr int maxWorkerCount = 12;
    int m_workerCount = qMin(QThread::idealThreadCount(), maxWorkerCount);
    QHash<QString, QString> m_passFingerprints;
    QHash<QString, QString> m_pictureDigests;
    // The pass's page files in the site's order, each with its stamp when it is a file, as the
    // look at the pass's start found them, and when the look began; read without a lock while
    // the pages are written. A page's fingerprint is made from its stamp, found by its place: a
    // table of a large site's every page took long to fill and to free.
    const PassPageFiles *m_lookedFiles = nullptr;
    WorkFolderScan::KeptListings *m_givenListings = nullptr;
    qint64 m_lookSettledBefore = 0;
    qint64 m_lookSeconds = 0;
    // The look at the page files while it runs.
    struct PageLook;
    std::unique_ptr<PageLook> m_pageLook;
    AdaptiveMutex m_fingerprintMutex;
    // The lists of modules the pass's page records ask for, each once.
    QSet<QStringList> m_moduleLists;
    AdaptiveMutex m_moduleListsMutex;
    // What the walk of a master or a footer, with the pages it leads to in turn, found: the
    // pages walked and the site's files they link to. Found once a pass, not again for every
    // page that shows it, each time in turn with every other walk of the site's pages.
    struct SharedPageFiles
    {
        QStringList walked;
        QStringList files;
    };
    SharedPageFiles sharedPageFiles(WebPageData *shared);
    QHash<QString, SharedPageFiles> m_sharedPageFiles;
    AdaptiveMutex m_sharedPageFilesMutex;
    // Guards the state, the lists and the counters.
    mutable AdaptiveMutex m_mutex;
    // Guards the list of the pass's files, which every writer adds to: apart from the state,
    // so that a writer adding a file never waits for one checking an element.
    mutable AdaptiveMutex m_filesMutex;
    // Guards the pages' claims of their HTML files, which every page written makes: apart from
    // the state, which every picture of a page checks. Taken after m_mutex when both are.
    mutable AdaptiveMutex m_pageFilesMutex;
    // Guards the image queue, which every picture of a page written joins. Taken after m_mutex
    // when both are.
    mutable AdaptiveMutex m_imageQueueMutex;
    // Keeps the lines of writers running at once apart. The standard library's, which
    // ThreadSanitizer sees (Qt's recursive mutex locks inside the library).
    std::recursive_mutex m_signalMutex;
};
