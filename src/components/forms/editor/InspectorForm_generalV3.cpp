#include "components/forms/editor/InspectorForm_generalV3.h"

#include "components/forms/FormFieldItem.h"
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
    setUpFieldEditors({ui->sgbButtons, ui->tbAdd, ui->tbRemove, ui->tbUp, ui->tbDown,
                       ui->cb_index_current_field, ui->cb_current_field_type, ui->swPages});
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

QWidget *InspectorForm_generalV3::pageOfType(int type) const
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
    default:
        return nullptr;
    }
}

QComboBox *InspectorForm_generalV3::heightCombo(int type) const
{
    switch (type) {
    case FormFieldItem::Label:
        return ui->wTextReadOnly_cbHeight;
    case FormFieldItem::Text:
        return ui->wTextEditable_cbHeight;
    case FormFieldItem::List:
        return ui->wMultipleChoice_cbHeight;
    case FormFieldItem::TextArea:
        return ui->wTextEditableWide_cbHeight;
    case FormFieldItem::Email:
        return ui->wEmail_cbHeight;
    default:
        return nullptr;
    }
}

bool InspectorForm_generalV3::showFieldPage(int type, FormFieldItem &field, const FieldTexts &texts)
{
    // A height that is not offered is shown without a selection.
    if (QComboBox *heights = heightCombo(type))
        setPropertyIfDifferent(heights, "currentIndex", heights->findData(field.height()));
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
    case FormFieldItem::List:
        showChoices(ui->wMultipleChoice_cbDefault, texts.values, texts.defaultValue);
        setPropertyIfDifferent(ui->wMultipleChoice_leContent, "text", texts.label);
        setPropertyIfDifferent(ui->wMultipleChoice_leValues, "text", texts.values);
        setPropertyIfDifferent(ui->wMultipleChoice_cbMandatory, "checked", field.isMandatory());
        break;
    case FormFieldItem::TextArea:
        setPropertyIfDifferent(ui->wTextEditableWide_leDefault, "text", texts.defaultValue);
        setPropertyIfDifferent(ui->wTextEditableWide_sbMax, "value", field.maxChar());
        setPropertyIfDifferent(ui->wTextEditableWide_cbMandatory, "checked", field.isMandatory());
        break;
    case FormFieldItem::Email:
        setPropertyIfDifferent(ui->wEmail_leContent, "text", texts.label);
        setPropertyIfDifferent(ui->wEmail_leDefault, "text", texts.defaultValue);
        setPropertyIfDifferent(ui->wEmail_sbMax, "value", field.maxChar());
        setPropertyIfDifferent(ui->wEmail_cbMandatory, "checked", field.isMandatory());
        break;
    default:
        break;
    }
    return false;
}

FormFieldListSheet::FieldEntry
InspectorForm_generalV3::readFieldPage(int type, const FormFieldItem &field) const
{
    FieldEntry entry;
    entry.height = 0;
    // A height the combo does not offer stays as it was.
    if (QComboBox *heights = heightCombo(type))
        entry.height
            = heights->currentIndex() >= 0 ? heights->currentData().toInt() : field.height();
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
        entry.defaultValue = ui->wTextEditableWide_leDefault->text();
        entry.maxChar = ui->wTextEditableWide_sbMax->value();
        entry.mandatory = ui->wTextEditableWide_cbMandatory->isChecked();
        break;
    case FormFieldItem::Email:
        entry.label = ui->wEmail_leContent->text();
        entry.defaultValue = ui->wEmail_leDefault->text();
        entry.maxChar = ui->wEmail_sbMax->value();
        entry.mandatory = ui->wEmail_cbMandatory->isChecked();
        break;
    default:
        break;
    }
    return entry;
}
