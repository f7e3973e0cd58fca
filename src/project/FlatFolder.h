#pragma once

#include <QString>

struct stat;

// The resource folders of a site are flat: every resource is a file directly inside its folder,
// known by its file name (its key).
namespace FlatFolder {

// The name of the folder's file for a key: the exact name when that file exists, else the
// single file whose name equals the key ignoring case (sites made on Windows may spell a key
// otherwise than its file); empty when there is none, the key is no bare file name or the file is
// a link to one outside the folder. A key nearly always names a plain file of the folder as it
// is: plainFile, when given, then gets that file's status, which callers that look at the file
// need not ask for again; otherwise its st_mode is 0.
QString resolveKey(const QString &folder, const QString &key, struct stat *plainFile = nullptr);

} // namespace FlatFolder
