#pragma once

#include "project/ImagePublishOptions.h"
#include "project/ImageResourceReference.h"

// One image queued for the image phase of a generation: a copy of its reference and what the
// writer passed with it.
struct ImageJob
{
    ImageResourceReference image;
    ImagePublishOptions options;
};
