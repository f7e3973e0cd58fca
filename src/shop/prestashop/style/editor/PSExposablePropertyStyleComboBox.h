#pragma once

#include "shop/prestashop/style/editor/CheckableComboBox.h"

// Edits a set of font style flags (bold, italic, underline, overline, line-through) as checked
// items; no checked item is the empty set.
class PSExposablePropertyStyleComboBox : public CheckableComboBox
{
    Q_OBJECT

public:
    explicit PSExposablePropertyStyleComboBox(QWidget *parent = nullptr);

    int styles() const;
    void setStyles(int styles);
};
