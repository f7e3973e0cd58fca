#pragma once

#include "components/legacy/WebCompFlashPlayerData.h"

// The audio player of the older page format.
class WebCompFlashSoundData : public WebCompFlashPlayerData
{
public:
    WebCompFlashSoundData();
    QString className() const override { return QStringLiteral("WebCompFlashSoundData"); }
    QString conversionClassName() const override { return QStringLiteral("TlvxDataSound"); }
};
