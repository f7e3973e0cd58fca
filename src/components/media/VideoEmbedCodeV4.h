#pragma once

#include "core/xml/XmlMapping.h"

#include <QString>

// The code pasted into a video component: an embed element, a YouTube address or a video key.
class VideoEmbedCodeV4 : public XmlMapping
{
public:
    void xmlSerialize(XmlMappingContext *ctx) override;

    QString online_code;
};
