#pragma once

#include <QImage>
#include <QObject>
#include <QRunnable>
#include <QSize>
#include <QString>

// Decodes one picture file on a thread of the global pool and hands the result over by a
// signal. It has no parent; the pool deletes it once run() returned.
class AsynchrounousImageLoader : public QObject, public QRunnable
{
    Q_OBJECT

public:
    // targetSize: the size the picture is shown at; when both sides are positive the file is
    // decoded down to it (which JPEG files do cheaply), else at its own size.
    explicit AsynchrounousImageLoader(const QString &path, const QSize &targetSize = QSize());

    void run() override;

    // Reads the file (turned as its orientation tag says) as premultiplied ARGB, decoded at the
    // target size when one is given; a null image when the file cannot be read.
    static QImage decode(const QString &path, const QSize &targetSize);

signals:
    // size is invalid (-1 x -1).
    void completedFinal(QImage image, QSize size);

private:
    QString m_path;
    QSize m_targetSize;
};
