#pragma once

#include "components/legacy/WebCompFlashPlayerData.h"

// The video player of the older page format.
class WebCompFlashVideoData : public WebCompFlashPlayerData
{
public:
    WebCompFlashVideoData();
    QString className() const override { return QStringLiteral("WebCompFlashVideoData"); }
    QString conversionClassName() const override { return QStringLiteral("TlvxDataVideo"); }
};
