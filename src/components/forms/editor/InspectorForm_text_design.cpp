#include "components/forms/editor/InspectorForm_text_design.h"

#include "components/forms/TlvxDataContactForm.h"
#include "components/forms/editor/TlvxModuleForm.h"

#include "ui_inspect_form_text_design.h"

InspectorForm_text_design::InspectorForm_text_design(QWidget *parent)
    : FormTextDesignSheet(parent, largestTextSize)
    , ui(std::make_unique<Ui::inspect_form_text_designClass>())
{
    ui->setupUi(this);
    setUpDesignWidgets({ui->bt_field_bg_color, ui->bt_field_border_color, ui->bt_text_color_1,
                        ui->comboSize, ui->comboSize_1, ui->group_text_style_button,
                        ui->group_text_style, ui->group_text_align, ui->cb_display_reset_button,
                        ui->groupBox_4, ui->gridLayout_2, ui->groupBox, ui->gridLayout_3});
}

InspectorForm_text_design::~InspectorForm_text_design() = default;

void InspectorForm_text_design::initMapProperties(WysiwygDataGeneric *data,
                                                  WysiwygModuleGeneric *module)
{
    fillSizeCombos();
    TlvxDataContactForm *form = TlvxModuleForm::boundForm(data, module);
    if (!form)
        return;
    bindDesign(form);
    propertiesManager()->addCustomValueWidget(ui->group_text_align_buttons,
                                              &form->buttonsAlignmentField());
}
