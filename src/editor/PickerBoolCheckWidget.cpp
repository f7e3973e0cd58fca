/*
 * Binds a check box to a bool through a kept pointer: attachValue() shows the field and
 * onCheckChanged() writes each toggle back before announcing it.
 */
#include "editor/PickerBoolCheckWidget.h"

#include "editor/PickerAttach.h"

PickerBoolCheckWidget::PickerBoolCheckWidget(QWidget *parent)
    : QCheckBox(parent)
{}

void PickerBoolCheckWidget::attachValue(bool *value, QObject *receiver, const char *slot)
{
    m_value = value;
    if (PickerAttach::fieldGiven(value, "PickerBoolCheckWidget")) {
        setChecked(*value);
        setDown(*value);
    }
    connect(this, &QCheckBox::toggled, this, &PickerBoolCheckWidget::onCheckChanged);
    PickerAttach::connectChanged(this, receiver, slot);
}

void PickerBoolCheckWidget::onCheckChanged(bool checked)
{
    if (m_value)
        *m_value = checked;
    // Sent after the write, so a receiver reading the field finds the new state.
    emit changed();
}
