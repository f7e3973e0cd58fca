#pragma once

#include "editor/TlvxModuleGeneric.h"

class TlvxDataColorZone;

// The editor side of a colour zone: writes the defaults of a new zone, draws the zone from the
// offscreen rendering of its own markup with the link notice over it, and keeps the grips from
// making the zone smaller than its two borders.
class TlvxModuleColorZone : public TlvxModuleGeneric
{
    Q_OBJECT

public:
    TlvxModuleColorZone() = default;

    void refreshContent(bool newComponent) override;
    void paint(QPainter *painter) override;
    bool canRotate() const override;
    void updateLiveStyle() override;
    QStringList inspectorSheetNames() const override;
    QString inspectorTitle() const override;

    TlvxDataColorZone *zoneData() const;
};
