#pragma once

#include "editor/TlvxModuleGeneric.h"

class TlvxDataFrame;

// The editor side of an inline frame: the framed web page while the frame shows a web address
// with its preview on, else a placeholder captioned with the description or the link.
class TlvxModuleFrame : public TlvxModuleGeneric
{
    Q_OBJECT

public:
    void refreshContent(bool newComponent) override;
    // Reloads the rendering only when what it shows changed (preview allowed, web address).
    void onPropertyChanged(const QString &property) override;
    void reload() override;
    void paint(QPainter *painter) override;
    // The framed page is a web address.
    bool previewLoadsRemoteContent() const override { return true; }
    QStringList inspectorSheetNames() const override;
    QString inspectorTitle() const override;

    bool isPreviewEnabled() const;
    TlvxDataFrame *frameData() const;
};
