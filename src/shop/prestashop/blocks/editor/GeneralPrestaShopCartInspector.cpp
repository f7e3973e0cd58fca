/*
 * Supplies the cart's class name, text and icon name to the base sheet, which looks the marked
 * text up under that same class name.
 */
#include "shop/prestashop/blocks/editor/GeneralPrestaShopCartInspector.h"

GeneralPrestaShopCartInspector::GeneralPrestaShopCartInspector(QWidget *parent)
    : GeneralPrestaShopBlockInspector(
        parent, "GeneralPrestaShopCartInspector",
        QT_TRANSLATE_NOOP("GeneralPrestaShopCartInspector",
                          "Module for Create a cart section.\nCart section is used for see items "
                          "in cart and validate a command."),
        QStringLiteral("prestashopCart_general.png"))
{}
