#include "components/image/editor/AsynchrounousImageLoader.h"

#include <QImageIOHandler>
#include <QImageReader>

AsynchrounousImageLoader::AsynchrounousImageLoader(const QString &path, const QSize &targetSize)
    : m_path(path)
    , m_targetSize(targetSize)
{
    setAutoDelete(true);
}

void AsynchrounousImageLoader::run()
{
    if (m_path.isEmpty())
        return;
    emit completedFinal(decode(m_path, m_targetSize), QSize());
}

QImage AsynchrounousImageLoader::decode(const QString &path, const QSize &targetSize)
{
    QImageReader reader(path);
    reader.setAutoTransform(true);
    const QSize source = reader.size();
    if (targetSize.width() > 0 && targetSize.height() > 0 && source.isValid()
        && (targetSize.width() < source.width() || targetSize.height() < source.height())) {
        // The size asked of the reader is that of the stored picture, before it is turned.
        const bool turned = reader.transformation() & QImageIOHandler::TransformationRotate90;
        reader.setScaledSize(turned ? targetSize.transposed() : targetSize);
    }
    QImage image = reader.read();
    if (image.isNull())
        return QImage();
    return image.convertToFormat(QImage::Format_ARGB32_Premultiplied);
}
