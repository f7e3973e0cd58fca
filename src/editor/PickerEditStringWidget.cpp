#include "editor/PickerEditStringWidget.h"

#include "editor/PickerAttach.h"

PickerEditStringWidget::PickerEditStringWidget(QWidget *parent)
    : QLineEdit(parent)
{}

void PickerEditStringWidget::attachValue(QString *value, QObject *receiver, const char *slot)
{
    m_value = value;
    if (value)
        setText(*value);
    connect(this, &QLineEdit::textChanged, this, &PickerEditStringWidget::onTextChanged);
    PickerAttach::connectChanged(this, receiver, slot);
}

void PickerEditStringWidget::onTextChanged(const QString &text)
{
    if (!m_value)
        return;
    *m_value = text;
    emit changed();
}
