#pragma once

#include <QWidget>

class QVBoxLayout;

// The properties of the field selected in the designer page, one label and one line edit per
// property; each keystroke is sent back as a change of the property named by the line edit.
class FormFieldInspector : public QWidget
{
    Q_OBJECT

public:
    explicit FormFieldInspector(QWidget *parent = nullptr);

signals:
    void fieldValueChanged(QString nameField, QString valueField);

protected slots:
    void js_initSelectionElement();
    void js_addFormFieldProperty(QString nameField, QString typeField, QString valueField);
    void onFieldValueChanged(QString valueField);
    void js_finalizeSelectionElement();

private:
    QVBoxLayout *m_layout;

    friend class Form5_SettingsDialog;
};
