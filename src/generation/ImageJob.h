#pragma once

#include "generation/ImageRecipe.h"
#include "project/ImagePublishOptions.h"

#include <QByteArray>
#include <QString>

#include <memory>

class ImageResourceReference;
class ImageResourceReferenceV2;

// One image queued for the image phase of a generation: the name it is published under, what
// the writer passed with it and the recipe of its file, read from its reference of one form or
// the other. A large site queues a picture or more for each of its pages, all held until the
// end of the pass, most of them of a few pictures and sizes: jobs share equal recipes.
class ImageJob
{
public:
    ImageJob() = default;
    explicit ImageJob(const ImageResourceReference &image,
                      const ImagePublishOptions &options = ImagePublishOptions(),
                      const QString &pageName = QString());
    explicit ImageJob(const ImageResourceReferenceV2 &image,
                      const ImagePublishOptions &options = ImagePublishOptions(),
                      const QString &pageName = QString());

    const QString &name() const { return m_name; }
    // Null for a reference without a key.
    const ImageRecipe *recipe() const { return m_recipe.get(); }
    const std::shared_ptr<const ImageRecipe> &sharedRecipe() const { return m_recipe; }
    // Takes an equal recipe in place of its own.
    void shareRecipe(const std::shared_ptr<const ImageRecipe> &recipe) { m_recipe = recipe; }
    // The recipe's output key for the format of the job's name; empty without a recipe.
    QByteArray outputKey() const;

    ImagePublishOptions options;
    // The page that first showed it, named when its picture cannot be read.
    QString pageName;

private:
    ImageJob(const QString &name, ImageRecipe &&recipe, const ImagePublishOptions &options,
             const QString &pageName);

    QString m_name;
    std::shared_ptr<const ImageRecipe> m_recipe;
};
