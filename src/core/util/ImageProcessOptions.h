#pragma once

#include <QByteArray>
#include <QRectF>
#include <QSize>
#include <QString>

// One processing job on an image: bring it to a maximum area or a target size, crop a
// rectangle given in percent, rotate it, and write the result in a format and quality.
class ImageProcessOptions
{
public:
    ImageProcessOptions();

    // Everything back to its default except the crop rectangle.
    void reset();
    void setOutput(const QString &fileName, const QByteArray &formatName, int outputQuality);

    // File the image came from: its format is the default output format, and it is copied when
    // the image is not encoded.
    QString sourceFile;
    // Size to fit or fill; used when both sides are positive.
    QSize targetSize;
    // Where the result is written; empty writes nothing.
    QString outputFile;
    // Output format name; empty means the source file's format.
    QString format;
    // Quality of "jpeg" output.
    int quality;
    // Stored and copied; no processing step reads it.
    bool optionFlag;
    // A computed size larger than the image is replaced by the image's size.
    bool noEnlarge;
    // A "gif" output is made by copying the source file.
    bool copyGifUnchanged;
    // 1 fits into the target, 2 covers it and crops the centre, anything else stretches.
    int scaleMode;
    // An area bound; used when both sides are positive.
    QSize maximumSize;
    // x, y, width and height in percent of the image; used when width and height are above 0.
    QRectF crop;
    // Clockwise degrees, applied before the crop.
    int rotation;
    // The output is forced to disk before it replaces the file; off for the files of a
    // generation's work folder, rebuilt at will.
    bool syncedOutput;
};
