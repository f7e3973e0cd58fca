#pragma once

#include <QComboBox>

// A combo box offering a run of integers.
class ComboBoxInteger : public QComboBox
{
    Q_OBJECT

public:
    // Lists from, from + step... while below to (to itself is not listed).
    ComboBoxInteger(QWidget *parent, const QString &objectName, int value, int from, int to,
                    int step);

    // The current text as a number, 0 when it is none.
    int value() const;

private:
    int m_value;
    int m_from;
    int m_to;
};
