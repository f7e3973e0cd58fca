#pragma once

#include <QToolButton>

// A checkable tool button standing for one bool field of a dialog's data: each toggle is written
// into the field and announced by changed(); attaching only shows the field.
class PickerBoolButtonWidget : public QToolButton
{
    Q_OBJECT

public:
    explicit PickerBoolButtonWidget(QWidget *parent = nullptr);

    // The field must outlive the picker; a null field is refused with a warning. When receiver
    // and slot (a SLOT() text) are both given, changed() is connected to it.
    void attachValue(bool *value, QObject *receiver = nullptr, const char *slot = nullptr);

signals:
    void changed();

protected slots:
    void onCheckChanged(bool checked);

private:
    bool *m_value = nullptr;
};
