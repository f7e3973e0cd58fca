#pragma once

#include "project/FlashVariableEntry.h"
#include "project/HyperLink.h"
#include "project/WebCompData.h"

// A Flash animation of the oldest page format. Reading a page turns it into a current Flash
// component with the same file and variables.
class WebCompFlashData : public WebCompData
{
public:
    QString className() const override { return QStringLiteral("WebCompFlashData"); }
    QString conversionClassName() const override { return QStringLiteral("TlvxDataFlash"); }
    // Geometry, hidden languages, file and variables; the rest keeps the current defaults.
    XmlMapping *migrateComponent(double formatVersion) override;
    // The base's references, then the Flash file.
    void applyResourceOperation(ResourceReferenceOperation *op) override;

    HyperLink &file() { return m_file; }
    FlashVariableEntryList &flashVariables() { return m_flashVars; }

protected:
    void xmlSerializeFields(XmlMappingContext *ctx) override;

private:
    HyperLink m_file;
    FlashVariableEntryList m_flashVars;
};
