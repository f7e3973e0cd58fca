#pragma once

#include <QString>

// Writers of the text that generated pages, style sheets, scripts and data files contain.
// Every function is pure and may run on any thread.
namespace HtmlUtil {

// The body of a quoted JavaScript (or JSON) string, valid between either quote character.
QString escapeJavaScript(const QString &text);

} // namespace HtmlUtil
