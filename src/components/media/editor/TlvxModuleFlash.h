#pragma once

#include "components/media/editor/MediaPlayerModule.h"

class TlvxDataFlash;

// The editor side of a Flash movie: a placeholder with the Flash icon and the description.
class TlvxModuleFlash : public MediaPlayerModule
{
    Q_OBJECT

public:
    TlvxModuleFlash();

    void paint(QPainter *painter) override;
    QStringList inspectorSheetNames() const override;
    QString inspectorTitle() const override;

    TlvxDataFlash *flashData() const;
};
