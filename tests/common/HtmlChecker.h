#pragma once

#include <QString>
#include <QStringList>

// The Nu HTML checker (vnu.jar) that tools/setup.sh installs outside the checkout, in
// VELLORIA_VNU_DIR or ~/.cache/velloria/vnu, run by the java found on PATH.
namespace HtmlChecker {

// The checker's jar; empty when it is not installed.
QString jar();
// Why the checker cannot run (no java, no jar); empty when it can.
QString missing();
// The checker's error messages on the files, one a line ("file":line.column: error: text).
// False, with the reason in error, when the checker could not run or did not end.
bool errors(const QStringList &files, QStringList *messages, QString *error);

} // namespace HtmlChecker
