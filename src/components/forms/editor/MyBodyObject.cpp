#include "components/forms/editor/MyBodyObject.h"

void MyBodyObject::initSelectionElement()
{
    emit sig_initSelectionElement();
}

void MyBodyObject::addFormFieldProperty(QString nameField, QString typeField, QString valueField)
{
    emit sig_addFormFieldProperty(nameField, typeField, valueField);
}

void MyBodyObject::finalizeSelectionElement()
{
    emit sig_finalizeSelectionElement();
}
