#pragma once

#include "editor/WysiwygInspectorGeometry.h"

// The geometry sheet as the editor view creates it; rotation is editable only while one
// component is bound.
class InspectorGeometry : public WysiwygInspectorGeometry
{
    Q_OBJECT

public:
    explicit InspectorGeometry(QWidget *parent = nullptr);

    int minimumSheetHeight() const override;
    void initMapProperties(WysiwygDataGeneric *data, WysiwygModuleGeneric *module) override;
};
