#pragma once

#include "components/media/editor/MediaPlayerModule.h"

class TlvxDataSound;

// The editor side of a sound player: the player's bar drawn from its design, or the sound
// icon while the bar is hidden. A new player is 240 by 20 pixels.
class TlvxModuleSound : public MediaPlayerModule
{
    Q_OBJECT

public:
    TlvxModuleSound();

    void refreshContent(bool newComponent) override;
    void paint(QPainter *painter) override;
    QStringList inspectorSheetNames() const override;
    QString inspectorTitle() const override;

    TlvxDataSound *soundData() const;
};
