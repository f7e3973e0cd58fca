#pragma once

#include <QString>

// Points the user's home and XDG folders below folder, so that the settings and data a test
// program writes stay in its temporary folder.
void useTemporaryHome(const QString &folder);
