#pragma once

#include "components/forms/editor/FormFieldListSheet.h"

#include <memory>

class TlvxDataContactForm;

namespace Ui {
class inspect_form_generalClass;
}

// The fields of one contact form and its mail settings. Besides the types of every mail form,
// a contact form has check box fields; only its text areas have a height.
class InspectorForm_general : public FormFieldListSheet
{
    Q_OBJECT

public:
    explicit InspectorForm_general(QWidget *parent = nullptr);
    ~InspectorForm_general() override;

    void initMapProperties(WysiwygDataGeneric *data, WysiwygModuleGeneric *module) override;

    TlvxDataContactForm *boundForm() const { return m_form; }

protected:
    // A text area needs a height of its own; older forms may have none.
    bool repairField(int type, FormFieldItem &field) override;
    // Check boxes have no character limit.
    void completeEntry(int type, FieldEntry &entry) const override;

private:
    std::unique_ptr<Ui::inspect_form_generalClass> ui;
    TlvxDataContactForm *m_form = nullptr;
};
