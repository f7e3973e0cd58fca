/*
 * Gives an image job its starting values and lets one object be reset for another job, with a
 * shortcut for the three output fields.
 */
#include "core/util/ImageProcessOptions.h"

ImageProcessOptions::ImageProcessOptions()
    : targetSize(-1, -1)
    , maximumSize(-1, -1)
    , crop(0, 0, 0, 0)
{
    // Needed for the numbers and flags, which have no initial value until reset assigns them.
    reset();
}

void ImageProcessOptions::reset()
{
    sourceFile.clear();
    outputFile.clear();
    format.clear();
    quality = 100;
    optionFlag = false;
    noEnlarge = true;
    copyGifUnchanged = true;
    scaleMode = 1;
    targetSize = QSize(-1, -1);
    maximumSize = QSize(-1, -1);
    rotation = 0;
    syncedOutput = true;
}

void ImageProcessOptions::setOutput(const QString &fileName, const QByteArray &formatName,
                                    int outputQuality)
{
    outputFile = fileName;
    format = QString::fromLatin1(formatName);
    quality = outputQuality;
}
