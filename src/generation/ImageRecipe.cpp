#include "generation/ImageRecipe.h"

#include "core/util/ImageUtil.h"
#include "generation/ImageJob.h"
#include "project/ResourceReference.h"

#include <QDataStream>
#include <QFileInfo>

ImageRecipe ImageRecipe::of(const ImageJob &job)
{
    if (!job.image().key().isEmpty()) {
        const ImageTransformation &transformation = job.image().transformation();
        return {&job.image(),
                transformation.size(),
                transformation.rotation(),
                transformation.quality(),
                transformation.limitMaxIsRealSize(),
                transformation.keepRatio() ? 1 : 0,
                transformation.crop(),
                true,
                job.pageName};
    }
    if (!job.imageV2().key().isEmpty()) {
        const ImageTransformationV2 &transformation = job.imageV2().transformation();
        return {&job.imageV2(),
                transformation.size(),
                transformation.rotation(),
                transformation.quality(),
                transformation.maxRealSize(),
                transformation.aspectRatio(),
                transformation.crop(),
                false,
                job.pageName};
    }
    return {};
}

QString ImageRecipe::outputFormat() const
{
    return reference ? ImageUtil::jpegFormatName(QFileInfo(reference->publishedImage()).suffix())
                     : QString();
}

QByteArray ImageRecipe::outputKey() const
{
    // Numbers are written as their bits: equal bytes are equal values.
    QByteArray key;
    QDataStream stream(&key, QIODevice::WriteOnly);
    stream << (reference ? reference->key() : QString()) << outputFormat() << size << rotation
           << quality << noEnlarge << scaleMode << crop << firstForm;
    return key;
}
