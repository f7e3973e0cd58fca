#pragma once

#include <QByteArray>
#include <QObject>

class QWidget;

// Checks of dialog fields before a dialog accepts them. A failing check tells the user in a
// message box and puts the focus back into the field.
class GUI_ValidationUtils : public QObject
{
    Q_OBJECT

public:
    enum ValidationOption {
        Mandatory = 0x01,
        Email = 0x02,
        Silent = 0x04,
        Address = 0x08,
        Bank = 0x10,
        Script = 0x20,
    };
    Q_DECLARE_FLAGS(ValidationOptions, ValidationOption)

    GUI_ValidationUtils() = delete;
    ~GUI_ValidationUtils() override;

    // The field's text is read through property, or the default one for its kind when empty.
    static bool validateField(QWidget *field, ValidationOptions options,
                              const QByteArray &property = QByteArray());

    static QByteArray defaultProperty(const QObject *object);
    static void writeProperty(QWidget *field, const QByteArray &name, const QString &text);
    static bool checkMandatory(QWidget *field, QString &text, const QByteArray &property,
                               ValidationOptions options);
    static bool checkEmail(QWidget *field, QString &text, const QByteArray &property,
                           ValidationOptions options);
    static bool checkAddress(QWidget *field, QString &text, const QByteArray &property,
                             ValidationOptions options);
    static bool checkBank(QWidget *field, QString &text, const QByteArray &property,
                          ValidationOptions options);
    static bool checkScript(QWidget *field, QString &text, const QByteArray &property,
                            ValidationOptions options);

    static const QString addressSample;
    static const QString bankSample;

private:
    static bool fail(QWidget *field, ValidationOptions options, const QString &message,
                     const QString &informativeText = QString());
};

Q_DECLARE_OPERATORS_FOR_FLAGS(GUI_ValidationUtils::ValidationOptions)
