/*
 * Ties the shop blocks into the editor by filling two registries with classes under string keys.
 * The modules are keyed by the names of their data classes, not by their own, while the inspector
 * sheets are keyed by their own class names. A block module names its sheet by the same string in
 * its constructor, so the two spellings must stay equal.
 */
#include "shop/prestashop/blocks/editor/PrestaShopEditorClasses.h"

#include "editor/InspectorSheetRegistry.h"
#include "project/ModuleRegistry.h"
#include "shop/prestashop/blocks/editor/GeneralPrestaShopAccountInspector.h"
#include "shop/prestashop/blocks/editor/GeneralPrestaShopCartInspector.h"
#include "shop/prestashop/blocks/editor/GeneralPrestaShopCurrencyInspector.h"
#include "shop/prestashop/blocks/editor/GeneralPrestaShopInspector.h"
#include "shop/prestashop/blocks/editor/PrestaShopCustomizationInspector.h"
#include "shop/prestashop/blocks/editor/TlvxModulePrestaShop.h"
#include "shop/prestashop/blocks/editor/TlvxModulePrestaShopAccount.h"
#include "shop/prestashop/blocks/editor/TlvxModulePrestaShopCart.h"
#include "shop/prestashop/blocks/editor/TlvxModulePrestaShopCurrency.h"

void registerPrestaShopEditorClasses()
{
    // The key names the data class, so renaming the module class leaves this string as it is.
    ModuleRegistry::add<TlvxModulePrestaShop>(QStringLiteral("TlvxDataPrestaShop"));
    ModuleRegistry::add<TlvxModulePrestaShopAccount>(QStringLiteral("TlvxDataPrestaShopAccount"));
    ModuleRegistry::add<TlvxModulePrestaShopCart>(QStringLiteral("TlvxDataPrestaShopCart"));
    ModuleRegistry::add<TlvxModulePrestaShopCurrency>(QStringLiteral("TlvxDataPrestaShopCurrency"));
    InspectorSheetRegistry::add<GeneralPrestaShopInspector>(
        QStringLiteral("GeneralPrestaShopInspector"));
    InspectorSheetRegistry::add<GeneralPrestaShopAccountInspector>(
        QStringLiteral("GeneralPrestaShopAccountInspector"));
    InspectorSheetRegistry::add<GeneralPrestaShopCartInspector>(
        QStringLiteral("GeneralPrestaShopCartInspector"));
    InspectorSheetRegistry::add<GeneralPrestaShopCurrencyInspector>(
        QStringLiteral("GeneralPrestaShopCurrencyInspector"));
    // Unlike the four general sheets above, this one is not named in the constructor of a block
    // module registered here.
    InspectorSheetRegistry::add<PrestaShopCustomizationInspector>(
        QStringLiteral("PrestaShopCustomizationInspector"));
}
