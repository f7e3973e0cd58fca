#pragma once

#include "editor/ProgressiveValuePair.h"

#include <QDialog>
#include <QPair>

#include <memory>

namespace Ui {
class UIExtraShippingEdit;
}

// Edits the extra shipping rates of one or several countries for one shipping mode.
class UIExtraShippingEdit : public QDialog
{
    Q_OBJECT

public:
    // mode: 1 by price, anything else by weight; units: the threshold unit, then the amount's.
    UIExtraShippingEdit(int mode, const QPair<QString, QString> &units,
                        const ProgressiveValuePairList &values, QWidget *parent);
    ~UIExtraShippingEdit() override;

    ProgressiveValuePairList values() const;

private:
    std::unique_ptr<Ui::UIExtraShippingEdit> ui;
};
