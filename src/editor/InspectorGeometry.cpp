#include "editor/InspectorGeometry.h"

#include "editor/WysiwygPropertiesManager.h"

#include <QGroupBox>
#include <QPushButton>

InspectorGeometry::InspectorGeometry(QWidget *parent)
    : WysiwygInspectorGeometry(parent)
{}

int InspectorGeometry::minimumSheetHeight() const
{
    return 0;
}

void InspectorGeometry::initMapProperties(WysiwygDataGeneric *data, WysiwygModuleGeneric *module)
{
    WysiwygInspectorGeometry::initMapProperties(data, module);
    m_originalSizeButton->hide();
    if (module)
        propertiesManager()->addSingleSelectionWidget(rotationGroup());
}
