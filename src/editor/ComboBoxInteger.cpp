#include "editor/ComboBoxInteger.h"

ComboBoxInteger::ComboBoxInteger(QWidget *parent, const QString &objectName, int value, int from,
                                 int to, int step)
    : QComboBox(parent)
    , m_value(value)
    , m_from(from)
    , m_to(to)
{
    setObjectName(objectName);
    // A step that does not advance would never reach the end.
    if (step > 0) {
        for (int n = m_from; n < m_to; n += step)
            addItem(QString::number(n));
    }
    setEditText(QString::number(m_value));
    show();
}

int ComboBoxInteger::value() const
{
    return currentText().toInt();
}
