/*
 * Builds a job from either form of reference by reading it into one recipe, so that the code after
 * the public constructors is the same for both.
 */
#include "generation/ImageJob.h"

#include "project/ImageResourceReference.h"
#include "project/ImageResourceReferenceV2.h"

ImageJob::ImageJob(const ImageResourceReference &image, const ImagePublishOptions &options,
                   const QString &pageName)
    : ImageJob(image.publishedImage(), ImageRecipe::of(image), options, pageName)
{}

ImageJob::ImageJob(const ImageResourceReferenceV2 &image, const ImagePublishOptions &options,
                   const QString &pageName)
    : ImageJob(image.publishedImage(), ImageRecipe::of(image), options, pageName)
{}

ImageJob::ImageJob(const QString &name, ImageRecipe &&recipe, const ImagePublishOptions &options,
                   const QString &pageName)
    : options(options)
    , pageName(pageName)
    , m_name(name)
{
    // A job without a key keeps no recipe: its output key is empty, so grouping puts all such jobs
    // together.
    if (!recipe.key.isEmpty())
        m_recipe = std::make_shared<const ImageRecipe>(std::move(recipe));
}

QByteArray ImageJob::outputKey() const
{
    return m_recipe ? m_recipe->outputKey(ImageRecipe::outputFormat(m_name)) : QByteArray();
}
