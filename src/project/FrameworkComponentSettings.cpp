/*
 * Updates the magnetic grid settings and maps them to XML.
 */
#include "project/FrameworkComponentSettings.h"

void FrameworkComponentSettings::setMagneticGrid(bool enabled, int step, int sensibility)
{
    m_magneticGridEnabled = enabled;
    // The getters return -1 while the grid is off, so passing their results back keeps the real
    // values: after (false, -1, -1) the defaults 20 and 5 are still there.
    if (step != -1)
        m_magneticGridStep = step;
    if (sensibility != -1)
        m_magneticGridSensibility = sensibility;
}

void FrameworkComponentSettings::xmlSerialize(XmlMappingContext *context)
{
    xmlMap(context, QStringLiteral("enabled_magnetic_grid"), m_magneticGridEnabled);
    xmlMap(context, QStringLiteral("magnetic_grid_step"), m_magneticGridStep);
    xmlMap(context, QStringLiteral("magnetic_grid_sensibility"), m_magneticGridSensibility);
}
