/*
 * Shows a sheet whose button asks the main window, by method name, to open the style
 * customisation; if that call fails, a warning is logged and nothing else happens.
 */
#include "shop/prestashop/blocks/editor/PrestaShopCustomizationInspector.h"

#include "ui_PrestaShopCustomizationInspector.h"

#include "shop/prestashop/ShopMainWindow.h"

PrestaShopCustomizationInspector::PrestaShopCustomizationInspector(QWidget *parent)
    : WysiwygInspectorSheet(parent)
    , ui(std::make_unique<Ui::PrestaShopCustomizationInspector>())
{
    ui->setupUi(this);
}

// Defaulted here because deleting the Ui object needs its complete type, which the header only
// forward-declares.
PrestaShopCustomizationInspector::~PrestaShopCustomizationInspector() = default;

QString PrestaShopCustomizationInspector::iconName() const
{
    return QStringLiteral("prestashop_customization.png");
}

void PrestaShopCustomizationInspector::initMapProperties(WysiwygDataGeneric *,
                                                         WysiwygModuleGeneric *)
{}

void PrestaShopCustomizationInspector::on_pbCustomization_clicked()
{
    // -1: the dialog opens on the tab of the selected block.
    if (!ShopMainWindow::invoke("editPrestaShopStyleSheets", -1))
        qWarning("The main window cannot open the shop blocks' style customisation");
}
