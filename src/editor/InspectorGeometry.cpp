/*
 * Extends the common geometry sheet with a button that gives a component the size of its content.
 * Binding remembers the module and data only when the module reports such a size; that pair then
 * decides the border passed along with width and height edits. resetBindings clears the pair, and
 * has to come between two bindings because initMapProperties only ever sets it.
 */
#include "editor/InspectorGeometry.h"

#include "editor/WysiwygInspector.h"
#include "editor/WysiwygPropertiesManager.h"
#include "project/WebProject.h"
#include "project/WysiwygComponentGeometricData.h"
#include "project/WysiwygDataGeneric.h"

#include <QGroupBox>
#include <QPushButton>

namespace {

// The largest side a component takes at its content's size.
constexpr int largestOriginalSide = 2880;

} // namespace

InspectorGeometry::InspectorGeometry(QWidget *parent)
    : WysiwygInspectorGeometry(parent)
{
    connect(m_originalSizeButton, &QPushButton::clicked, this,
            &InspectorGeometry::onRedimToOriginalSize);
}

int InspectorGeometry::minimumSheetHeight() const
{
    return 0;
}

void InspectorGeometry::resetBindings()
{
    m_sizedModule = nullptr;
    m_sizedData = nullptr;
    WysiwygInspectorGeometry::resetBindings();
}

void InspectorGeometry::initMapProperties(WysiwygDataGeneric *data, WysiwygModuleGeneric *module)
{
    WysiwygInspectorGeometry::initMapProperties(data, module);
    m_originalSizeButton->hide();
    // This asks only whether a size is reported at all; whether it is valid is checked at the
    // click.
    if (module && module->originalSize(data)) {
        m_sizedModule = module;
        m_sizedData = data;
        m_originalSizeButton->show();
        propertiesManager()->addSingleSelectionWidget(m_originalSizeButton);
    }
    if (module)
        propertiesManager()->addSingleSelectionWidget(rotationGroup());
}

int InspectorGeometry::contentBorder() const
{
    // This is the width of one side of the border; onRedimToOriginalSize doubles the same value to
    // cover both sides.
    return m_sizedModule && m_sizedData ? m_sizedModule->borderWidth(m_sizedData) : 0;
}

void InspectorGeometry::onWidthChanged(int val)
{
    applySide(val, Qt::Horizontal, contentBorder());
}

void InspectorGeometry::onHeightChanged(int val)
{
    applySide(val, Qt::Vertical, contentBorder());
}

void InspectorGeometry::onRedimToOriginalSize()
{
    if (!m_sizedModule || !m_sizedData || !WebProject::currentProject())
        return;
    QSize size = m_sizedModule->originalSize(m_sizedData).value_or(QSize());
    if (!size.isValid())
        return;
    // The test is needed because scale also enlarges: without it a 100 x 50 picture would become
    // 2880 x 1440. A 4000 x 3000 picture becomes 2880 x 2160.
    if (size.width() > largestOriginalSide || size.height() > largestOriginalSide)
        size.scale(largestOriginalSide, largestOriginalSide, Qt::KeepAspectRatio);
    WysiwygComponentGeometricData &geometry = m_sizedData->geometry();
    // With a border of 5, a size of 2880 x 2160 keeps the proportion of 2870 x 2150.
    const int border = 2 * m_sizedModule->borderWidth(m_sizedData);
    geometry.setKeepRatio(true);
    // The proportion kept is the content's, inside its border.
    geometry.setKeptRatioSize(size - QSize(border, border));
    geometry.setSize(size);
    propertiesManager()->notifyPropertyChanged();
    if (WysiwygInspector *host = inspector())
        host->refreshGeometrySheet();
}
