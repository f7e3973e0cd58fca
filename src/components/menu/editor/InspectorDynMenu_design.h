#pragma once

#include "editor/WysiwygInspectorSheet.h"

class ColorControlPicker;
class FontFamilyChooser;
class GroupTextAlignmentButtonWidget;
class GroupTextStyleButtonWidget;
class PickerBoolCheckWidget;
class PickerBoolGroupWidget;
class PickerComboListIntWidget;
class PickerGradientWidget;
class QComboBox;
class QTabWidget;
class QVBoxLayout;

// The look of the selected menus on two tabs, the top-level menu and the sub-menus: character
// style, background, hover style and border. Every control is bound to one value of the menus'
// design.
class InspectorDynMenu_design : public WysiwygInspectorSheet
{
    Q_OBJECT

public:
    explicit InspectorDynMenu_design(QWidget *parent = nullptr);

    int minimumSheetHeight() const override { return 0; }
    QString iconName() const override { return QStringLiteral("dynmenu_design.png"); }
    bool acceptsMultipleSelection() const override { return true; }
    void initMapProperties(WysiwygDataGeneric *data, WysiwygModuleGeneric *module) override;

private:
    // The controls of one level of the menu; the two tabs differ in a few of them.
    struct LevelControls
    {
        FontFamilyChooser *comboFont = nullptr;
        QComboBox *comboSize = nullptr;
        GroupTextAlignmentButtonWidget *groupTextAlign = nullptr;
        GroupTextStyleButtonWidget *groupTextStyle = nullptr;
        ColorControlPicker *textColor = nullptr;
        PickerBoolGroupWidget *overStyleBox = nullptr;
        ColorControlPicker *overTextColor = nullptr;
        ColorControlPicker *overBackgroundColor = nullptr;
        PickerBoolCheckWidget *overUnderlined = nullptr;
        PickerComboListIntWidget *cornerSize = nullptr;
        ColorControlPicker *borderColor = nullptr;
    };

    void buildForm();
    // The text, background and hover groups of a level, named with its suffix ("1" or "2").
    void buildLevel(QWidget *page, QVBoxLayout *layout, const QString &suffix,
                    LevelControls *controls);
    void fillCornerSizes(QComboBox *box);

    QTabWidget *tabWidget_2 = nullptr;
    LevelControls m_main;
    LevelControls m_sub;
    PickerGradientWidget *gradient_bg_menu_1 = nullptr;
    ColorControlPicker *bt_separator_color_1 = nullptr;
    ColorControlPicker *bt_color_bg_menu_2 = nullptr;
    PickerBoolCheckWidget *cb_sub_menu_has_shadow = nullptr;
};
