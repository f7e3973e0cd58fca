#pragma once

#include "components/forms/editor/FormFieldListSheet.h"

#include <memory>

class TlvxDataForm;

namespace Ui {
class inspect_form_generalClassV3;
}

// The fields of one mail form, each with a row height of its own, and the form's mail title
// and recipient.
class InspectorForm_generalV3 : public FormFieldListSheet
{
    Q_OBJECT

public:
    explicit InspectorForm_generalV3(QWidget *parent = nullptr);
    ~InspectorForm_generalV3() override;

    void initMapProperties(WysiwygDataGeneric *data, WysiwygModuleGeneric *module) override;

    TlvxDataForm *boundForm() const { return m_form; }

protected:
    // A field of a type without a page gets no height.
    void completeEntry(int type, FieldEntry &entry) const override;

private:
    std::unique_ptr<Ui::inspect_form_generalClassV3> ui;
    TlvxDataForm *m_form = nullptr;
};
