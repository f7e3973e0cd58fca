#pragma once

#include "editor/TlvxModuleGeneric.h"

class TlvxDataAnchor;

// The editor side of an anchor: a placeholder box with the anchor icon and its name, painted by
// the module itself (an anchor has nothing to render). A new anchor is 140 × 35; once edited it
// cannot be made smaller than 100 × 35, and it never turns.
class TlvxModuleAnchor : public TlvxModuleGeneric
{
    Q_OBJECT

public:
    TlvxModuleAnchor();

    void refreshContent(bool newComponent) override;
    void onPropertyChanged(const QString &property) override;
    // The frame follows no border: nothing to adjust.
    bool onInspectorValueChanged(QWidget *widget, WysiwygDataGeneric *before,
                                 WysiwygDataGeneric *after) override;
    void paint(QPainter *painter) override;
    QStringList inspectorSheetNames() const override;
    QString inspectorTitle() const override;
    // "#" + name, or the translated "Component Name" while the anchor is unnamed.
    QString caption() const;

    TlvxDataAnchor *anchorData() const;
    // The anchor data a sheet binds: data when module is an anchor module, else null.
    static TlvxDataAnchor *boundAnchor(WysiwygDataGeneric *data, WysiwygModuleGeneric *module);
};
