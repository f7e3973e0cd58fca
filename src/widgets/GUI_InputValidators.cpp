/*
 * Hands out validators that are built on first use and then shared by all callers, each function
 * keeping its own pointer.
 */
#include "widgets/GUI_InputValidators.h"

#include <QCoreApplication>
#include <QPointer>
#include <QRegularExpressionValidator>

namespace {

// The guarded pointer becomes null when the application object deletes the validator, so the next
// call builds a new one instead of returning a dangling pointer.
QRegularExpressionValidator *shared(QPointer<QRegularExpressionValidator> &validator,
                                    const QString &pattern)
{
    if (!validator)
        validator = new QRegularExpressionValidator(QRegularExpression(pattern),
                                                    QCoreApplication::instance());
    return validator;
}

} // namespace

namespace GUI_InputValidators {

QRegularExpressionValidator *emailValidator()
{
    static QPointer<QRegularExpressionValidator> validator;
    // Local part: unquoted atoms with inner full stops, or a quoted string with escapes.
    static const QString pattern = QStringLiteral(
        "(?:[A-Za-z0-9_\\-!#$%*/?|^{}~&+='`.]*[A-Za-z0-9_\\-!#$%*/?|^{}~&+='`]"
        "|\"(?:[\\x{01}-\\x{09}\\x{0b}\\x{0c}\\x{0e}-\\x{19}\\x{20}\\x{21}\\x{23}-\\x{5b}"
        "\\x{5d}-\\x{7f}]|\\\\[\\x{01}-\\x{09}\\x{0b}\\x{0c}\\x{0e}-\\x{7f}])*\")"
        "@[A-Za-z0-9-]+(?:\\.[A-Za-z0-9-]+)+");
    // The domain needs at least one full stop; input that ends before it is merely intermediate.
    return shared(validator, pattern);
}

QRegularExpressionValidator *notBlankValidator()
{
    static QPointer<QRegularExpressionValidator> validator;
    // Empty input is intermediate, while a leading blank is refused as it is typed.
    return shared(validator, QStringLiteral("^[^\\s].*$"));
}

} // namespace GUI_InputValidators
