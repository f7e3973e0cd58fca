#pragma once

#include "editor/WysiwygInspectorSheet.h"

class ColorControlPicker;
class PickerDropShadowWidget;
class QCheckBox;
class QComboBox;
class QGroupBox;
class QLineEdit;
class TlvxDataRichText;

// The text box settings of the selected text components: link colours and underlining, text
// published as a picture, inner margin, scroll bar, marquee, shadow, heading element, and the
// picture's tool tip in the language being edited (for one component only).
class InspectorText_general : public WysiwygInspectorSheet
{
    Q_OBJECT

public:
    explicit InspectorText_general(QWidget *parent = nullptr);

    int minimumSheetHeight() const override { return 0; }
    QString iconName() const override { return QStringLiteral("text_general.png"); }
    bool acceptsMultipleSelection() const override { return true; }
    void initMapProperties(WysiwygDataGeneric *data, WysiwygModuleGeneric *module) override;
    void resetBindings() override;

public slots:
    void onTooltipChanged(const QString &text);
    void onToggledTextAsImage(bool on);

private:
    QString m_langCode;
    TlvxDataRichText *m_currentData = nullptr;

    QGroupBox *groupBox_hyperlink = nullptr;
    ColorControlPicker *bt_color_link = nullptr;
    QCheckBox *cb_link_underline = nullptr;
    ColorControlPicker *bt_color_link_over = nullptr;
    QCheckBox *cb_link_underline_over = nullptr;
    QCheckBox *cb_text_as_image = nullptr;
    QComboBox *cb_inner_margin = nullptr;
    QGroupBox *gb_scrollbar = nullptr;
    QCheckBox *cb_hide_scrollbar = nullptr;
    QGroupBox *gb_text_scrolling = nullptr;
    QComboBox *cb_text_scrolling_orientation = nullptr;
    QComboBox *cb_text_scrolling_speed = nullptr;
    PickerDropShadowWidget *widget_drop_shadow = nullptr;
    QWidget *widget_seo_h_tag = nullptr;
    QComboBox *cb_head_tag = nullptr;
    QWidget *widget_seo_text_image = nullptr;
    QLineEdit *edit_tooltip = nullptr;
};
