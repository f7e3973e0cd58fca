#pragma once

#include "shop/prestashop/PrestaShopListModel.h"

// The shop's categories of one language, as item rows, in the tree's depth-first order.
class PrestaShopCategoryModel : public PrestaShopListModel
{
    Q_OBJECT

public:
    using Category = PrestaShopListEntry;

    explicit PrestaShopCategoryModel(QObject *parent = nullptr);

    void setCategories(const Category::List &categories) { setEntries(categories); }
    void appendCategories(const Category::List &categories) { appendEntries(categories); }
    Category category(const QModelIndex &index) const { return entry(index); }

protected:
    QString placeholderText() const override;
};
