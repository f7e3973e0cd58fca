#pragma once

#include "editor/WysiwygInspectorSheet.h"

#include <memory>

namespace Ui {
class PrestaShopCustomizationInspector;
}

// The sheet every shop block shows: it binds nothing and leads to the style customisation of
// the shop blocks, which the main window opens.
class PrestaShopCustomizationInspector : public WysiwygInspectorSheet
{
    Q_OBJECT

public:
    explicit PrestaShopCustomizationInspector(QWidget *parent = nullptr);
    ~PrestaShopCustomizationInspector() override;

    int minimumSheetHeight() const override { return 0; }
    QString iconName() const override;
    bool acceptsMultipleSelection() const override { return true; }
    void initMapProperties(WysiwygDataGeneric *data, WysiwygModuleGeneric *module) override;

protected slots:
    void on_pbCustomization_clicked();

private:
    std::unique_ptr<Ui::PrestaShopCustomizationInspector> ui;
};
