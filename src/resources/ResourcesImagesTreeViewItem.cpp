/*
 * Sets up a row of the images tree with the shared file icon and library flags.
 */
#include "resources/ResourcesImagesTreeViewItem.h"

#include "resources/ResourcesFilesTreeViewItem.h"
#include "resources/ResourcesImagesTreeView.h"

ResourcesImagesTreeViewItem::ResourcesImagesTreeViewItem(VirtualTreeView *view,
                                                         VirtualDirectory *node)
    : VirtualTreeViewItem(view, node)
{
    // With no skin icon loaded, the row keeps the icon it already had.
    if (!isFolder() && !ResourcesImagesTreeView::imageFileIcon().isNull())
        setIcon(0, ResourcesImagesTreeView::imageFileIcon());
    setFlags(ResourcesFilesTreeViewItem::libraryFlags(isFolder()));
}
