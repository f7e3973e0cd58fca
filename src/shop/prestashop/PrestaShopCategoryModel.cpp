#include "shop/prestashop/PrestaShopCategoryModel.h"

PrestaShopCategoryModel::PrestaShopCategoryModel(QObject *parent)
    : PrestaShopListModel(parent)
{}

QString PrestaShopCategoryModel::placeholderText() const
{
    return tr("No categories available.");
}
