#pragma once

#include <QString>

// Texts written into generated PHP files.
namespace PhpText {

// value as a PHP single-quoted string literal, as var_export writes it: the backslash and the
// apostrophe get a backslash in front and nothing else is interpreted, so whatever the value
// holds (quotes, "$", "${...}", "?>", a final backslash) comes back byte for byte.
QString literal(const QString &value);

} // namespace PhpText
