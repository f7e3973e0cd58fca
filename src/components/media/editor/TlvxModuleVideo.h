#pragma once

#include "components/media/editor/MediaPlayerModule.h"

class TlvxDataVideoV4;

// The editor side of a video: the video icon placeholder. A new video is 260 by 220 pixels.
class TlvxModuleVideo : public MediaPlayerModule
{
    Q_OBJECT

public:
    TlvxModuleVideo();

    void refreshContent(bool newComponent) override;
    void paint(QPainter *painter) override;
    QStringList inspectorSheetNames() const override;
    QString inspectorTitle() const override;

    TlvxDataVideoV4 *videoData() const;
};
