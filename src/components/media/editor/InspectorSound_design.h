/*
 * Declares the sheet that edits the look of the sound player's bar. Three of its widgets can be
 * reached from outside through accessors; the others stay private to the class.
 */
#pragma once

#include "editor/WysiwygInspectorSheet.h"

class PickerBoolGroupWidget;
class PickerColorWidget;
class QCheckBox;
class QGridLayout;

// The design of the sound player's bar: its colours and whether it is shown, with a volume
// control and gradient buttons.
class InspectorSound_design : public WysiwygInspectorSheet
{
    Q_OBJECT

public:
    explicit InspectorSound_design(QWidget *parent = nullptr);

    QString iconName() const override { return QStringLiteral("general_button.png"); }
    int minimumSheetHeight() const override { return 0; }
    bool acceptsMultipleSelection() const override { return true; }
    void initMapProperties(WysiwygDataGeneric *data, WysiwygModuleGeneric *module) override;

    PickerBoolGroupWidget *navbarGroup() const { return display_navbar; }
    PickerColorWidget *startGradientButton() const { return nav_bg_color1; }
    QCheckBox *volumeControlCheck() const { return cb_display_volume_control; }

private:
    // Hands the picker back so that the caller can keep it; the row comes from the caller too, so
    // the numbering of the grid is decided at the call sites.
    PickerColorWidget *addColorRow(QGridLayout *grid, int row, const QString &labelName,
                                   const QString &buttonName, const char *text);

    // Plain pointers with no initialiser: they hold no usable value until the constructor has set
    // them.
    PickerBoolGroupWidget *display_navbar;
    PickerColorWidget *bt_button_text_color1;
    PickerColorWidget *bt_button_text_color2;
    PickerColorWidget *nav_bg_color1;
    PickerColorWidget *nav_bg_color2;
    PickerColorWidget *bt_nav_border_color;
    PickerColorWidget *bt_color_progress_bar_cursor;
    PickerColorWidget *bt_color_separator;
    QCheckBox *cb_display_volume_control;
    QCheckBox *cb_display_button_gradient;
};
