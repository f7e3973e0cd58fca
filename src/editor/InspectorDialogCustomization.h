#pragma once

#include "editor/WysiwygInspectorSheet.h"

#include <functional>

class QPushButton;

// Opens the colours of the generated site's interface windows (search results, ...): a site
// setting, so the sheet binds nothing of the selected component.
class InspectorDialogCustomization : public WysiwygInspectorSheet
{
    Q_OBJECT

public:
    // Opens the interface colours dialog modally over parent.
    using DialogOpener = std::function<void(QWidget *parent)>;

    explicit InspectorDialogCustomization(QWidget *parent = nullptr);

    // Installed by the themes area; without it the button opens nothing.
    static void setDialogOpener(const DialogOpener &opener);

    int minimumSheetHeight() const override { return 0; }
    QString iconName() const override { return QStringLiteral("inspect_theme.png"); }
    bool acceptsMultipleSelection() const override { return false; }
    void initMapProperties(WysiwygDataGeneric *, WysiwygModuleGeneric *) override {}

    QPushButton *customizationButton() const { return bt_dialog_customization; }

public slots:
    void on_bt_dialog_customization_clicked();

private:
    QPushButton *bt_dialog_customization;
};
