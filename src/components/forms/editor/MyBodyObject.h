#pragma once

#include <QObject>
#include <QString>

// The designer page's way back into the program: the page calls these slots (it sees the object
// as "MyObject") whenever a field is selected, and each call is passed on as a signal.
class MyBodyObject : public QObject
{
    Q_OBJECT

public:
    using QObject::QObject;

signals:
    void sig_initSelectionElement();
    void sig_addFormFieldProperty(QString nameField, QString typeField, QString valueField);
    void sig_finalizeSelectionElement();

public slots:
    void initSelectionElement();
    void addFormFieldProperty(QString nameField, QString typeField, QString valueField);
    void finalizeSelectionElement();
};
