#pragma once

#include "components/menu/DynMenuDesign.h"
#include "components/menu/DynMenuTree.h"
#include "project/WebCompData.h"

// The menu component of the older page format: its node tree and its design, both stored in one
// "menu_data" element. Reading a page turns it into a current menu.
class WebCompDynamicMenuData : public WebCompData
{
public:
    QString className() const override { return QStringLiteral("WebCompDynamicMenuData"); }
    const char *languageDataClassName() const override { return "DynMenuLanguageDependantData"; }
    QString conversionClassName() const override { return QStringLiteral("TlvxDataDynMenu"); }
    // Field by field: through the stored form the design would be read from the tree's element.
    void copyFrom(const XmlMapping &other) override;
    XmlMapping *migrateComponent(double formatVersion) override;
    void applyResourceOperation(ResourceReferenceOperation *op) override;

    DynMenuTree &menuTree() { return m_menuTree; }
    DynMenuDesign &design() { return m_design; }

protected:
    void xmlSerializeFields(XmlMappingContext *ctx) override;

private:
    DynMenuTree m_menuTree;
    DynMenuDesign m_design;
};
