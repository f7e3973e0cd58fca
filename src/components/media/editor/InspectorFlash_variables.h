/*
 * Declares the sheet that shows a movie's variables table above two option check boxes. The
 * constructor makes the widgets once, and initMapProperties points them at a component.
 */
#pragma once

#include "editor/WysiwygInspectorSheet.h"

class QCheckBox;
class UIFlashVariablesEditor;

// The Flash movie's variables and its full-screen and loop options.
class InspectorFlash_variables : public WysiwygInspectorSheet
{
    Q_OBJECT

public:
    explicit InspectorFlash_variables(QWidget *parent = nullptr);

    int minimumSheetHeight() const override { return 0; }
    QString iconName() const override { return QStringLiteral("inspect_flash_variables.png"); }
    bool acceptsMultipleSelection() const override { return true; }
    void initMapProperties(WysiwygDataGeneric *data, WysiwygModuleGeneric *module) override;

    UIFlashVariablesEditor *variablesEditor() const { return fveVarsEditor; }
    QCheckBox *fullscreenCheck() const { return cb_fullscreen; }
    QCheckBox *loopCheck() const { return cb_loop; }

private:
    // Ownership follows Qt's parent chain: the table is a child of the sheet, the check boxes of
    // an inner widget, so all go with the sheet.
    UIFlashVariablesEditor *fveVarsEditor;
    QCheckBox *cb_fullscreen;
    QCheckBox *cb_loop;
};
