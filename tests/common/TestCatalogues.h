#pragma once

#include <QString>

namespace TestCatalogues {

// Compiles the translation source tests/fixtures/languages/<name>.ts into folder/<catalogue>
// (<name>.qm when catalogue is empty) with lrelease; false, with a warning, when it fails.
bool release(const QString &name, const QString &folder, const QString &catalogue = QString());

// Compiles the program's own translation source datas/languages/references/<name>.ts into
// folder/<name>.qm; false, with a warning, when it fails.
bool releaseReference(const QString &name, const QString &folder);

} // namespace TestCatalogues
