#pragma once

#include "shop/market/TvaProperties.h"
#include "shop/market/UIMarketOptionsTab.h"

#include <QMap>

#include <memory>

class QButtonGroup;

namespace Ui {
class TabTaxes;
}

// The taxes page of the e-shop options: the shop's tax mode and the tax of each country it
// serves, kept per country while the dialog is open and written back grouped by kind and rate.
class TabTaxes : public UIMarketOptionsTab
{
    Q_OBJECT

public:
    TabTaxes(MarketOptions *options, UIMarketOptions *dialog);
    ~TabTaxes() override;

    bool isValid() override;
    bool apply() override;
    void init() override;
    void refresh() override;

    int globalTvaType() const;
    QMap<QString, TvaProperties> tvaByCountry() const { return m_tvaByCountry; }

public slots:
    void retranslateUi() override;

protected slots:
    void on_lwTVACountries_itemSelectionChanged();
    void on_pbEditTVA_clicked();

private:
    std::unique_ptr<Ui::TabTaxes> ui;
    QButtonGroup *tvaModeGroup;
    QMap<QString, TvaProperties> m_tvaByCountry;
};
