/*
 * Passes the base sheet a class name, the text and an icon name; QT_TRANSLATE_NOOP only marks the
 * text, which the base constructor translates at run time.
 */
#include "shop/prestashop/blocks/editor/GeneralPrestaShopAccountInspector.h"

GeneralPrestaShopAccountInspector::GeneralPrestaShopAccountInspector(QWidget *parent)
    : GeneralPrestaShopBlockInspector(
        parent, "GeneralPrestaShopAccountInspector",
        QT_TRANSLATE_NOOP("GeneralPrestaShopAccountInspector",
                          "Module for Create an Account section.\nAccount section is used for "
                          "login and accout creation."),
        QStringLiteral("prestashopAccount_general.png"))
{}
