#pragma once

#include "components/image/InfoInsertion.h"

#include <QImage>
#include <QMutex>
#include <QStringList>
#include <QThread>
#include <QVector>

class QEventLoop;
class QMimeData;
class QUrl;
class QWidget;
class VirtualDirectory;

// Imports pictures (local files, web addresses, pasted image data) into a site's images folder
// and images tree: web-safe unique names, scaled down to the configured maximum, identical
// pictures recognised. Built on the GUI thread; execute() reads and writes the files on the
// object's thread while the GUI thread shows the progress and registers each picture in the
// tree, in source order. Destroyed on the GUI thread after execute() returned.
class AsyncImageInsertion : public QThread
{
    Q_OBJECT

public:
    // Imports prepared records; each needs source and imagesFolder, virtualFolder when wanted.
    AsyncImageInsertion(QObject *parent, const QVector<InfoInsertion> &sources,
                        VirtualDirectory *imagesTree);
    // Imports what a drop or a paste carries. virtualFolderPattern holds "%1", replaced by the
    // checksum of the first source's folder. May ask the resize question; pasted image data is
    // saved at once (its record is then the one result).
    AsyncImageInsertion(QObject *parent, const QMimeData *mimeData, const QString &imagesFolder,
                        const QString &virtualFolderPattern, VirtualDirectory *imagesTree,
                        QWidget *dialogParent);
    ~AsyncImageInsertion() override;

    static bool canInsert(const QMimeData *mimeData);
    // The importable local image files and http(s) addresses (without query) of the URL list.
    static QStringList imageSources(const QMimeData *mimeData);

    // Imports the sources behind an application-modal progress box. True when pictures were
    // imported (or a pasted picture was saved), false with nothing to import or after Abort.
    bool execute(QWidget *parent);

    QVector<InfoInsertion> insertedImages() const;
    QVector<InfoInsertion> sources() const;
    InfoInsertion sourceAt(int index) const;
    int insertedCount() const;
    bool isAborted() const;
    // Each source that was refused, with the reason: "source: reason".
    QStringList refusedSources() const;

    // Imports one local file on the calling thread and returns its key.
    QString importImage(InfoInsertion &info);
    // Saves pasted image data into the images folder in the chosen format; true when saved.
    bool savePastedImage(QWidget *parent, const QImage &image, InfoInsertion &info);

    static QString webFileName(const QString &fileName);
    // Recognises a picture the tree already holds (key then names it, and with removeCopy the
    // file at filePath is deleted) or registers it at virtualPath; true when registered as new.
    static bool findDuplicate(VirtualDirectory *imagesTree, InfoInsertion &info,
                              const QString &virtualPath, bool removeCopy);
    static bool confirmResize(QWidget *parent, const QStringList &imageFiles);
    static bool confirmResize(QWidget *parent, const QImage &image);
    // True, with the path, for a local file; otherwise path gets the address without query.
    static bool localFilePath(const QUrl &url, QString &path);
    // The size a picture of size is stored at under the maximum area maxWidth x maxHeight.
    static QSize scaledImportSize(const QSize &size, int maxWidth, int maxHeight);

public slots:
    void stopTask();

signals:
    // A source was read and written; its record waits for registration.
    void sourceProcessed();

protected:
    void run() override;

private:
    // What the worker made of one source.
    enum class Outcome { Written, Refused };

    Outcome writeImage(InfoInsertion &info, const QStringList &treeKeys, QString *reason) const;
    Outcome downloadSource(InfoInsertion &info, const QString &folder, QString *reason);
    // A written record waiting for its registration on the GUI thread.
    struct PendingImage
    {
        int index = 0;
        InfoInsertion info;
    };

    static bool askResize(QWidget *parent, int maximum);
    void registerImage(InfoInsertion &info);
    void registerPending();
    void refuse(const QString &source, const QString &reason);
    void showRefusals(QWidget *parent);

    QVector<InfoInsertion> mSources;
    QVector<InfoInsertion> mResults;
    // Records written by the worker, registered by the GUI thread.
    QVector<PendingImage> mPending;
    QStringList mRefused;
    // The tree's keys when the worker started: it never reads the tree itself.
    QStringList mTreeKeys;
    VirtualDirectory *mImagesTree = nullptr;
    int mMaxWidth = 1024;
    int mMaxHeight = 1024;
    QString mImagesFolder;
    bool mAborted = false;
    // The loop waiting for a download, quit by stopTask(); cleared before the loop ends.
    QEventLoop *mDownloadLoop = nullptr;
    mutable QMutex mMutex;
};
