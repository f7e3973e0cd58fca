#pragma once

#include <QSpinBox>

// A spin box standing for one int field of a dialog's data: every change of its value, by the
// user or by a program, is written into the field and announced by changed().
class PickerSpinBoxIntWidget : public QSpinBox
{
    Q_OBJECT

public:
    explicit PickerSpinBoxIntWidget(QWidget *parent = nullptr);

    // The field must outlive the picker; a null field is refused with a warning. When receiver
    // and slot (a SLOT() text) are both given, changed() is connected to it.
    void attachValue(int *value, QObject *receiver = nullptr, const char *slot = nullptr);

signals:
    void changed();

protected slots:
    void onValueChanged(int value);

private:
    int *m_value = nullptr;
};
