#pragma once

#include "editor/TlvxModuleGeneric.h"

class TlvxDataGoogleMap;

// The editor side of a map: the map drawn by the provider's script in the offscreen rendering.
class TlvxModuleGoogleMap : public TlvxModuleGeneric
{
    Q_OBJECT

public:
    TlvxModuleGoogleMap();

    void refreshContent(bool newComponent) override;
    void paint(QPainter *painter) override;
    QStringList inspectorSheetNames() const override;
    QString inspectorTitle() const override;
    // jQuery and the provider's script, loaded over HTTPS; empty without an open site.
    QString previewHeadHtml() const override;
    // The provider's script comes from the web.
    bool previewLoadsRemoteContent() const override { return true; }

    TlvxDataGoogleMap *mapData() const;
};
