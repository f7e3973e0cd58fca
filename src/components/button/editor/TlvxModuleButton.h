#pragma once

#include "editor/TlvxModuleGeneric.h"

class TlvxDataButton;

// The editor side of a graphic button: writes the look and sample label of a new button, draws
// the button from the offscreen rendering of its own markup, keeps the state pictures published
// at the component's size and never lets the grips make the button smaller than 5 × 5.
class TlvxModuleButton : public TlvxModuleGeneric
{
    Q_OBJECT

public:
    TlvxModuleButton() = default;

    void refreshContent(bool newComponent) override;
    void onPropertyChanged(const QString &property) override;
    // The edited copy's state pictures take its size, so that the edit carries them and its
    // undo gives back the button as it was; no border width to compensate.
    bool onInspectorValueChanged(QWidget *widget, WysiwygDataGeneric *before,
                                 WysiwygDataGeneric *after) override;
    void paint(QPainter *painter) override;
    bool canRotate() const override;
    QStringList inspectorSheetNames() const override;
    QString inspectorTitle() const override;

    TlvxDataButton *buttonData() const;
    // The button data a sheet binds: data when module is a button module of either generation,
    // else null.
    static TlvxDataButton *boundButton(WysiwygDataGeneric *data, WysiwygModuleGeneric *module);

private:
    void writeNewButtonDefaults(TlvxDataButton *data);
    static void fitPicturesToSize(TlvxDataButton *data);
};
