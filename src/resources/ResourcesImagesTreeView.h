#pragma once

#include "resources/VirtualTreeView.h"

// The site's images as a tree, ready at construction, with several rows selectable at once.
class ResourcesImagesTreeView : public VirtualTreeView
{
    Q_OBJECT

public:
    explicit ResourcesImagesTreeView(QWidget *parent = nullptr);

    // The icon of every image row, from the program's skin.
    static const QIcon &imageFileIcon();

protected:
    VirtualTreeViewItem *createItem(VirtualDirectory *node) override;
    virtual void loadFileIcon();

private:
    static QIcon s_fileIcon;
};
