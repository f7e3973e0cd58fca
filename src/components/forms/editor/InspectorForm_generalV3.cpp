#include "components/forms/editor/InspectorForm_generalV3.h"

#include "components/forms/TlvxDataForm.h"
#include "components/forms/TlvxLanguageDataForm.h"
#include "components/forms/editor/FormFieldList.h"
#include "components/forms/editor/TlvxModuleFormV3.h"
#include "editor/WysiwygPropertiesManager.h"

#include "ui_inspect_form_generalV3.h"

InspectorForm_generalV3::InspectorForm_generalV3(QWidget *parent)
    : FormFieldListSheet(parent)
    , ui(std::make_unique<Ui::inspect_form_generalClassV3>())
{
    ui->setupUi(this);
    setUpFieldEditors(ListWidgets::of(ui.get()));
}

InspectorForm_generalV3::~InspectorForm_generalV3() = default;

void InspectorForm_generalV3::initMapProperties(WysiwygDataGeneric *data,
                                                WysiwygModuleGeneric *module)
{
    m_form = TlvxModuleFormV3::boundForm(data, module);
    if (!m_form) {
        bindFields(nullptr, QString());
        return;
    }
    bindFields(std::make_unique<FormFieldListOf<TlvxDataForm>>(m_form),
               static_cast<TlvxModuleFormV3 *>(module)->getCurrentLangCode());

    WysiwygPropertiesManager *manager = propertiesManager();
    manager->addLineEdit(ui->edit_email_title, &m_form->formEmailTitleField());
    manager->addLineEdit(ui->edit_email, &m_form->formEmailField());
}

void InspectorForm_generalV3::completeEntry(int type, FieldEntry &entry) const
{
    if (!pageOfType(type))
        entry.height = 0;
}
