#include "generation/ImageJob.h"

ImageJob::ImageJob(const ImageResourceReference &image, const ImagePublishOptions &options,
                   const QString &pageName)
    : options(options)
    , pageName(pageName)
    , m_reference(image)
{}

ImageJob::ImageJob(const ImageResourceReferenceV2 &image, const ImagePublishOptions &options,
                   const QString &pageName)
    : options(options)
    , pageName(pageName)
    , m_reference(image)
{}

const ImageResourceReference &ImageJob::image() const
{
    static const ImageResourceReference none;
    const auto *image = std::get_if<ImageResourceReference>(&m_reference);
    return image ? *image : none;
}

const ImageResourceReferenceV2 &ImageJob::imageV2() const
{
    static const ImageResourceReferenceV2 none;
    const auto *image = std::get_if<ImageResourceReferenceV2>(&m_reference);
    return image ? *image : none;
}
