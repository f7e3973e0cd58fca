#pragma once

#include <array>

// What a writer tells the generation pass with an image it asks it to publish. The flags travel
// with the queued image for the writers' own use; the image build reads none of them. The index
// is replaced by the page's image sequence number when the image is queued.
struct ImagePublishOptions
{
    std::array<bool, 3> flags{false, false, true};
    int index = -1;
};
