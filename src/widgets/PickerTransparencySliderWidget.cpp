/*
 * Binds a slider to an int field that the caller owns: moves pass through onChanged, which writes
 * the field before emitting changed(), so receivers read the new value.
 */
#include "widgets/PickerTransparencySliderWidget.h"

PickerTransparencySliderWidget::PickerTransparencySliderWidget(QWidget *parent)
    : TransparencySlider(parent, Qt::Vertical)
{}

void PickerTransparencySliderWidget::attachValue(int *value, QObject *receiver, const char *slot)
{
    m_value = value;
    // On the first attach no connection exists yet, so showing the value emits no changed().
    if (m_value)
        setValue(*m_value);
    connect(this, &TransparencySlider::valueChanged, this,
            &PickerTransparencySliderWidget::onChanged, Qt::UniqueConnection);
    if (receiver && slot)
        connect(this, SIGNAL(changed()), receiver, slot, Qt::UniqueConnection);
}

void PickerTransparencySliderWidget::onChanged(int n)
{
    if (m_value)
        *m_value = n;
    emit changed();
}
