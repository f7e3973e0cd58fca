#pragma once

#include "project/ImagePublishOptions.h"
#include "project/ImageResourceReference.h"
#include "project/ImageResourceReferenceV2.h"

#include <variant>

// One image queued for the image phase of a generation: a copy of its reference, of one form or
// the other, and what the writer passed with it. A large site queues a picture or more for each
// of its pages, all held until the end of the pass: a job keeps only the form it has.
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

    // The reference of each form; one without a key for the form the job is not of.
    const ImageResourceReference &image() const;
    const ImageResourceReferenceV2 &imageV2() const;

    ImagePublishOptions options;
    // The page that first showed it, named when its picture cannot be read.
    QString pageName;

private:
    std::variant<ImageResourceReference, ImageResourceReferenceV2> m_reference;
};
