#pragma once

#include "editor/WysiwygInspectorSheet.h"

#include <memory>

class FontFamilyChooser;
class QGridLayout;

namespace Ui {
class inspect_form_text_designClass;
}

// The look of the selected contact forms: the colours of the fields, the style of the labels,
// the font and alignment of the buttons and whether a reset button follows the validate one.
class InspectorForm_text_design : public WysiwygInspectorSheet
{
    Q_OBJECT

public:
    explicit InspectorForm_text_design(QWidget *parent = nullptr);
    ~InspectorForm_text_design() override;

    int minimumSheetHeight() const override { return 0; }
    QString iconName() const override { return QStringLiteral("inspect_text_and_design.png"); }
    bool acceptsMultipleSelection() const override { return true; }
    void initMapProperties(WysiwygDataGeneric *data, WysiwygModuleGeneric *module) override;

private:
    // The family chooser of the themes area, placed in the first row of a group; null when
    // none is registered.
    FontFamilyChooser *addFontChooser(QWidget *group, QGridLayout *grid, const QString &name);

    std::unique_ptr<Ui::inspect_form_text_designClass> ui;
    FontFamilyChooser *comboFont = nullptr;
    FontFamilyChooser *comboFont_1 = nullptr;
};
