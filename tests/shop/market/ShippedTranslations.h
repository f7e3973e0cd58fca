#pragma once

#include <QString>

// Releases the program's English and French web and interface catalogues into folder and loads
// them, so that a test sees the texts users read; false when a step fails.
bool loadShippedTranslations(const QString &folder);
