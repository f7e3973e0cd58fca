#pragma once

#include "resources/PreviewImagesWidget.h"

#include <QPointer>

class WebProject;

// The strip of page snapshots: thumbnails whose captions are the pages' names in their folder
// trees and whose pictures are the pages' snapshot files.
class PreviewPagesWidget : public PreviewImagesWidget
{
    Q_OBJECT

public:
    explicit PreviewPagesWidget(QWidget *parent = nullptr);

public slots:
    // Reads the page's snapshot again at once.
    void refreshImageItem(QString key) override;

protected:
    void entryFromTreeItem(VirtualTreeViewItem *treeItem, PreviewImageEntry &entry) override;
    QString thumbnailFile(PreviewImageItem *item) override;

private:
    QPointer<WebProject> m_project;
};
