#pragma once

#include <QString>

// One unpacking job: the archive (a path beginning with ":/" names a compiled-in resource), the
// folder that receives its entries, and a folder deleted with its content first (empty: none).
struct UnzipEntry
{
    QString archiveFilePath;
    QString targetFolderPath;
    QString folderToRemove;
};
