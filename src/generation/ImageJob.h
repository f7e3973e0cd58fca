#pragma once

#include "project/ImagePublishOptions.h"
#include "project/ImageResourceReference.h"
#include "project/ImageResourceReferenceV2.h"

// One image queued for the image phase of a generation: a copy of its reference, in the member of
// its form (the other has no image key), and what the writer passed with it.
struct ImageJob
{
    ImageResourceReference image;
    ImageResourceReferenceV2 imageV2;
    ImagePublishOptions options;
    // The page that first showed it, named when its picture cannot be read.
    QString pageName;
};
