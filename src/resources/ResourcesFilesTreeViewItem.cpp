/*
 * Gives the rows of the files tree their item flags, through a static function that the images
 * tree's rows call too.
 */
#include "resources/ResourcesFilesTreeViewItem.h"

ResourcesFilesTreeViewItem::ResourcesFilesTreeViewItem(VirtualTreeView *view,
                                                       VirtualDirectory *node)
    : VirtualTreeViewItem(view, node)
{
    setFlags(libraryFlags(isFolder()));
}

Qt::ItemFlags ResourcesFilesTreeViewItem::libraryFlags(bool folder)
{
    Qt::ItemFlags flags = Qt::ItemIsSelectable | Qt::ItemIsDragEnabled | Qt::ItemIsDropEnabled
                          | Qt::ItemIsUserCheckable | Qt::ItemIsEnabled;
    // Qt opens an in-place editor only on items with this flag.
    if (folder)
        flags |= Qt::ItemIsEditable;
    return flags;
}
