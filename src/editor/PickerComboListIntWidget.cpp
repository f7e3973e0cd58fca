/*
 * Binds a combo box to an int by item data, not by position. The items must be there before
 * attachValue(), which looks up the field's value once.
 */
#include "editor/PickerComboListIntWidget.h"

#include "editor/PickerAttach.h"

PickerComboListIntWidget::PickerComboListIntWidget(QWidget *parent)
    : QComboBox(parent)
{}

void PickerComboListIntWidget::attachValue(int *value, QObject *receiver, const char *slot)
{
    m_value = value;
    if (PickerAttach::fieldGiven(value, "PickerComboListIntWidget"))
        PickerAttach::selectItemData(this, *value);
    connect(this, &QComboBox::activated, this, &PickerComboListIntWidget::onChanged);
    PickerAttach::connectChanged(this, receiver, slot);
}

void PickerComboListIntWidget::onChanged(int index)
{
    // No item stands behind a negative index; its data would read as 0.
    if (index < 0)
        return;
    if (m_value)
        *m_value = itemData(index, Qt::UserRole).toInt();
    emit changed();
}
