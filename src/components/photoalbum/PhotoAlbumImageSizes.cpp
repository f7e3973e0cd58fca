#include "components/photoalbum/PhotoAlbumImageSizes.h"

#include "core/util/ImageUtil.h"
#include "project/FlatFolder.h"
#include "project/WebProject.h"

#include <QFile>
#include <QHash>
#include <QMutex>

#include <sys/stat.h>

namespace {

// A file version as the file system tells it, in nanoseconds: a local date of the file's time,
// as a file information gives it, took the process-wide lock of the time zone for every photo of
// every album a pass writes.
struct KnownSize
{
    qint64 modifiedNs = -1;
    qint64 bytes = -1;
    quint64 inode = 0;
    QSize size;
};

QMutex sizesMutex;
QHash<QString, KnownSize> knownSizes;

} // namespace

QSize PhotoAlbumImageSizes::librarySize(const WebProject *project, const QString &key)
{
    if (!project)
        return QSize(-1, -1);
    const QString folder = project->projectContext().imagesPath();
    struct stat status;
    const QString name = FlatFolder::resolveKey(folder, key, &status);
    if (name.isEmpty())
        return QSize(-1, -1);
    const QString path = folder + name;
    if (!S_ISREG(status.st_mode) && ::stat(QFile::encodeName(path).constData(), &status) != 0)
        return ImageUtil::imageSize(path);
    constexpr qint64 nsPerSecond = 1000000000;
    const qint64 modifiedNs = qint64(status.st_mtim.tv_sec) * nsPerSecond + status.st_mtim.tv_nsec;
    const qint64 bytes = qint64(status.st_size);
    const quint64 inode = quint64(status.st_ino);
    {
        const QMutexLocker lock(&sizesMutex);
        const auto found = knownSizes.constFind(path);
        if (found != knownSizes.constEnd() && found->modifiedNs == modifiedNs
            && found->bytes == bytes && found->inode == inode)
            return found->size;
    }
    const QSize size = ImageUtil::imageSize(path);
    const QMutexLocker lock(&sizesMutex);
    knownSizes.insert(path, {modifiedNs, bytes, inode, size});
    return size;
}
