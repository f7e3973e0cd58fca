#include "components/forms/editor/InspectorForm_text_design.h"

#include "components/forms/TlvxDataContactForm.h"
#include "components/forms/editor/TlvxModuleForm.h"

#include "ui_inspect_form_text_design.h"

InspectorForm_text_design::InspectorForm_text_design(QWidget *parent)
    : FormTextDesignSheet(parent, largestTextSize)
    , ui(std::make_unique<Ui::inspect_form_text_designClass>())
{
    ui->setupUi(this);
    setUpDesignWidgets(DesignWidgets::of(ui.get()));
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
