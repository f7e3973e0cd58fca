/*
 * Binds a checkable button to a bool: attachValue() shows the field, and from then on toggled()
 * runs onCheckChanged(), which writes first and announces second.
 */
#include "editor/PickerBoolButtonWidget.h"

#include "editor/PickerAttach.h"

PickerBoolButtonWidget::PickerBoolButtonWidget(QWidget *parent)
    : QToolButton(parent)
{
    setCheckable(true);
}

void PickerBoolButtonWidget::attachValue(bool *value, QObject *receiver, const char *slot)
{
    m_value = value;
    if (PickerAttach::fieldGiven(value, "PickerBoolButtonWidget"))
        setChecked(*value);
    // Connected after setChecked(), so the first attach does not report the shown value as a
    // change.
    connect(this, &QToolButton::toggled, this, &PickerBoolButtonWidget::onCheckChanged);
    PickerAttach::connectChanged(this, receiver, slot);
}

void PickerBoolButtonWidget::onCheckChanged(bool checked)
{
    if (m_value)
        *m_value = checked;
    emit changed();
}
