#pragma once

#include "components/button/TlvxDataButton.h"

#include <QString>
#include <QStringList>

#include <memory>

// The buttons of the golden files under fixtures/components/buttons/golden: the default aqua
// button, a uniform one and a gradient one, each at its own place of a page.
namespace GoldenButtons {

QStringList names();
// The button of that name with its "en" label, or null for an unknown name.
std::unique_ptr<TlvxDataButton> make(const QString &name);
// The golden file of a button in the site ("site") or editor ("editor") form.
QString filePath(const QString &name, const QString &form);

} // namespace GoldenButtons
