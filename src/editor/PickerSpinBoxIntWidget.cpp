#include "editor/PickerSpinBoxIntWidget.h"

#include "editor/PickerAttach.h"

PickerSpinBoxIntWidget::PickerSpinBoxIntWidget(QWidget *parent)
    : QSpinBox(parent)
{}

void PickerSpinBoxIntWidget::attachValue(int *value, QObject *receiver, const char *slot)
{
    m_value = value;
    if (PickerAttach::fieldGiven(value, "PickerSpinBoxIntWidget"))
        setValue(*value);
    connect(this, &QSpinBox::valueChanged, this, &PickerSpinBoxIntWidget::onValueChanged);
    PickerAttach::connectChanged(this, receiver, slot);
}

void PickerSpinBoxIntWidget::onValueChanged(int value)
{
    if (m_value)
        *m_value = value;
    emit changed();
}
