/*
 * Reads the two forms of image reference into one set of fields and turns those, with an output
 * format, into the bytes by which jobs are grouped for building.
 */
#include "generation/ImageRecipe.h"

#include "core/util/ImageUtil.h"
#include "project/ImageResourceReference.h"
#include "project/ImageResourceReferenceV2.h"

#include <QDataStream>
#include <QFileInfo>

ImageRecipe ImageRecipe::of(const ImageResourceReference &image)
{
    const ImageTransformation &transformation = image.transformation();
    // The values are matched to the fields by position, in the order the struct declares them.
    return {image.key(),
            transformation.size(),
            transformation.rotation(),
            transformation.quality(),
            transformation.limitMaxIsRealSize(),
            transformation.keepRatio() ? 1 : 0,
            transformation.crop(),
            true};
}

ImageRecipe ImageRecipe::of(const ImageResourceReferenceV2 &image)
{
    const ImageTransformationV2 &transformation = image.transformation();
    return {image.key(),
            transformation.size(),
            transformation.rotation(),
            transformation.quality(),
            transformation.maxRealSize(),
            transformation.aspectRatio(),
            transformation.crop(),
            false};
}

QString ImageRecipe::outputFormat(const QString &name)
{
    return ImageUtil::jpegFormatName(QFileInfo(name).suffix());
}

QByteArray ImageRecipe::outputKey(const QString &format) const
{
    // Numbers are written as their bits: equal bytes are equal values.
    QByteArray bytes;
    QDataStream stream(&bytes, QIODevice::WriteOnly);
    // Strings are written with their length, so key "ab" with format "c" differs from "a" with
    // "bc". A field left out here would join recipes that differ in it.
    stream << key << format << size << rotation << quality << noEnlarge << scaleMode << crop
           << firstForm;
    return bytes;
}
