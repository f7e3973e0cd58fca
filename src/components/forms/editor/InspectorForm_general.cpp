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
    setUpFieldEditors({ui->sgbButtons, ui->tbAdd, ui->tbRemove, ui->tbUp, ui->tbDown,
                       ui->cb_index_current_field, ui->cb_current_field_type, ui->swPages});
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

QWidget *InspectorForm_general::pageOfType(int type) const
{
    switch (type) {
    case FormFieldItem::Label:
        return ui->wTextReadOnly;
    case FormFieldItem::Text:
        return ui->wTextEditable;
    case FormFieldItem::List:
        return ui->wMultipleChoice;
    case FormFieldItem::TextArea:
        return ui->wTextEditableWide;
    case FormFieldItem::Email:
        return ui->wEmail;
    case FormFieldItem::CheckBox:
        return ui->wCheckBox;
    default:
        return nullptr;
    }
}

bool InspectorForm_general::showFieldPage(int type, FormFieldItem &field, const FieldTexts &texts)
{
    bool repaired = false;
    switch (type) {
    case FormFieldItem::Label:
        setPropertyIfDifferent(ui->wTextReadOnly_teContent, "plainText", texts.label);
        ui->wTextReadOnly_gtaButton->setValue(field.align());
        break;
    case FormFieldItem::Text:
        setPropertyIfDifferent(ui->wTextEditable_leContent, "text", texts.label);
        setPropertyIfDifferent(ui->wTextEditable_leDefault, "text", texts.defaultValue);
        setPropertyIfDifferent(ui->wTextEditable_sbMax, "value", field.maxChar());
        setPropertyIfDifferent(ui->wTextEditable_cbMandatory, "checked", field.isMandatory());
        break;
    case FormFieldItem::Email:
        setPropertyIfDifferent(ui->wEmail_leContent, "text", texts.label);
        setPropertyIfDifferent(ui->wEmail_leDefault, "text", texts.defaultValue);
        setPropertyIfDifferent(ui->wEmail_sbMax, "value", field.maxChar());
        setPropertyIfDifferent(ui->wEmail_cbMandatory, "checked", field.isMandatory());
        break;
    case FormFieldItem::List:
        showChoices(ui->wMultipleChoice_cbDefault, texts.values, texts.defaultValue);
        setPropertyIfDifferent(ui->wMultipleChoice_leContent, "text", texts.label);
        setPropertyIfDifferent(ui->wMultipleChoice_leValues, "text", texts.values);
        setPropertyIfDifferent(ui->wMultipleChoice_cbMandatory, "checked", field.isMandatory());
        break;
    case FormFieldItem::TextArea:
        // A text area needs a height of its own; older forms may have none.
        if (field.height() <= 0) {
            field.setHeight(10);
            repaired = true;
        }
        setPropertyIfDifferent(ui->wTextEditableWide_leContent, "text", texts.label);
        setPropertyIfDifferent(ui->wTextEditableWide_leDefault, "text", texts.defaultValue);
        setPropertyIfDifferent(ui->wTextEditableWide_sbMax, "value", field.maxChar());
        setPropertyIfDifferent(ui->wTextEditableWide_cbMandatory, "checked", field.isMandatory());
        setPropertyIfDifferent(ui->wTextEditableWide_cbHeight, "currentIndex",
                               ui->wTextEditableWide_cbHeight->findData(field.height()));
        break;
    case FormFieldItem::CheckBox:
        setPropertyIfDifferent(ui->wCheckBox_leText, "text", texts.label);
        setPropertyIfDifferent(ui->wCheckBox_leValues, "text", texts.values);
        setPropertyIfDifferent(ui->wCheckBox_cbMandatory, "checked", field.isMandatory());
        break;
    default:
        break;
    }
    return repaired;
}

FormFieldListSheet::FieldEntry InspectorForm_general::readFieldPage(int type,
                                                                    const FormFieldItem &) const
{
    FieldEntry entry;
    switch (type) {
    case FormFieldItem::Label:
        entry.label = ui->wTextReadOnly_teContent->toPlainText();
        entry.align = int(ui->wTextReadOnly_gtaButton->alignment());
        break;
    case FormFieldItem::Text:
        entry.label = ui->wTextEditable_leContent->text();
        entry.defaultValue = ui->wTextEditable_leDefault->text();
        entry.maxChar = ui->wTextEditable_sbMax->value();
        entry.mandatory = ui->wTextEditable_cbMandatory->isChecked();
        break;
    case FormFieldItem::List:
        entry.label = ui->wMultipleChoice_leContent->text();
        entry.defaultValue = ui->wMultipleChoice_cbDefault->currentText();
        entry.values = withListSeparator(ui->wMultipleChoice_leValues->text());
        entry.mandatory = ui->wMultipleChoice_cbMandatory->isChecked();
        break;
    case FormFieldItem::TextArea:
        entry.label = ui->wTextEditableWide_leContent->text();
        entry.defaultValue = ui->wTextEditableWide_leDefault->text();
        entry.maxChar = ui->wTextEditableWide_sbMax->value();
        entry.mandatory = ui->wTextEditableWide_cbMandatory->isChecked();
        entry.height = ui->wTextEditableWide_cbHeight->currentData().toInt();
        break;
    case FormFieldItem::Email:
        entry.label = ui->wEmail_leContent->text();
        entry.defaultValue = ui->wEmail_leDefault->text();
        entry.maxChar = ui->wEmail_sbMax->value();
        entry.mandatory = ui->wEmail_cbMandatory->isChecked();
        break;
    case FormFieldItem::CheckBox:
        entry.label = ui->wCheckBox_leText->text();
        entry.values = withListSeparator(ui->wCheckBox_leValues->text());
        entry.maxChar = 0;
        entry.mandatory = ui->wCheckBox_cbMandatory->isChecked();
        break;
    default:
        break;
    }
    return entry;
}
