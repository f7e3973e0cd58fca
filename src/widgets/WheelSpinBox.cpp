#include "widgets/WheelSpinBox.h"

#include "widgets/QvEventFilter.h"
#include "widgets/Wheel.h"

#include <QHBoxLayout>
#include <QSignalBlocker>
#include <QSpinBox>

WheelSpinBox::WheelSpinBox(QWidget *parent)
    : QWidget(parent)
    , m_wheel(new Wheel(this))
    , m_spinBox(new QSpinBox(this))
{
    m_spinBox->setSuffix(QStringLiteral("\u00b0"));
    m_spinBox->setRange(0, 359);
    m_spinBox->setWrapping(true);
    m_spinBox->setKeyboardTracking(false);

    auto *layout = new QHBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(9);
    layout->addWidget(m_wheel);
    layout->addWidget(m_spinBox);

    // Turning the mouse wheel over the spin box must not change the angle.
    QvEventFilter::instance()->filterWheelEvents(m_spinBox);

    connect(m_wheel, &Wheel::valueChanged, this, &WheelSpinBox::onValueChanged);
    connect(m_spinBox, &QSpinBox::valueChanged, this, &WheelSpinBox::onValueChanged);

    QFont font = m_spinBox->font();
    font.setPixelSize(11);
    m_spinBox->setFont(font);
}

int WheelSpinBox::value() const
{
    return m_spinBox->value();
}

void WheelSpinBox::setWheelFixedSize(const QSize &size)
{
    m_wheel->setFixedSize(size);
}

void WheelSpinBox::applyAttribute(Qt::WidgetAttribute attribute, bool on)
{
    setAttribute(attribute, on);
    m_spinBox->setAttribute(attribute, on);
}

void WheelSpinBox::setValue(int angle)
{
    // Normalised here once, so that the wheel, the spin box and the signal carry one angle.
    const int normalized = Wheel::normalizedAngle(angle);
    {
        const QSignalBlocker blocker(m_wheel);
        m_wheel->setValue(normalized);
    }
    {
        const QSignalBlocker blocker(m_spinBox);
        m_spinBox->setValue(normalized);
    }
    emit valueChanged(normalized);
}

void WheelSpinBox::onValueChanged(int value)
{
    setValue(value);
}
