#pragma once

#include "components/forms/editor/FormTextDesignSheet.h"

#include <memory>

namespace Ui {
class inspect_form_text_designClass;
}

// The look of the selected contact forms, with the alignment of their buttons.
class InspectorForm_text_design : public FormTextDesignSheet
{
    Q_OBJECT

public:
    explicit InspectorForm_text_design(QWidget *parent = nullptr);
    ~InspectorForm_text_design() override;

    void initMapProperties(WysiwygDataGeneric *data, WysiwygModuleGeneric *module) override;

private:
    static const int largestTextSize = 96;

    std::unique_ptr<Ui::inspect_form_text_designClass> ui;
};
