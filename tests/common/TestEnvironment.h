#pragma once

#include <QString>

namespace TestEnvironment {

// Absolute path of a file or folder below tests/fixtures.
QString fixture(const QString &relativePath);

} // namespace TestEnvironment
