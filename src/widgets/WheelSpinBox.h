#pragma once

#include <QWidget>

class QSpinBox;
class Wheel;

// A wheel beside a degree spin box, the two kept in step.
class WheelSpinBox : public QWidget
{
    Q_OBJECT

public:
    explicit WheelSpinBox(QWidget *parent = nullptr);

    int value() const;
    Wheel *wheel() const { return m_wheel; }
    QSpinBox *spinBox() const { return m_spinBox; }

    void setWheelFixedSize(const QSize &size);
    void applyAttribute(Qt::WidgetAttribute attribute, bool on);

public slots:
    // Brings the angle into 0 to 359, sets both children and emits valueChanged, even when the
    // angle did not change.
    void setValue(int angle);

signals:
    void valueChanged(int value);

protected slots:
    void onValueChanged(int value);

private:
    Wheel *m_wheel = nullptr;
    QSpinBox *m_spinBox = nullptr;
};
