#include "components/forms/editor/InspectorForm_text_designV3.h"

#include "components/forms/TlvxDataForm.h"
#include "components/forms/editor/TlvxModuleFormV3.h"

#include "ui_inspect_form_text_designV3.h"

InspectorForm_text_designV3::InspectorForm_text_designV3(QWidget *parent)
    : FormTextDesignSheet(parent, largestTextSize)
    , ui(std::make_unique<Ui::inspect_form_text_designClassV3>())
{
    ui->setupUi(this);
    setUpDesignWidgets(DesignWidgets::of(ui.get()));
}

InspectorForm_text_designV3::~InspectorForm_text_designV3() = default;

void InspectorForm_text_designV3::initMapProperties(WysiwygDataGeneric *data,
                                                    WysiwygModuleGeneric *module)
{
    fillSizeCombos();
    if (TlvxDataForm *form = TlvxModuleFormV3::boundForm(data, module))
        bindDesign(form);
}
