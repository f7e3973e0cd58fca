#pragma once

#include "shop/prestashop/blocks/editor/AbstractPrestaShopModule.h"

class TlvxDataPrestaShop;

// The product block in the editor: the store's product list in its layout, with the layout's
// corrections, the product wrapper script, slider arrows when the list has a second page, and
// size hints when the block is too small for the list.
class TlvxModulePrestaShop : public AbstractPrestaShopModule
{
    Q_OBJECT

public:
    TlvxModulePrestaShop();

    void paint(QPainter *painter) override;
    QString rendererUrl() const override;

    TlvxDataPrestaShop *productData() const;
    bool arrowsShown() const { return m_arrowsShown; }
    // From the page's last look into its document.
    bool contentTallerThanView() const;
    bool itemWiderThanView() const;
    void addSliderArrows();
    void placeLeftArrow();
    // The layout number of a renderer address: the trailing number of its "layout" item.
    static int layoutNumber(const QString &url);
    // The corrections of a store layout, in their order.
    static QStringList layoutCorrections(int layout);

signals:
    // The list's second page was looked into: the arrows are shown, or not, for good.
    void secondPageChecked();

public slots:
    void reloadWebKitRenderer() override;
    void onLoadFinished(bool ok) override;
    void replyFinished() override;

private:
    void onSecondPage(const QVariant &hasProducts);

    bool m_arrowsShown = false;
    // The width the left arrow was last placed for.
    int m_arrowWidth = -1;
};
