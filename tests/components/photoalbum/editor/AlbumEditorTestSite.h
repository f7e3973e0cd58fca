#pragma once

#include "../../../generation/GenerationTestSite.h"
#include "core/util/ImageLoadRequest.h"

#include <QList>
#include <QMutex>
#include <QSize>
#include <QThread>

class TlvxDataPhotoAlbum;

// The generation fixture site as the current project, with photos written into its image folder
// and a record of every picture the loaders decode.
class AlbumEditorTestSite : public GenerationTestSite
{
public:
    AlbumEditorTestSite();
    ~AlbumEditorTestSite();

    QString imagesPath() const;
    // A photo of one colour; false when it cannot be written.
    bool writePhoto(const QString &name, const QSize &size, const QColor &color = Qt::red) const;
    // A file with a photo's name that no reader can decode.
    bool writeUnreadable(const QString &name) const;

    // The decodes since the last clear, in order, and the threads they ran on.
    QList<ImageLoadRequest> decodes();
    QList<QThread *> decodeThreads();
    void clearDecodes();

private:
    QMutex m_mutex;
    QList<ImageLoadRequest> m_decodes;
    QList<QThread *> m_threads;
};

// An album of 400 × 320 without border: thumbnails of size with spacing percent, the photos in
// order.
TlvxDataPhotoAlbum *makeAlbum(const QStringList &photos, int size = 100, int spacing = 10);
// Returns once every load that the image loaders of owner were handed so far, also from a step
// still waiting in the event loop, has begun its first decode, which the site's record then
// lists: a load starts its loader's thread at once, and the thread decodes first. False when a
// loader did not end within the time given.
bool awaitLoadsBegun(QObject *owner, int timeoutMs = 30000);
void registerAlbumEditorTestClasses();
