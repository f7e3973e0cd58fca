/*
 * Shows the site's stored files and lets the user overwrite one of them with a file from disk.
 * loadFiles takes the base path and the directory tree from the current project, and createItem
 * supplies the rows. refreshFile checks the selection, proposes the recorded source, copies the
 * chosen file over the stored one, records the new source and loads the tree again. The file
 * dialog can be replaced by a chooser shared by all instances.
 */
#include "resources/ResourcesFilesTreeView.h"

#include "core/util/FileSystemUtil.h"
#include "core/util/SystemUtil.h"
#include "project/ApplicationSettings.h"
#include "project/FilesInfo.h"
#include "project/ProjectContext.h"
#include "project/UserSettings.h"
#include "project/WebProject.h"
#include "resources/ResourcesFilesTreeViewItem.h"
#include "widgets/GUI_PaintUtils.h"
#include "widgets/StylizedMessageBox.h"

#include <QCoreApplication>
#include <QCursor>
#include <QFileDialog>
#include <QFileInfo>
#include <QMenu>

namespace {

// A static local is constructed at the first call, so a chooser can be installed at any point of
// start-up, whatever the order in which other statics are initialised. The reference lets
// setOpenFileChooser assign to it.
ResourcesFilesTreeView::OpenFileChooser &installedFileChooser()
{
    static ResourcesFilesTreeView::OpenFileChooser chooser;
    return chooser;
}

QString chooseFile(QWidget *parent, const QString &caption, const QString &start,
                   const QString &filters)
{
    const ResourcesFilesTreeView::OpenFileChooser &chooser = installedFileChooser();
    if (chooser)
        return chooser(parent, caption, start, filters);
    return QFileDialog::getOpenFileName(parent, caption, start, filters);
}

} // namespace

ResourcesFilesTreeView::ResourcesFilesTreeView(QWidget *parent)
    : VirtualTreeView(parent)
{
    setHeaderLabels(libraryHeaderLabels());
    setDragEnabled(true);
    // setDragDropMode itself switches the acceptance of drops on, so a choice about drops made
    // before this call would be lost.
    setDragDropMode(QAbstractItemView::InternalMove);
    applyDropAcceptance();
}

QStringList ResourcesFilesTreeView::libraryHeaderLabels()
{
    return {QCoreApplication::translate("QDirModel", "Name"),
            QCoreApplication::translate("QDirModel", "Size"), VirtualTreeView::tr("Modified"),
            VirtualTreeView::tr("Original file")};
}

void ResourcesFilesTreeView::setOpenFileChooser(const OpenFileChooser &chooser)
{
    installedFileChooser() = chooser;
}

void ResourcesFilesTreeView::loadFiles()
{
    WebProject *site = project();
    if (!site)
        return;
    // refreshFile joins this path and the key to find the file it overwrites, so it relies on
    // loadFiles having run for the current site.
    setBasePath(site->projectContext().filesPath());
    setVirtualDirectory(site->filesVirtualDir());
    resizeColumnToContents(3);
    resizeColumnToContents(2);
    resizeColumnToContents(1);
}

QString ResourcesFilesTreeView::refreshFileText()
{
    return tr("Refresh current file");
}

VirtualTreeViewItem *ResourcesFilesTreeView::createItem(VirtualDirectory *node)
{
    return new ResourcesFilesTreeViewItem(this, node);
}

void ResourcesFilesTreeView::contextMenuEvent(QContextMenuEvent *)
{
    QMenu menu(this);
    addActionsTo(&menu);
    QAction *refresh = menu.addAction(GUI_PaintUtils::standardIcon(2), refreshFileText());
    connect(refresh, &QAction::triggered, this, &ResourcesFilesTreeView::refreshFile);
    menu.exec(QCursor::pos());
}

void ResourcesFilesTreeView::tell(const QString &text)
{
    StylizedMessageBox::information(this, windowTitle(), text, QString(), QString(),
                                    QDialogButtonBox::Ok, QDialogButtonBox::NoButton);
}

void ResourcesFilesTreeView::refreshFile()
{
    // Nothing has been asked or changed yet, so a refusal here ends the command without effect.
    if (!checkPageSaved())
        return;
    VirtualTreeViewItem *row = currentVirtualItem();
    if (!row || row->isFolder()) {
        tell(tr("you have to select 1 file to refresh!"));
        return;
    }
    // The current row is a single one even when several are selected, so the size of the selection
    // needs its own test.
    if (selectedItems().size() > 1) {
        tell(tr("can't refresh more than 1 file!"));
        return;
    }
    WebProject *site = project();
    const QString key = row->key();
    // The key comes from the site's stored files: only a bare file name may be joined to the
    // library folder.
    if (!site || !FileSystemUtil::isBareName(key)) {
        tell(tr("can't refresh %1!").arg(key));
        return;
    }
    FilesInfo *filesInfo = site->filesInfo();
    FilesInfoEntry entry;
    QString source;
    // A recorded source counts only while it still exists on disk; otherwise source stays empty,
    // and both the suffix and the start folder below use their fallbacks.
    if (filesInfo && filesInfo->find(key, &entry) && !entry.fileSource().isEmpty()
        && QFileInfo::exists(entry.fileSource()))
        source = entry.fileSource();

    // Only the part after the last dot is taken: with no usable source, the key "plan.tar.gz"
    // gives "gz" and the first filter reads "Files (*.gz)". A name without a dot gets only the
    // filter for any file.
    const QString suffix = QFileInfo(source.isEmpty() ? key : source).suffix();
    QString start = source;
    // A known source is passed as a full file path, which makes the dialog open in its folder with
    // the file preselected. Without one, the user's last folder is tried, then the standard
    // folder.
    if (start.isEmpty()) {
        UserSettings *user = ApplicationSettings::instance()->currentUserSettings();
        start = user ? user->lastFileFolder() : QString();
        if (start.isEmpty())
            start = SystemUtil::standardFolder(0);
        else
            start = FileSystemUtil::withTrailingSlash(start);
    }
    QStringList filters;
    if (!suffix.isEmpty())
        filters.append(tr("Files") + QStringLiteral(" (*.") + suffix + QLatin1Char(')'));
    filters.append(VirtualTreeView::anyFilesFilter());

    const QString chosen
        = chooseFile(this, tr("Choose file to refresh"), start, filters.join(QLatin1Char('\n')));
    if (chosen.isEmpty())
        return;

    // The library file is replaced only by a complete copy: a copy that fails, or a choice of
    // the library file itself, leaves it as it was.
    const QString target = basePath() + key;
    // The canonical form resolves links and "..", so the library file is recognised under another
    // path too. It is empty for a file that does not exist, hence the first test. A missing target
    // also gives an empty path, which cannot equal the non-empty chosenPath, so a lost library
    // file can be restored this way.
    const QString chosenPath = QFileInfo(chosen).canonicalFilePath();
    if (chosenPath.isEmpty() || chosenPath == QFileInfo(target).canonicalFilePath()
        || !QFileInfo(chosenPath).isFile() || !FileSystemUtil::copyFile(chosen, target)) {
        tell(tr("can't refresh %1!").arg(key));
        return;
    }
    FilesInfoEntry refreshed;
    refreshed.setKey(key);
    refreshed.setFileSource(chosen);
    if (filesInfo) {
        // The chosen path becomes the recorded source, so the next refresh of this key proposes it
        // first.
        filesInfo->setEntry(refreshed);
        filesInfo->save();
    }
    loadFiles();
}
