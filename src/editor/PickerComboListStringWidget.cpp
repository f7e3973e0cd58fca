/*
 * Binds a combo box to a string held in each item's data, whatever text the item shows. Fill the
 * box before attachValue(), since the lookup is not repeated for items added later.
 */
#include "editor/PickerComboListStringWidget.h"

#include "editor/PickerAttach.h"

PickerComboListStringWidget::PickerComboListStringWidget(QWidget *parent)
    : QComboBox(parent)
{}

void PickerComboListStringWidget::attachValue(QString *value, QObject *receiver, const char *slot)
{
    m_value = value;
    if (PickerAttach::fieldGiven(value, "PickerComboListStringWidget"))
        PickerAttach::selectItemData(this, *value);
    // activated() comes from the user's choice alone, so selecting an item from code does not
    // write the field.
    connect(this, &QComboBox::activated, this, &PickerComboListStringWidget::onChanged);
    PickerAttach::connectChanged(this, receiver, slot);
}

void PickerComboListStringWidget::onChanged(int index)
{
    if (index < 0)
        return;
    if (m_value)
        *m_value = itemData(index, Qt::UserRole).toString();
    emit changed();
}
