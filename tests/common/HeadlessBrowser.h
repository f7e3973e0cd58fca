#pragma once

#include <QString>

// Generated pages run in headless Chromium: the page's scripts write what a test checks into
// an element <pre id="out">, whose text is read back from the dumped document.
namespace HeadlessBrowser {

QString program();
bool isAvailable();
// Writes the page into folder, loads it (with a browser profile inside folder) and returns the
// text of its output element; on failure false, with the dumped document and the browser's
// messages in error.
bool scriptOutput(const QString &html, const QString &folder, QString *output, QString *error);

} // namespace HeadlessBrowser
