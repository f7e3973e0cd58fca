#pragma once

#include "editor/TlvxModuleGeneric.h"

class TlvxDataTemplateFrame;

// The editor side of a template frame: the rendering of the framed template's components,
// clipped to the frame, or a placeholder while no template is framed.
class TlvxModuleTemplateFrame : public TlvxModuleGeneric
{
    Q_OBJECT

public:
    void refreshContent(bool newComponent) override;
    void onPropertyChanged(const QString &property) override;
    bool onInspectorValueChanged(QWidget *widget, WysiwygDataGeneric *before,
                                 WysiwygDataGeneric *after) override;
    void updateLiveStyle() override;
    void paint(QPainter *painter) override;
    // The framed template may hold frames and HTML code that load web content.
    bool previewLoadsRemoteContent() const override { return true; }
    QStringList inspectorSheetNames() const override;
    QString inspectorTitle() const override;

    TlvxDataTemplateFrame *frameData() const;
};
