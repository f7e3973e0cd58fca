#pragma once

#include "components/media/editor/MediaPlayerModule.h"
#include "editor/FlashVariable.h"

class TlvxDataVideo;

// The editor side of an older video: its icon. A new one is 260 by 220 pixels and carries the
// FLV player's default variables.
class TlvxModuleVideoV3 : public MediaPlayerModule
{
    Q_OBJECT

public:
    TlvxModuleVideoV3();

    void refreshContent(bool newComponent) override;
    void paint(QPainter *painter) override;
    QStringList inspectorSheetNames() const override;
    QString inspectorTitle() const override;

    TlvxDataVideo *videoData() const;
    // The FLV player's known variables with their defaults, in the order the editor lists them.
    static FlashVariableList flvPlayerParameters();
};
