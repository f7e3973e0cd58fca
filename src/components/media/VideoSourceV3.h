#pragma once

#include "components/media/PlayerBarDesign.h"
#include "core/xml/XmlMapping.h"
#include "project/HyperLink.h"

class ResourceReferenceOperation;

// What an older video component plays: an online video (pasted code or a video page address)
// or a Flash Video file played by the site's own player.
class VideoSourceV3 : public XmlMapping
{
public:
    enum Type { OnlineVideo = 0, FlashVideo = 1 };

    void xmlSerialize(XmlMappingContext *ctx) override;
    // Follows, collects or clears the Flash Video file's link.
    bool applyResourceOperation(ResourceReferenceOperation *op);

    int type = OnlineVideo;
    QString online_code;
    HyperLink file;
    bool option_autoplay = false;
    bool option_loop = false;
    // Stored and copied whole; only its volume control flag is read.
    PlayerBarDesign navbar_graphic;
    // In percent.
    int default_volume = 100;
};
