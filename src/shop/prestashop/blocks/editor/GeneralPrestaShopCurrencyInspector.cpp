/*
 * Supplies the currency sheet's strings to the base constructor; the context in QT_TRANSLATE_NOOP
 * repeats the class name because the base translates the text under that name.
 */
#include "shop/prestashop/blocks/editor/GeneralPrestaShopCurrencyInspector.h"

GeneralPrestaShopCurrencyInspector::GeneralPrestaShopCurrencyInspector(QWidget *parent)
    : GeneralPrestaShopBlockInspector(
        parent, "GeneralPrestaShopCurrencyInspector",
        QT_TRANSLATE_NOOP(
            "GeneralPrestaShopCurrencyInspector",
            "Currency block. You can choose currency with this module.\nThis module is only "
            "usefull if you had activated more than on currency in New-Marketwell Back-office"),
        QStringLiteral("prestashopCurrency_general.png"))
{}
