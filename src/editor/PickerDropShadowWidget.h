#pragma once

#include "project/DropShadow.h"

#include <QWidget>

class ColorControlPicker;
class QDoubleSpinBox;
class QGroupBox;
class WheelSpinBox;

// Edits one drop shadow: on or off, colour, angle, distance and blur. Inspector sheets exchange
// the value as a dump (setXmlValue, valueXmlChanged); dialogs may attach a value of their own.
class PickerDropShadowWidget : public QWidget
{
    Q_OBJECT

public:
    explicit PickerDropShadowWidget(QWidget *parent = nullptr);

    // A non-null value is edited from now on (the caller keeps it alive). When receiver and slot
    // (a SLOT() text) are both given, changed() goes to that slot only.
    void attachValue(DropShadow *value, QObject *receiver, const char *slot);
    const DropShadow *value() const { return m_value; }
    bool isMixed() const { return m_mixed; }

public slots:
    // An empty text means the selected components disagree: the controls stay as they are.
    void setXmlValue(const QString &data);

signals:
    void changed();
    void valueXmlChanged(const QString &dump);

protected slots:
    void onCheckChanged(bool on);
    void onColorChanged(const QColor &color);
    void onOffsetChanged(double offset);
    void onStrengthChanged(double strength);
    void onRotationChanged(int rotation);
    void onDropShadowPropertiesChanged();

private:
    void buildForm();
    void showValue();

    DropShadow m_ownValue;
    DropShadow *m_value = &m_ownValue;
    bool m_mixed = false;
    QGroupBox *m_groupBox = nullptr;
    ColorControlPicker *m_color = nullptr;
    WheelSpinBox *m_rotation = nullptr;
    QDoubleSpinBox *m_offset = nullptr;
    QDoubleSpinBox *m_strength = nullptr;
};
