/*
 * Builds the images tree of the current project in its constructor, with the headings of the files
 * tree and a file icon shared by all its rows. Without a project the tree is set up but stays
 * empty.
 */
#include "resources/ResourcesImagesTreeView.h"

#include "project/ApplicationSettings.h"
#include "project/ProjectContext.h"
#include "project/WebProject.h"
#include "resources/ResourcesFilesTreeView.h"
#include "resources/ResourcesImagesTreeViewItem.h"

QIcon ResourcesImagesTreeView::s_fileIcon;

ResourcesImagesTreeView::ResourcesImagesTreeView(QWidget *parent)
    : VirtualTreeView(parent)
{
    setHeaderLabels(ResourcesFilesTreeView::libraryHeaderLabels());
    // The icon comes before the directory, because a row reads it in its own constructor. Called
    // from here, the virtual function runs this class's version even when a subclass overrides it.
    loadFileIcon();
    if (WebProject *site = project()) {
        setBasePath(site->projectContext().imagesPath());
        setVirtualDirectory(site->imagesVirtualDir());
    }
    setReadOnly(false);
    setDragEnabled(true);
    setDragDropMode(QAbstractItemView::InternalMove);
    applyDropAcceptance();
    setSelectionMode(QAbstractItemView::ExtendedSelection);
    for (int column = 0; column < 4; ++column)
        resizeColumnToContents(column);
}

const QIcon &ResourcesImagesTreeView::imageFileIcon()
{
    return s_fileIcon;
}

VirtualTreeViewItem *ResourcesImagesTreeView::createItem(VirtualDirectory *node)
{
    return new ResourcesImagesTreeViewItem(this, node);
}

void ResourcesImagesTreeView::loadFileIcon()
{
    QPixmap pixmap;
    pixmap.load(ApplicationSettings::skinImagesFolder()
                + QStringLiteral("ctrl/image_explorer/icone_filepage.png"));
    // A picture that fails to load leaves a null icon, which the rows test for.
    s_fileIcon = pixmap.isNull() ? QIcon() : QIcon(pixmap);
}
