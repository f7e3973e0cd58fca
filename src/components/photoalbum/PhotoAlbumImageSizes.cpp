#include "components/photoalbum/PhotoAlbumImageSizes.h"

#include "core/util/ImageUtil.h"
#include "project/FlatFolder.h"
#include "project/WebProject.h"

#include <QDateTime>
#include <QFileInfo>
#include <QHash>
#include <QMutex>

namespace {

struct KnownSize
{
    QDateTime modified;
    qint64 bytes = -1;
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
    const QString name = FlatFolder::resolveKey(folder, key);
    if (name.isEmpty())
        return QSize(-1, -1);
    const QString path = folder + name;
    const QFileInfo info(path);
    const QDateTime modified = info.lastModified();
    const qint64 bytes = info.size();
    {
        const QMutexLocker lock(&sizesMutex);
        const auto found = knownSizes.constFind(path);
        if (found != knownSizes.constEnd() && found->modified == modified && found->bytes == bytes)
            return found->size;
    }
    const QSize size = ImageUtil::imageSize(path);
    const QMutexLocker lock(&sizesMutex);
    knownSizes.insert(path, {modified, bytes, size});
    return size;
}
