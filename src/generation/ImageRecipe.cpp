#include "generation/ImageRecipe.h"

#include "core/util/ImageUtil.h"
#include "generation/ImageJob.h"
#include "project/ResourceReference.h"

#include <QDataStream>
#include <QFileInfo>
#include <QHash>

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

QVector<QVector<int>> ImageRecipe::groupByOutput(const QVector<ImageJob> &jobs)
{
    QVector<QVector<int>> groups;
    QHash<QByteArray, int> groupOfKey;
    for (int index = 0; index < jobs.size(); ++index) {
        const QByteArray key = of(jobs.at(index)).outputKey();
        const int group = groupOfKey.value(key, -1);
        if (group >= 0) {
            groups[group].append(index);
        } else {
            groupOfKey.insert(key, int(groups.size()));
            groups.append(QVector<int>{index});
        }
    }
    return groups;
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
