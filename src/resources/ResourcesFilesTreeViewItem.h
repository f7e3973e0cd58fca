#pragma once

#include "resources/VirtualTreeViewItem.h"

// A row of the site's files tree: folders are renamed in place, files are not.
class ResourcesFilesTreeViewItem : public VirtualTreeViewItem
{
public:
    ResourcesFilesTreeViewItem(VirtualTreeView *view, VirtualDirectory *node);

    // The flags of a row of a resource library tree.
    static Qt::ItemFlags libraryFlags(bool folder);
};
