/*
 * Joins the inspector's sheet interface to the widgets of the background form. A component is
 * bound through initMapProperties, the slots take changes of background kind and corner, and the
 * accessors lend some of the widgets to other code. The widget pointers start out null, so the
 * accessors are of use only once the form has been built.
 */
#pragma once

#include "editor/WysiwygInspectorSheet.h"

// Forward declarations are enough while only pointers are held; code that calls into a widget from
// an accessor includes that widget's own header.
class ColorControlPicker;
class PickerDropShadowWidget;
class PickerGradientWidget;
class PickerImageWidget;
class QComboBox;
class QGroupBox;
class QStackedWidget;
class StylizedButtonV2;
class TransparencySlider;

// The background of the selected components: colour or gradient, or an image; corners, border,
// opacity and drop shadow. Several components are edited at once.
class InspectorBackground : public WysiwygInspectorSheet
{
    Q_OBJECT

public:
    explicit InspectorBackground(QWidget *parent = nullptr);

    int minimumSheetHeight() const override { return 0; }
    QString iconName() const override { return QStringLiteral("background.png"); }
    bool acceptsMultipleSelection() const override { return true; }
    void initMapProperties(WysiwygDataGeneric *data, WysiwygModuleGeneric *module) override;

    QComboBox *backgroundKindCombo() const { return cbBackground; }
    QStackedWidget *backgroundStack() const { return swBackground; }
    QComboBox *cornerCombo() const { return cb_corner; }
    QComboBox *borderSizeCombo() const { return cb_border_size; }
    QGroupBox *opacityGroup() const { return gbOpacity; }
    TransparencySlider *opacitySlider() const { return slider_opacity; }

public slots:
    void onChangeCorner(int index);
    void onEditCorner();
    // The name has the form on_<object name>_<signal> that QMetaObject::connectSlotsByName matches
    // at run time, so renaming it can drop a connection without a compile error.
    void on_cbBackground_currentIndexChanged(int id);

private:
    void buildForm();

    QComboBox *cbBackground = nullptr;
    QStackedWidget *swBackground = nullptr;
    PickerGradientWidget *gradient_bg_box = nullptr;
    PickerImageWidget *bt_image_background = nullptr;
    QComboBox *cb_corner = nullptr;
    StylizedButtonV2 *bt_edit_corner = nullptr;
    QComboBox *cb_border_size = nullptr;
    ColorControlPicker *bt_color_border = nullptr;
    QGroupBox *gbOpacity = nullptr;
    TransparencySlider *slider_opacity = nullptr;
    PickerDropShadowWidget *widget_drop_shadow = nullptr;
};
