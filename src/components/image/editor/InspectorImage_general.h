#pragma once

#include "editor/WysiwygInspectorSheet.h"

class ColorControlPicker;
class PickerDropShadowWidget;
class PickerImageWidget;
class QCheckBox;
class QComboBox;
class QLabel;
class QLineEdit;
class StylizedButtonV2;
class TlvxDataImage;
class TransparencySlider;

// The first sheet of an image: the picture shown and the one under the mouse, the tooltip of
// the language being edited, the border (corners, width, colour), the opacity, the drop shadow
// and the reflection. Several images are edited at once; the tooltip only when one is selected.
class InspectorImage_general : public WysiwygInspectorSheet
{
    Q_OBJECT

public:
    explicit InspectorImage_general(QWidget *parent = nullptr);

    int minimumSheetHeight() const override { return 0; }
    QString iconName() const override { return QStringLiteral("general_image.png"); }
    bool acceptsMultipleSelection() const override { return true; }
    void initMapProperties(WysiwygDataGeneric *data, WysiwygModuleGeneric *module) override;

    TlvxDataImage *boundData() const { return m_data; }
    QString languageCode() const { return m_language; }

public slots:
    // The lightbox switch: a picture opening in the lightbox has no picture under the mouse.
    void fancyboxStateChange(bool b);

protected slots:
    void activateReflexion(bool b);
    void onChangeCorner(int n);
    void onEditCorner();
    void onTooltipChanged(const QString &text);

private:
    void buildForm();

    TlvxDataImage *m_data = nullptr;
    QString m_language;

    PickerImageWidget *bt_image_0 = nullptr;
    PickerImageWidget *bt_image_1 = nullptr;
    QLineEdit *edit_tooltip = nullptr;
    QComboBox *cb_corner = nullptr;
    StylizedButtonV2 *bt_edit_corner = nullptr;
    QLabel *lBorder = nullptr;
    QComboBox *cb_border_size = nullptr;
    ColorControlPicker *bt_color_border = nullptr;
    TransparencySlider *slider_opacity = nullptr;
    PickerDropShadowWidget *widget_drop_shadow = nullptr;
    QCheckBox *cb_reflexion = nullptr;
};
