#pragma once

#include <QByteArray>
#include <QHash>
#include <QRectF>
#include <QSize>
#include <QString>
#include <QVector>

class ResourceReference;
class ImageJob;

// What the image phase reads of either form of image reference.
struct ImageRecipe
{
    // The job's recipe, read from the reference of its form; without a reference when the job has
    // no image key.
    static ImageRecipe of(const ImageJob &job);
    // The indexes of the jobs, grouped by equal output keys: each group in queue order, the
    // groups in the order of their first jobs.
    // Jobs is a list of ImageJob read by index.
    template<typename Jobs> static QVector<QVector<int>> groupByOutput(const Jobs &jobs);

    // The format the published name's suffix asks for.
    QString outputFormat() const;
    // Everything the built file's bytes depend on within a pass, exactly (a fuzzy crop
    // comparison would join nearby crops): the picture's key, which names one file of the
    // site's image folder, the output format and each field below but the page. Recipes with
    // equal keys build equal files.
    QByteArray outputKey() const;

    const ResourceReference *reference = nullptr;
    QSize size;
    int rotation = 0;
    int quality = -1;
    bool noEnlarge = false;
    int scaleMode = 0;
    QRectF crop;
    // The first form copies a picture that needs no reduction and no turn byte for byte.
    bool firstForm = false;
    QString pageName;
};

template<typename Jobs> QVector<QVector<int>> ImageRecipe::groupByOutput(const Jobs &jobs)
{
    QVector<QVector<int>> groups;
    QHash<QByteArray, int> groupOfKey;
    for (int index = 0; index < int(jobs.size()); ++index) {
        const QByteArray key = of(jobs[index]).outputKey();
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
