#pragma once

#include "editor/GroupTextAlignmentButtonWidget.h"
#include "editor/GroupTextStyleButtonWidget.h"
#include "editor/WysiwygInspectorSheet.h"
#include "editor/WysiwygPropertiesManager.h"
#include "project/TextStyle.h"

class FontFamilyChooser;
class QCheckBox;
class QComboBox;
class QGridLayout;

// The look of the selected mail forms: the colours of the fields, the style of the labels, the
// font of the buttons and whether a reset button follows the submit one. The kinds of form
// share these bindings; a kind may bind more of its own.
class FormTextDesignSheet : public WysiwygInspectorSheet
{
    Q_OBJECT

public:
    int minimumSheetHeight() const override { return 0; }
    QString iconName() const override { return QStringLiteral("inspect_text_and_design.png"); }
    bool acceptsMultipleSelection() const override { return true; }

protected:
    // The widgets every text design sheet has, under the same names in each form.
    struct DesignWidgets
    {
        template<class Ui> static DesignWidgets of(Ui *ui)
        {
            return {ui->bt_field_bg_color, ui->bt_field_border_color, ui->bt_text_color_1,
                    ui->comboSize,         ui->comboSize_1,           ui->group_text_style_button,
                    ui->group_text_style,  ui->group_text_align,      ui->cb_display_reset_button,
                    ui->groupBox_4,        ui->gridLayout_2,          ui->groupBox,
                    ui->gridLayout_3};
        }

        QWidget *fieldBgColor;
        QWidget *fieldBorderColor;
        QWidget *labelColor;
        QComboBox *buttonSize;
        QComboBox *labelSize;
        GroupTextStyleButtonWidget *buttonStyle;
        GroupTextStyleButtonWidget *labelStyle;
        GroupTextAlignmentButtonWidget *labelAlignment;
        QCheckBox *resetButton;
        // The groups whose first row receives a font family chooser.
        QWidget *labelGroup;
        QGridLayout *labelGrid;
        QWidget *buttonGroup;
        QGridLayout *buttonGrid;
    };

    // largestTextSize: the last size the size combos offer.
    FormTextDesignSheet(QWidget *parent, int largestTextSize);

    // Called once the form's widgets exist: places the font family choosers.
    void setUpDesignWidgets(const DesignWidgets &widgets);
    // Fills the two size combos again, from 8 to the largest size.
    void fillSizeCombos();

    // The shared bindings, in the order the sheets make them.
    template<class Form> void bindDesign(Form *form)
    {
        WysiwygPropertiesManager *manager = propertiesManager();
        TextStyle &buttonText = form->buttonProperties().textStyle();
        TextStyle &labels = form->fieldTextStyle();
        manager->addThemeColorWidget(m_widgets.fieldBgColor, &form->fieldBgColor());
        manager->addThemeColorWidget(m_widgets.fieldBorderColor, &form->fieldBorderColor());
        if (m_buttonFont)
            manager->addFontComboBox(m_buttonFont, &buttonText.familyField());
        manager->addComboBox(m_widgets.buttonSize, &buttonText.sizeField());
        manager->addGroupTextStyle(m_widgets.buttonStyle, &buttonText);
        manager->addCustomValueWidget(m_widgets.labelAlignment, &labels.alignmentField());
        if (m_labelFont)
            manager->addFontComboBox(m_labelFont, &labels.familyField());
        manager->addComboBox(m_widgets.labelSize, &labels.sizeField());
        manager->addThemeColorWidget(m_widgets.labelColor, &labels.colorField());
        manager->addGroupTextStyle(m_widgets.labelStyle, &labels);
        manager->addCheckBox(m_widgets.resetButton, &form->hasResetFieldField());
    }

private:
    // The family chooser of the themes area, placed in the first row of a group; null when
    // none is registered.
    FontFamilyChooser *addFontChooser(QWidget *group, QGridLayout *grid, const QString &name);

    const int m_largestTextSize;
    DesignWidgets m_widgets{};
    FontFamilyChooser *m_buttonFont = nullptr;
    FontFamilyChooser *m_labelFont = nullptr;
};
