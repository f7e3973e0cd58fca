#pragma once

#include <QByteArray>
#include <QHash>
#include <QRectF>
#include <QSize>
#include <QString>
#include <QVector>

class ImageResourceReference;
class ImageResourceReferenceV2;

// What the image phase reads of either form of image reference, but the published name: the
// jobs of one picture and transformation share it.
struct ImageRecipe
{
    static ImageRecipe of(const ImageResourceReference &image);
    static ImageRecipe of(const ImageResourceReferenceV2 &image);
    // The indexes of the jobs, grouped by equal output keys: each group in queue order, the
    // groups in the order of their first jobs.
    // Jobs is a list of ImageJob read by index.
    template<typename Jobs> static QVector<QVector<int>> groupByOutput(const Jobs &jobs);

    // The format a published name's suffix asks for.
    static QString outputFormat(const QString &name);
    // Everything the built file's bytes depend on within a pass, exactly (a fuzzy crop
    // comparison would join nearby crops): the picture's key, which names one file of the
    // site's image folder, the output format and each field below. Recipes with equal keys
    // build equal files.
    QByteArray outputKey(const QString &format) const;

    QString key;
    QSize size;
    int rotation = 0;
    int quality = -1;
    bool noEnlarge = false;
    int scaleMode = 0;
    QRectF crop;
    // The first form copies a picture that needs no reduction and no turn byte for byte.
    bool firstForm = false;
};

template<typename Jobs> QVector<QVector<int>> ImageRecipe::groupByOutput(const Jobs &jobs)
{
    QVector<QVector<int>> groups;
    QHash<QByteArray, int> groupOfKey;
    for (int index = 0; index < int(jobs.size()); ++index) {
        const QByteArray key = jobs[index].outputKey();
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
