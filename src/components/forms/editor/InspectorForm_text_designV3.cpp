#include "components/forms/editor/InspectorForm_text_designV3.h"

#include "components/forms/TlvxDataForm.h"
#include "components/forms/editor/TlvxModuleFormV3.h"

#include "ui_inspect_form_text_designV3.h"

InspectorForm_text_designV3::InspectorForm_text_designV3(QWidget *parent)
    : FormTextDesignSheet(parent, largestTextSize)
    , ui(std::make_unique<Ui::inspect_form_text_designClassV3>())
{
    ui->setupUi(this);
    setUpDesignWidgets({ui->bt_field_bg_color, ui->bt_field_border_color, ui->bt_text_color_1,
                        ui->comboSize, ui->comboSize_1, ui->group_text_style_button,
                        ui->group_text_style, ui->group_text_align, ui->cb_display_reset_button,
                        ui->groupBox_4, ui->gridLayout_2, ui->groupBox, ui->gridLayout_3});
}

InspectorForm_text_designV3::~InspectorForm_text_designV3() = default;

void InspectorForm_text_designV3::initMapProperties(WysiwygDataGeneric *data,
                                                    WysiwygModuleGeneric *module)
{
    fillSizeCombos();
    if (TlvxDataForm *form = TlvxModuleFormV3::boundForm(data, module))
        bindDesign(form);
}
