#pragma once

#include "resources/PreviewImagesWidget.h"

#include <QString>

// The thumbnails of the installed model sites: each model shows the snapshot of its home page,
// found once by reading the model and remembered in its tree row.
class PreviewSitesWidget : public PreviewImagesWidget
{
    Q_OBJECT

public:
    explicit PreviewSitesWidget(QWidget *parent = nullptr);

protected:
    void entryFromTreeItem(VirtualTreeViewItem *treeItem, PreviewImageEntry &entry) override;

private:
    QString m_libraryFolder;
};
