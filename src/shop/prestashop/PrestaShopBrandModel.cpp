#include "shop/prestashop/PrestaShopBrandModel.h"

PrestaShopBrandModel::PrestaShopBrandModel(QObject *parent)
    : PrestaShopListModel(parent)
{}

QString PrestaShopBrandModel::placeholderText() const
{
    return tr("No brands available.");
}
