/*
 * Declares the sheet that edits a sound's playing options; its accessors give out the same widgets
 * that initMapProperties binds to the data.
 */
#pragma once

#include "editor/WysiwygInspectorSheet.h"

class PickerBoolCheckWidget;
class QComboBox;
class TlvxLinkWidget;

// The sound player's sheet: the sound's link, autoplay, loop and the volume at start.
class InspectorSound_general : public WysiwygInspectorSheet
{
    Q_OBJECT

public:
    explicit InspectorSound_general(QWidget *parent = nullptr);

    QString iconName() const override { return QStringLiteral("inspect_sound_general.png"); }
    int minimumSheetHeight() const override { return 0; }
    bool acceptsMultipleSelection() const override { return true; }
    void initMapProperties(WysiwygDataGeneric *data, WysiwygModuleGeneric *module) override;

    TlvxLinkWidget *linkWidget() const { return link_widget; }
    PickerBoolCheckWidget *autoplayCheck() const { return option_play_at_startup; }
    PickerBoolCheckWidget *loopCheck() const { return option_loop_play; }
    QComboBox *volumeCombo() const { return cb_default_volume; }

private:
    // All four are created by the constructor with parents inside this sheet, so Qt deletes them
    // with it; callers of the accessors must not delete them or keep them longer.
    TlvxLinkWidget *link_widget;
    PickerBoolCheckWidget *option_play_at_startup;
    PickerBoolCheckWidget *option_loop_play;
    QComboBox *cb_default_volume;
};
