#include "pages/PreviewPagesWidget.h"

#include "project/WebPageData.h"
#include "project/WebProject.h"
#include "resources/PreviewImageItem.h"
#include "resources/VirtualTreeViewItem.h"

#include <QImageReader>

PreviewPagesWidget::PreviewPagesWidget(QWidget *parent)
    : PreviewImagesWidget(parent)
    , m_project(WebProject::currentProject())
{
    setAttribute(Qt::WA_MacShowFocusRect, false);
    setAutoFillBackground(true);
    QPalette colours = palette();
    const QColor panel(QStringLiteral("#535456"));
    colours.setBrush(QPalette::Base, QColor(QStringLiteral("#3e3e40")));
    colours.setBrush(QPalette::Highlight, QColor(Qt::white));
    colours.setBrush(QPalette::HighlightedText, QColor(Qt::black));
    colours.setBrush(QPalette::Light, panel);
    colours.setBrush(QPalette::Dark, panel);
    colours.setBrush(QPalette::Text, QColor(Qt::white));
    colours.setBrush(QPalette::WindowText, QColor(Qt::black));
    setPalette(colours);
    setFrameStyle(QFrame::Box | QFrame::Plain);
}

void PreviewPagesWidget::entryFromTreeItem(VirtualTreeViewItem *treeItem, PreviewImageEntry &entry)
{
    entry.key = treeItem->key();
    entry.text = treeItem->virtualName();
}

QString PreviewPagesWidget::thumbnailFile(PreviewImageItem *item)
{
    // The snapshot's name follows the page's and its master's stamps, kept in the page file:
    // the page is read once its thumbnail is about to be shown, and not kept for it.
    if (item->imagePath().isEmpty() && m_project) {
        m_project->visitPages({item->key()}, [item](const QString &, WebPageData *page) {
            item->setImagePath(page->snapshotFileName());
        });
    }
    return item->imagePath();
}

void PreviewPagesWidget::refreshImageItem(QString key)
{
    PreviewImageItem *item = itemByKey(key);
    WebProject *project = WebProject::currentProject();
    if (!item || !project)
        return;
    WebPageData *page = project->page(key, true);
    if (!page)
        return;
    // The snapshot's name follows the page's and its master's stamps.
    const QString snapshot = page->snapshotFileName();
    item->setImagePath(snapshot);
    const QImage image = QImageReader(snapshot).read();
    if (!image.isNull())
        loaded(key, image);
}
