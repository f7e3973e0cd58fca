#include "components/forms/editor/InspectorForm_text_design.h"

#include "components/forms/TlvxDataContactForm.h"
#include "components/forms/editor/TlvxModuleForm.h"
#include "editor/FontFamilyChooser.h"
#include "editor/WysiwygPropertiesManager.h"

#include "ui_inspect_form_text_design.h"

namespace {

const int largestTextSize = 96;

} // namespace

InspectorForm_text_design::InspectorForm_text_design(QWidget *parent)
    : WysiwygInspectorSheet(parent)
    , ui(std::make_unique<Ui::inspect_form_text_designClass>())
{
    ui->setupUi(this);
    comboFont_1 = addFontChooser(ui->groupBox_4, ui->gridLayout_2, QStringLiteral("comboFont_1"));
    comboFont = addFontChooser(ui->groupBox, ui->gridLayout_3, QStringLiteral("comboFont"));
}

InspectorForm_text_design::~InspectorForm_text_design() = default;

FontFamilyChooser *InspectorForm_text_design::addFontChooser(QWidget *group, QGridLayout *grid,
                                                             const QString &name)
{
    FontFamilyChooser *chooser = FontFamilyChooser::create(group);
    if (chooser) {
        chooser->setObjectName(name);
        grid->addWidget(chooser, 0, 0, 1, 5);
    }
    return chooser;
}

void InspectorForm_text_design::initMapProperties(WysiwygDataGeneric *data,
                                                  WysiwygModuleGeneric *module)
{
    TextStyle::fillSizeComboBox(ui->comboSize, -1, largestTextSize);
    TextStyle::fillSizeComboBox(ui->comboSize_1, -1, largestTextSize);
    TlvxDataContactForm *form = TlvxModuleForm::boundForm(data, module);
    if (!form)
        return;
    WysiwygPropertiesManager *manager = propertiesManager();
    TextStyle &buttonText = form->buttonProperties().textStyle();
    TextStyle &labels = form->fieldTextStyle();
    manager->addThemeColorWidget(ui->bt_field_bg_color, &form->fieldBgColor());
    manager->addThemeColorWidget(ui->bt_field_border_color, &form->fieldBorderColor());
    if (comboFont)
        manager->addFontComboBox(comboFont, &buttonText.familyField());
    manager->addComboBox(ui->comboSize, &buttonText.sizeField());
    manager->addGroupTextStyle(ui->group_text_style_button, &buttonText);
    manager->addCustomValueWidget(ui->group_text_align, &labels.alignmentField());
    if (comboFont_1)
        manager->addFontComboBox(comboFont_1, &labels.familyField());
    manager->addComboBox(ui->comboSize_1, &labels.sizeField());
    manager->addThemeColorWidget(ui->bt_text_color_1, &labels.colorField());
    manager->addGroupTextStyle(ui->group_text_style, &labels);
    manager->addCheckBox(ui->cb_display_reset_button, &form->hasResetFieldField());
    manager->addCustomValueWidget(ui->group_text_align_buttons, &form->buttonsAlignmentField());
}
