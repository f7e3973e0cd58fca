#include "core/util/ImageUtil.h"

#include <QImageWriter>
#include <QSaveFile>

bool ImageUtil::writeImageFile(const QImage &image, const QString &fileName,
                               const QByteArray &format, int quality)
{
    QSaveFile file(fileName);
    if (!file.open(QIODevice::WriteOnly))
        return false;
    QImageWriter writer(&file, format);
    writer.setQuality(quality);
    if (!writer.write(image)) {
        file.cancelWriting();
        return false;
    }
    return file.commit();
}
