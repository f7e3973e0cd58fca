#pragma once

#include <QString>

// The resource folders of a site are flat: every resource is a file directly inside its folder,
// known by its file name (its key).
namespace FlatFolder {

// The name of the folder's file for a key: the exact name when that file exists, else the
// single file whose name equals the key ignoring case (sites made on Windows may spell a key
// otherwise than its file); empty when there is none, the key is no bare file name or the file is
// a link to one outside the folder.
QString resolveKey(const QString &folder, const QString &key);

} // namespace FlatFolder
