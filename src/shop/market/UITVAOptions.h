#pragma once

#include "shop/market/TvaProperties.h"

#include <QDialog>

#include <memory>

namespace Ui {
class UITVAOptions;
}

// Edits the tax of the countries selected on the taxes tab: none or a rate of their own. A
// country marked with the default tax opens with no kind chosen and keeps it unless one is.
class UITVAOptions : public QDialog
{
    Q_OBJECT

public:
    UITVAOptions(const TvaProperties &current, QWidget *parent);
    ~UITVAOptions() override;

    // The chosen row (a TvaType), TVA_DEFAULT when none is chosen.
    int tvaType() const;
    double tvaValue() const;

protected slots:
    void on_lwTypes_itemSelectionChanged();

private:
    int selectedRow() const;

    std::unique_ptr<Ui::UITVAOptions> ui;
};
