#pragma once

#include "resources/VirtualTreeViewItem.h"

// A row of the site's images tree: files carry the images tree's file icon.
class ResourcesImagesTreeViewItem : public VirtualTreeViewItem
{
public:
    ResourcesImagesTreeViewItem(VirtualTreeView *view, VirtualDirectory *node);
};
