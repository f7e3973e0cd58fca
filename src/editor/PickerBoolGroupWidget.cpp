/*
 * Binds the check mark of a group box to a bool: attachValue() shows the field, then each toggle
 * is written back and announced.
 */
#include "editor/PickerBoolGroupWidget.h"

#include "editor/PickerAttach.h"

PickerBoolGroupWidget::PickerBoolGroupWidget(QWidget *parent)
    : QGroupBox(parent)
{}

void PickerBoolGroupWidget::attachValue(bool *value, QObject *receiver, const char *slot)
{
    m_value = value;
    if (PickerAttach::fieldGiven(value, "PickerBoolGroupWidget"))
        QGroupBox::setChecked(*value);
    connect(this, &QGroupBox::toggled, this, &PickerBoolGroupWidget::onCheckChanged);
    PickerAttach::connectChanged(this, receiver, slot);
}

void PickerBoolGroupWidget::onCheckChanged(bool checked)
{
    // With a null field the toggle is still announced, just not stored.
    if (m_value)
        *m_value = checked;
    emit changed();
}
