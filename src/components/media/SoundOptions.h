#pragma once

#include "components/media/PlayerBarDesign.h"
#include "core/xml/XmlMapping.h"
#include "project/HyperLink.h"

class ResourceReferenceOperation;

// The settings of a sound player: the sound, how it plays and the design of its bar.
class SoundOptions : public XmlMapping
{
public:
    void xmlSerialize(XmlMappingContext *ctx) override;
    // Follows, collects or clears the sound's link.
    bool applyResourceOperation(ResourceReferenceOperation *op);

    HyperLink file;
    bool option_autoplay = false;
    bool option_loop = false;
    // In percent; not checked, written as stored.
    int default_volume = 100;
    PlayerBarDesign navbar_graphic;
};
