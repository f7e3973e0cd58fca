#include "widgets/GUI_ValidationUtils.h"

#include "widgets/GUI_InputValidators.h"
#include "widgets/StylizedMessageBox.h"

#include <QLineEdit>
#include <QPlainTextEdit>
#include <QRegularExpressionValidator>
#include <QTextEdit>

const QString GUI_ValidationUtils::addressSample
    = QStringLiteral("FIRST_NAME NAME\nXX STREET\nAppartment XX\nZIPCODE TOWN\nCOUNTRY");
const QString GUI_ValidationUtils::bankSample
    = QStringLiteral("BIC: ZZZZZZZZ\nIBAN: ZZXX XXXX XXXX XXXX XXXX XXXX XXX");

GUI_ValidationUtils::~GUI_ValidationUtils() = default;

bool GUI_ValidationUtils::validateField(QWidget *field, ValidationOptions options,
                                        const QByteArray &property)
{
    const QByteArray name = property.isEmpty() ? defaultProperty(field) : property;
    if (name.isEmpty()) {
        qWarning("%s: Empty property is not possible",
                 "static bool GUI_ValidationUtils::validateField(QWidget*, "
                 "GUI_ValidationUtils::ValidationOptions, const QByteArray&)");
        return false;
    }

    QString text = field->property(name.constData()).toString();
    if (options.testFlag(Mandatory) && !checkMandatory(field, text, name, options))
        return false;
    if (options.testFlag(Email) && !checkEmail(field, text, name, options))
        return false;
    if (options.testFlag(Address) && !checkAddress(field, text, name, options))
        return false;
    if (options.testFlag(Bank) && !checkBank(field, text, name, options))
        return false;
    if (options.testFlag(Script) && !checkScript(field, text, name, options))
        return false;
    return true;
}

QByteArray GUI_ValidationUtils::defaultProperty(const QObject *object)
{
    if (qobject_cast<const QLineEdit *>(object))
        return QByteArrayLiteral("text");
    if (qobject_cast<const QPlainTextEdit *>(object))
        return QByteArrayLiteral("plainText");
    if (qobject_cast<const QTextEdit *>(object))
        return QByteArrayLiteral("html");
    return QByteArray();
}

void GUI_ValidationUtils::writeProperty(QWidget *field, const QByteArray &name, const QString &text)
{
    const bool wasBlocked = field->blockSignals(true);
    field->setProperty(name.constData(), text);
    field->blockSignals(wasBlocked);
}

bool GUI_ValidationUtils::checkMandatory(QWidget *field, QString &text, const QByteArray &,
                                         ValidationOptions options)
{
    if (!text.trimmed().isEmpty())
        return true;
    return fail(field, options, tr("This field is mandatory and can't be empty."));
}

bool GUI_ValidationUtils::checkEmail(QWidget *field, QString &text, const QByteArray &property,
                                     ValidationOptions options)
{
    text = text.simplified();
    writeProperty(field, property, text);
    QString candidate = text;
    int position = 0;
    if (GUI_InputValidators::emailValidator()->validate(candidate, position)
        == QValidator::Acceptable)
        return true;
    return fail(field, options, tr("The email address '%1' is not valid.").arg(text));
}

bool GUI_ValidationUtils::checkAddress(QWidget *field, QString &text, const QByteArray &,
                                       ValidationOptions options)
{
    if (!text.trimmed().isEmpty())
        return true;
    return fail(field, options, tr("The address can't be empty."));
}

bool GUI_ValidationUtils::checkBank(QWidget *field, QString &text, const QByteArray &,
                                    ValidationOptions options)
{
    if (text.contains(QLatin1String("bic"), Qt::CaseInsensitive)
        && text.contains(QLatin1String("iban"), Qt::CaseInsensitive))
        return true;
    return fail(field, options, tr("Your bank informations are not valid."),
                tr("Bank informations need the words bic and iban."));
}

bool GUI_ValidationUtils::checkScript(QWidget *field, QString &text, const QByteArray &,
                                      ValidationOptions options)
{
    if (!text.trimmed().isEmpty())
        return true;
    return fail(field, options, tr("The script can't be empty."));
}

bool GUI_ValidationUtils::fail(QWidget *field, ValidationOptions options, const QString &message,
                               const QString &informativeText)
{
    if (options.testFlag(Silent))
        return false;
    QWidget *window = field->window();
    StylizedMessageBox::information(window, window->windowTitle(), message, informativeText,
                                    QString(), QDialogButtonBox::Ok, QDialogButtonBox::NoButton);
    field->setFocus(Qt::OtherFocusReason);
    return false;
}
