#pragma once

#include "shop/prestashop/style/editor/PSCustomizationPage.h"

#include <memory>

namespace Ui {
class PSCustomizationPageProduct;
}

// The customisation page of the product block: the preview shows two products of a category in
// the layout chosen among the shop's layouts.
class PSCustomizationPageProduct : public PSCustomizationPage
{
    Q_OBJECT

public:
    explicit PSCustomizationPageProduct(QWidget *parent = nullptr);
    ~PSCustomizationPageProduct() override;

    QTreeView *propertiesView() const override;
    // Selects the layout of that exact name, or the first one.
    void setCurrentLayout(const QString &layout);
    QString currentLayout() const;

protected:
    QStringList corrections(const QString &frameUrl) const override;
    void reloadPreview() override;

private slots:
    void on_cbLayouts_currentIndexChanged(int index);

private:
    std::unique_ptr<Ui::PSCustomizationPageProduct> m_ui;
};
