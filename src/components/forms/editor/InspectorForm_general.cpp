#include "components/forms/editor/InspectorForm_general.h"

#include "components/forms/FormFieldItem.h"
#include "components/forms/TlvxDataContactForm.h"
#include "components/forms/editor/FormFieldList.h"
#include "components/forms/editor/TlvxModuleForm.h"
#include "editor/WysiwygPropertiesManager.h"

#include "ui_inspect_form_general.h"

InspectorForm_general::InspectorForm_general(QWidget *parent)
    : FormFieldListSheet(parent)
    , ui(std::make_unique<Ui::inspect_form_generalClass>())
{
    ui->setupUi(this);
    setUpFieldEditors(ListWidgets::of(ui.get()));
    ui->cb_current_field_type->addItem(tr("Type check box"), FormFieldItem::CheckBox);
    ui->hlwReplyTo->setAlignment(ui->cbOverrideReplyTo, Qt::AlignTop);
}

InspectorForm_general::~InspectorForm_general() = default;

void InspectorForm_general::initMapProperties(WysiwygDataGeneric *data,
                                              WysiwygModuleGeneric *module)
{
    m_form = TlvxModuleForm::boundForm(data, module);
    if (!m_form) {
        bindFields(nullptr, QString());
        return;
    }
    bindFields(std::make_unique<FormFieldListOf<TlvxDataContactForm>>(m_form),
               static_cast<TlvxModuleForm *>(module)->getCurrentLangCode());

    WysiwygPropertiesManager *manager = propertiesManager();
    manager->addLineEdit(ui->edit_email_title, &m_form->formEmailTitleField());
    manager->addLineEdit(ui->edit_email, &m_form->formEmailField());
    manager->addCheckBox(ui->cbOverrideReplyTo, &m_form->replyToUserEmailField());
}

bool InspectorForm_general::repairField(int type, FormFieldItem &field)
{
    if (type != FormFieldItem::TextArea || field.height() > 0)
        return false;
    field.setHeight(10);
    return true;
}

void InspectorForm_general::completeEntry(int type, FieldEntry &entry) const
{
    if (type == FormFieldItem::CheckBox)
        entry.maxChar = 0;
}
