#pragma once

#include <QString>

// Renaming of the folders that hold profiles and data folders.
namespace EntryRename {

// Renames a folder, or the link that stands for it, never replacing an existing entry; the
// system's reason in error when it fails.
bool renameNoReplace(const QString &from, const QString &to, QString *error);

} // namespace EntryRename
