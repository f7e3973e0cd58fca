#pragma once

#include "components/forms/editor/FormTextDesignSheet.h"

#include <memory>

namespace Ui {
class inspect_form_text_designClassV3;
}

// The look of the selected mail forms; its text sizes go from 8 to 28.
class InspectorForm_text_designV3 : public FormTextDesignSheet
{
    Q_OBJECT

public:
    explicit InspectorForm_text_designV3(QWidget *parent = nullptr);
    ~InspectorForm_text_designV3() override;

    void initMapProperties(WysiwygDataGeneric *data, WysiwygModuleGeneric *module) override;

private:
    static const int largestTextSize = 28;

    std::unique_ptr<Ui::inspect_form_text_designClassV3> ui;
};
