#pragma once

#include "core/xml/XmlMapping.h"
#include "project/HyperLink.h"

// The options of an older-format video played by the browser's own media plug-in.
class VideoPlayerOptionsV3 : public XmlMapping
{
public:
    void xmlSerialize(XmlMappingContext *ctx) override;
    // The object/embed element that plays the media; empty without a link.
    QString playerHtml() const;

    bool auto_repeat = false;
    bool auto_start = false;
    bool display_console = true;
    HyperLink link;
};
