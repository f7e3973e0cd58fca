#include "resources/PreviewSitesWidget.h"

#include "project/ApplicationSettings.h"
#include "project/WebPageData.h"
#include "project/WebProject.h"
#include "resources/VirtualTreeViewItem.h"

#include <QSignalBlocker>

#include <memory>

PreviewSitesWidget::PreviewSitesWidget(QWidget *parent)
    : PreviewImagesWidget(parent)
    , m_libraryFolder(ApplicationSettings::librarySitesFolder())
{}

void PreviewSitesWidget::entryFromTreeItem(VirtualTreeViewItem *treeItem, PreviewImageEntry &entry)
{
    entry.key = treeItem->key();
    entry.text = treeItem->virtualName();
    if (treeItem->data(0, Qt::UserRole).toString().isEmpty()) {
        // The model is only read: the project is dropped without closing, which would save it
        // into the installed library.
        auto model = std::make_unique<WebProject>();
        if (model->open(m_libraryFolder + entry.key)) {
            if (WebPageData *home = model->page(model->projectContext().homePage(), true)) {
                // A row change would otherwise be taken for a rename by the tree.
                const QSignalBlocker quiet(treeItem->treeWidget());
                treeItem->setData(0, Qt::UserRole, home->snapshotFileName());
            }
        }
    }
    entry.imagePath = treeItem->data(0, Qt::UserRole).toString();
}
