/*
 * Declares the sheet where a Flash movie's title and link are edited; initMapProperties must run
 * before its widgets stand for a component.
 */
#pragma once

#include "editor/WysiwygInspectorSheet.h"

class QLineEdit;
class TlvxLinkWidget;

// The Flash movie's sheet: its description and the movie's link.
class InspectorFlash_general : public WysiwygInspectorSheet
{
    Q_OBJECT

public:
    explicit InspectorFlash_general(QWidget *parent = nullptr);

    int minimumSheetHeight() const override { return 0; }
    QString iconName() const override { return QStringLiteral("inspect_flash_general.png"); }
    bool acceptsMultipleSelection() const override { return true; }
    void initMapProperties(WysiwygDataGeneric *data, WysiwygModuleGeneric *module) override;

    QLineEdit *descriptionEdit() const { return component_description; }
    TlvxLinkWidget *linkWidget() const { return link_widget; }

private:
    // Both widgets are created in the constructor inside the sheet's widget tree, so Qt deletes
    // them with the sheet.
    QLineEdit *component_description;
    TlvxLinkWidget *link_widget;
};
