/*
 * Edits a DropShadow through a small form built in code. Each control has a handler that writes
 * its one property into the value and then calls onDropShadowPropertiesChanged(), which announces
 * the change both plainly and as XML. Values come in through attachValue() or as text through
 * setXmlValue(), and both show them with showValue(). The controls' signals stay connected during
 * that, so showing a value can also write and announce.
 */
#include "editor/PickerDropShadowWidget.h"

#include "widgets/ColorControlPicker.h"
#include "widgets/WheelSpinBox.h"

#include <QDoubleSpinBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QVBoxLayout>

PickerDropShadowWidget::PickerDropShadowWidget(QWidget *parent)
    : QWidget(parent)
{
    // The form must exist before the connections below. It also settles the ranges unheard: a new
    // spin box stands at 0, and the offset's minimum of 1 moves it to 1 before a handler listens.
    buildForm();
    m_rotation->setWheelFixedSize(QSize(40, 40));
    connect(m_color, qOverload<const QColor &>(&ColorControlPicker::colorChanged), this,
            &PickerDropShadowWidget::onColorChanged);
    connect(m_groupBox, &QGroupBox::toggled, this, &PickerDropShadowWidget::onCheckChanged);
    connect(m_offset, &QDoubleSpinBox::valueChanged, this,
            &PickerDropShadowWidget::onOffsetChanged);
    connect(m_strength, &QDoubleSpinBox::valueChanged, this,
            &PickerDropShadowWidget::onStrengthChanged);
    connect(m_rotation, &WheelSpinBox::valueChanged, this,
            &PickerDropShadowWidget::onRotationChanged);
}

void PickerDropShadowWidget::buildForm()
{
    setObjectName(QStringLiteral("PickerDropShadowWidget"));
    resize(212, 110);
    setMinimumHeight(110);
    setStyleSheet(QStringLiteral("*{font-size:11px;}"));
    auto *layout = new QVBoxLayout(this);
    m_groupBox = new QGroupBox(tr("Has shadow"), this);
    m_groupBox->setObjectName(QStringLiteral("groupBox"));
    m_groupBox->setFlat(true);
    m_groupBox->setCheckable(true);
    layout->addWidget(m_groupBox);

    auto *grid = new QGridLayout(m_groupBox);
    grid->setHorizontalSpacing(10);
    grid->setVerticalSpacing(4);
    auto *row = new QHBoxLayout;
    m_color = new ColorControlPicker(m_groupBox, QColor(), "bt_color");
    m_color->setFixedSize(22, 22);
    row->addWidget(m_color);
    auto *angle = new QLabel(tr("Angle"), m_groupBox);
    angle->setObjectName(QStringLiteral("label"));
    row->addWidget(angle);
    m_rotation = new WheelSpinBox(m_groupBox);
    m_rotation->setObjectName(QStringLiteral("shadow_rotation"));
    m_rotation->setFixedWidth(100);
    row->addWidget(m_rotation);
    grid->addLayout(row, 0, 0, 1, 2);

    // Makes a spin box for whole numbers from the given minimum up to 10, which stops at its ends
    // instead of wrapping round.
    const auto spinBox = [this](const char *name, double minimum) {
        auto *box = new QDoubleSpinBox(m_groupBox);
        box->setObjectName(QLatin1String(name));
        box->setWrapping(false);
        box->setDecimals(0);
        box->setRange(minimum, 10);
        return box;
    };
    m_offset = spinBox("edit_offset", 1);
    m_strength = spinBox("edit_strength", 0);
    grid->addWidget(m_offset, 1, 0);
    grid->addWidget(m_strength, 1, 1);
    auto *offset = new QLabel(tr("Offset"), m_groupBox);
    offset->setObjectName(QStringLiteral("label_3"));
    grid->addWidget(offset, 2, 0);
    auto *blur = new QLabel(tr("Blur"), m_groupBox);
    blur->setObjectName(QStringLiteral("label_2"));
    grid->addWidget(blur, 2, 1);
}

void PickerDropShadowWidget::attachValue(DropShadow *value, QObject *receiver, const char *slot)
{
    // A null value keeps the one already in use, and the form shows that again.
    if (value)
        m_value = value;
    // Comes before the connection below, so a receiver attached for the first time does not hear
    // the changes that showing the value sets off.
    showValue();
    if (receiver && slot) {
        // Drops each existing connection of changed(), whoever made it, so that the new receiver
        // replaces the earlier one. Connections of valueXmlChanged() stay.
        disconnect(this, SIGNAL(changed()), nullptr, nullptr);
        connect(this, SIGNAL(changed()), receiver, slot);
    }
}

void PickerDropShadowWidget::setXmlValue(const QString &data)
{
    // An empty text only sets m_mixed; the value and the form stay as they were.
    if (data.isEmpty()) {
        m_mixed = true;
        return;
    }
    m_mixed = false;
    // Read into a copy: a broken text changes nothing, a partly readable one only what it holds.
    DropShadow read = *m_value;
    if (read.fromXmlString(data, QStringLiteral("dump")))
        *m_value = read;
    showValue();
}

// The spin boxes and the group box report what they are given, so showing a value runs the edit
// road: a number outside a box's range comes back clamped into the value.
void PickerDropShadowWidget::showValue()
{
    // A copy is shown because each setter below may run a handler that writes into *m_value and
    // emits signals. The properties still to be shown are thus the ones held at the start.
    const DropShadow shown = *m_value;
    m_groupBox->setChecked(shown.isEnabled());
    m_color->setColor(shown.color());
    m_offset->setValue(shown.offset());
    m_strength->setValue(shown.strength());
    m_rotation->setValue(shown.rotation());
    // A box already showing the clamped number does not report it: store it all the same.
    if (m_value->offset() != int(m_offset->value()))
        onOffsetChanged(m_offset->value());
    // Example: the value holds a strength of 15 and the box already shows 10. setValue(15) is
    // clamped to 10, nothing is emitted, and the value would keep 15; the comparison 15 != 10
    // calls the handler, which stores 10.
    if (m_value->strength() != int(m_strength->value()))
        onStrengthChanged(m_strength->value());
}

void PickerDropShadowWidget::onCheckChanged(bool on)
{
    m_value->setEnabled(on);
    onDropShadowPropertiesChanged();
}

void PickerDropShadowWidget::onColorChanged(const QColor &color)
{
    m_value->setColor(color);
    onDropShadowPropertiesChanged();
}

void PickerDropShadowWidget::onOffsetChanged(double offset)
{
    // The box has no decimals, so the conversion to int cuts nothing off.
    m_value->setOffset(int(offset));
    onDropShadowPropertiesChanged();
}

void PickerDropShadowWidget::onStrengthChanged(double strength)
{
    m_value->setStrength(int(strength));
    onDropShadowPropertiesChanged();
}

void PickerDropShadowWidget::onRotationChanged(int rotation)
{
    m_value->setRotation(rotation);
    onDropShadowPropertiesChanged();
}

void PickerDropShadowWidget::onDropShadowPropertiesChanged()
{
    if (!m_value)
        return;
    // The XML text is made after changed() has been delivered, so what a directly connected
    // receiver alters in the value is already part of it.
    emit changed();
    emit valueXmlChanged(m_value->toXmlString(QStringLiteral("dump"), true));
}
