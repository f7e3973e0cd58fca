/*
 * Rebuilds the property editors for a selection, in the order js_initSelectionElement,
 * js_addFormFieldProperty per property, js_finalizeSelectionElement, and reports edits through one
 * shared slot.
 */
#include "components/forms/editor/FormFieldInspector.h"

#include <QLabel>
#include <QLineEdit>
#include <QVBoxLayout>

FormFieldInspector::FormFieldInspector(QWidget *parent)
    : QWidget(parent)
{
    delete layout();
    m_layout = new QVBoxLayout(this);
    m_layout->setSizeConstraint(QLayout::SetMinimumSize);
}

void FormFieldInspector::js_initSelectionElement()
{
    const QList<QWidget *> shown = findChildren<QWidget *>(Qt::FindDirectChildrenOnly);
    qDeleteAll(shown);
    // Deleting the widgets leaves the stretch, a layout item that has no widget.
    while (QLayoutItem *item = m_layout->takeAt(0))
        delete item;
}

void FormFieldInspector::js_addFormFieldProperty(QString nameField, QString, QString valueField)
{
    auto *label = new QLabel(nameField, this);
    auto *edit = new QLineEdit(this);
    m_layout->addWidget(label);
    m_layout->addWidget(edit);
    edit->setText(valueField);
    // The object name carries the property name to onFieldValueChanged, which knows only the
    // sender.
    edit->setObjectName(nameField);
    // Connected only now, so filling the editor sends nothing back.
    connect(edit, &QLineEdit::textChanged, this, &FormFieldInspector::onFieldValueChanged);
}

void FormFieldInspector::js_finalizeSelectionElement()
{
    // Takes up the spare height, so the editors stay together at the top.
    m_layout->addStretch(0);
}

void FormFieldInspector::onFieldValueChanged(QString valueField)
{
    if (QObject *edit = sender())
        emit fieldValueChanged(edit->objectName(), valueField);
}
