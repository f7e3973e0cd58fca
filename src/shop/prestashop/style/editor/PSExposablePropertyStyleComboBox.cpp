/*
 * Lists five font styles as checkable items and converts between the checked items and one
 * combined number. Each item carries its flag as user data, which both directions read.
 */
#include "shop/prestashop/style/editor/PSExposablePropertyStyleComboBox.h"

#include "project/shop/PSExposableProperty.h"

PSExposablePropertyStyleComboBox::PSExposablePropertyStyleComboBox(QWidget *parent)
    : CheckableComboBox(parent)
{
    for (const PSExposableProperty::Style style :
         {PSExposableProperty::Bold, PSExposableProperty::Italic, PSExposableProperty::Underline,
          PSExposableProperty::Overline, PSExposableProperty::LineThrough})
        addItem(PSExposableProperty::styleName(style), int(style));
}

int PSExposablePropertyStyleComboBox::styles() const
{
    int result = 0;
    // Bold and Italic checked give Bold | Italic; nothing checked gives 0.
    for (const QModelIndex &index : checkedIndexes())
        result |= index.data(Qt::UserRole).toInt();
    return result;
}

void PSExposablePropertyStyleComboBox::setStyles(int styles)
{
    // Every row is written, so styles absent from the argument lose their check.
    for (int row = 0; row < count(); ++row) {
        const QModelIndex index = rowIndex(row);
        const bool checked = (index.data(Qt::UserRole).toInt() & styles) != 0;
        model()->setData(index, checked ? Qt::Checked : Qt::Unchecked, Qt::CheckStateRole);
    }
}
