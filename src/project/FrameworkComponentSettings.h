#pragma once

#include "core/xml/XmlMapping.h"

// The page editor's snapping preferences: the magnetic grid and the attraction between
// components. The attraction is not stored: it is on again at every start.
class FrameworkComponentSettings : public XmlMapping
{
public:
    void xmlSerialize(XmlMappingContext *context) override;

    bool isMagneticGridEnabled() const { return m_magneticGridEnabled; }
    // The stored step and sensibility while the grid is on, -1 while it is off.
    int magneticGridStep() const { return m_magneticGridEnabled ? m_magneticGridStep : -1; }
    int magneticGridSensibility() const
    {
        return m_magneticGridEnabled ? m_magneticGridSensibility : -1;
    }
    // A step or sensibility of -1 keeps the current value.
    void setMagneticGrid(bool enabled, int step, int sensibility);

    bool isInterComponentAttractionEnabled() const { return m_interComponentAttractionEnabled; }
    void setInterComponentAttraction(bool enabled) { m_interComponentAttractionEnabled = enabled; }

private:
    bool m_interComponentAttractionEnabled = true;
    bool m_magneticGridEnabled = true;
    int m_magneticGridStep = 20;
    int m_magneticGridSensibility = 5;
};
