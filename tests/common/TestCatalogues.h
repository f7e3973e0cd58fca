#pragma once

#include <QString>
#include <QTranslator>

#include <memory>

namespace TestCatalogues {

// Compiles the translation source tests/fixtures/languages/<name>.ts into folder/<catalogue>
// (<name>.qm when catalogue is empty) with lrelease; false, with a warning, when it fails.
bool release(const QString &name, const QString &folder, const QString &catalogue = QString());

// Compiles the program's own translation source datas/languages/references/<name>.ts into
// folder/<name>.qm; false, with a warning, when it fails.
bool releaseReference(const QString &name, const QString &folder);

// The program's catalogue datas/languages/references/<name>.ts compiled into folder and installed
// in the application for as long as the answer lives; null, with a warning, when that fails.
std::unique_ptr<QTranslator> installReference(const QString &name, const QString &folder);

} // namespace TestCatalogues
