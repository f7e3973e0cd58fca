/*
 * Edits one list of threshold and amount pairs in a single widget; the mode picks the threshold's
 * label and its decimals. The caller reads values() after exec() and stores them itself.
 */
#include "shop/market/UIExtraShippingEdit.h"

#include "ui_UIExtraShippingEdit.h"
#include <QCoreApplication>

UIExtraShippingEdit::UIExtraShippingEdit(int mode, const QPair<QString, QString> &units,
                                         const ProgressiveValuePairList &values, QWidget *parent)
    : QDialog(parent)
    , ui(std::make_unique<Ui::UIExtraShippingEdit>())
{
    ui->setupUi(this);
    const bool byPrice = mode == 1;
    ProgressiveValuesSettings settings;
    settings.useDefaultToolTips = true;
    settings.useDefaultLabels = true;
    settings.thresholdLabel = byPrice ? QCoreApplication::translate("UIMarketOptions", "price")
                                      : QCoreApplication::translate("UIMarketOptions", "weight");
    settings.thresholdUnit = units.first;
    settings.valueUnit = units.second;
    settings.thresholdDecimals = byPrice ? 2 : 3;
    // The units and decimals are set before the values are loaded, so the pairs go into a widget
    // already configured for them.
    ui->pveValues->setup(settings);
    ui->pveValues->setValues(values);
}

UIExtraShippingEdit::~UIExtraShippingEdit() = default;

ProgressiveValuePairList UIExtraShippingEdit::values() const
{
    return ui->pveValues->values();
}
