#pragma once

#include <QComboBox>

// A combo box standing for one int field of a dialog's data; each item carries its value in
// Qt::UserRole. Only the user's choice writes the field and emits changed().
class PickerComboListIntWidget : public QComboBox
{
    Q_OBJECT

public:
    explicit PickerComboListIntWidget(QWidget *parent = nullptr);

    // Selects the item carrying the field's value (the selection stays when none does). The
    // field must outlive the picker; a null field is refused with a warning. When receiver and
    // slot (a SLOT() text) are both given, changed() is connected to it.
    void attachValue(int *value, QObject *receiver = nullptr, const char *slot = nullptr);

signals:
    void changed();

protected slots:
    void onChanged(int index);

private:
    int *m_value = nullptr;
};
