/*
 * Drives the dialog from the reports of its AsyncVFS worker: the success of one command asks for
 * the next, "connect" leading to getInformations and that to the listing of m_currentFolder. A
 * received list goes through asyncVFS_listReceived, which shortens the names, then postAnalyze,
 * which marks the generated entries and fills m_entries, then analyze, which builds the tree
 * lines. Opening and removing read the full path back from the entry's group field. m_busy, set
 * and cleared by the begin and finish reports, gates the user's requests and the closing. A
 * successful removal restarts m_refreshTimer, whose timeout lists the folder again.
 */
#include "publishing/WebSpaceManagementDialog.h"

#include "core/language/LanguageManager.h"
#include "core/util/FileSystemUtil.h"
#include "project/ApplicationSettings.h"
#include "publishing/Publisher.h"
#include "publishing/WebSpaceManagementTreeItem.h"
#include "ui_WebSpaceManagementDialog.h"
#include "vfs/AsyncVFS.h"
#include "vfs/VirtualFileSystem.h"
#include "widgets/StylizedMessageBox.h"

#include <QHeaderView>
#include <QRegularExpression>
#include <QTextCursor>

// Q_INIT_RESOURCE cannot be expanded inside a namespace, so this stays a file-level static
// function outside the anonymous one below.
static void initWebSpaceManagementResources()
{
    Q_INIT_RESOURCE(publishing_pictures);
}

namespace {

// Milliseconds without a further successful removal before the folder is listed again.
constexpr int refreshDelay = 125;

// The last component of a remote path, one trailing "/" dropped.
QString lastComponent(QString path)
{
    if (path.endsWith(QLatin1Char('/')))
        path.chop(1);
    // Without any "/" lastIndexOf gives -1, so mid(0) returns the whole text. "/www/img/" gives
    // "img" and "index.html" stays as it is.
    return path.mid(path.lastIndexOf(QLatin1Char('/')) + 1);
}

// A folder path ending with "/"; an empty path (the account's own folder) stays empty.
QString withFinalSlash(const QString &path)
{
    return path.isEmpty() || path.endsWith(QLatin1Char('/')) ? path : path + QLatin1Char('/');
}

} // namespace

WebSpaceManagementDialog::WebSpaceManagementDialog(QWidget *parent, const WebSpace &webSpace,
                                                   const WebSpaceSite &currentSite,
                                                   WebProject *project)
    : QDialog(parent)
    , m_ui(new Ui::WebSpaceManagementDialog)
    , m_webSpace(webSpace)
    , m_publishedState(webSpace, currentSite, project)
{
    // The static's initializer runs once per process, however many dialogs are opened.
    static const bool resourcesReady = (initWebSpaceManagementResources(), true);
    Q_UNUSED(resourcesReady);
    m_ui->setupUi(this);

    m_refreshTimer = new QTimer(this);
    m_refreshTimer->setInterval(refreshDelay);
    // Single shot: each start() replaces the pending timeout, so a run of removals ends in one
    // listing.
    m_refreshTimer->setSingleShot(true);

    m_vfs = new AsyncVFS(Publisher::vfsSettingsForWebSpace(m_webSpace), m_webSpace.vfsType(), this);

    m_ui->but_open_dir->setText(LanguageManager::translate("QDialogButtonBox", "Open"));
    m_ui->but_remove->setText(LanguageManager::translate("QFileDialog", "Remove"));
    m_ui->pbAbort->setText(LanguageManager::translate("QDialogButtonBox", "Abort"));

    QTreeWidget *tree = m_ui->list_widget_box;
    tree->setColumnCount(3);
    tree->setHeaderLabels({QString(), tr("col:name"), tr("col:size")});
    tree->setColumnWidth(0, 30);
    tree->setColumnWidth(1, 300);
    tree->setSortingEnabled(true);

    connect(m_ui->buttonBox, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(m_ui->buttonBox, &QDialogButtonBox::rejected, this, &QDialog::reject);
    connect(m_ui->but_open_dir, &QPushButton::clicked, this,
            &WebSpaceManagementDialog::onOpenCurrentItem);
    connect(m_ui->but_remove, &QPushButton::clicked, this, &WebSpaceManagementDialog::onRemoveItem);
    connect(m_ui->pbAbort, &QPushButton::clicked, this, &WebSpaceManagementDialog::onAbort);
    connect(m_ui->but_clear_log, &QPushButton::clicked, this,
            &WebSpaceManagementDialog::onClearLog);
    connect(tree, &QTreeWidget::itemDoubleClicked, this,
            &WebSpaceManagementDialog::itemDoubleClicked);
    connect(m_ui->list_widget_box, &WebSpaceManagementTreeView::sig_keyDelete, this,
            &WebSpaceManagementDialog::onRemoveItem);
    connect(m_ui->list_widget_box, &WebSpaceManagementTreeView::sig_keyReturn, this,
            &WebSpaceManagementDialog::onOpenCurrentItem);
    connect(m_vfs, &AsyncVFS::infosReceived, this,
            &WebSpaceManagementDialog::asyncVFS_infosReceived);
    connect(m_vfs, &AsyncVFS::listReceived, this, &WebSpaceManagementDialog::asyncVFS_listReceived);
    connect(m_vfs, &AsyncVFS::resourceRemoved, this,
            &WebSpaceManagementDialog::asyncVFS_resourceRemoved);
    connect(m_vfs, &AsyncVFS::commandFinished, this,
            &WebSpaceManagementDialog::asyncVFS_commandFinished);
    connect(m_vfs, &AsyncVFS::commandBegin, this, &WebSpaceManagementDialog::asyncVFS_commandBegin);
    connect(m_refreshTimer, &QTimer::timeout, this,
            &WebSpaceManagementDialog::refreshCurrentFolder_timeout);

    // Set before the worker starts, because the listing that follows "getInformations" reads it.
    // browseRoot() itself needs m_vfs, so this cannot move above its creation.
    m_currentFolder = browseRoot();
    m_vfs->start(QThread::InheritPriority);
}

// m_vfs also has the dialog as its parent; deleting it here takes it off the list of children, so
// QObject's destructor does not delete it a second time.
WebSpaceManagementDialog::~WebSpaceManagementDialog()
{
    // The worker goes first: it may still report to the form.
    delete m_vfs;
    delete m_ui;
}

QString WebSpaceManagementDialog::browseRoot() const
{
    return m_vfs->requestedSettings().path();
}

void WebSpaceManagementDialog::done(int r)
{
    // QDialog's accept, reject, Escape key and window closing all end up here, so this one test
    // keeps the dialog open while a command or an abort is under way.
    if (m_busy || m_vfs->isAborting())
        return;
    QDialog::done(r);
}

// ---------------------------------------------------------------------------------------------
// The worker's reports

void WebSpaceManagementDialog::setBusyLook(bool busy)
{
    // The Abort button is the reverse of the others: it can be used only while a command runs.
    m_ui->but_open_dir->setEnabled(!busy);
    m_ui->but_remove->setEnabled(!busy);
    m_ui->list_widget_box->setEnabled(!busy);
    m_ui->pbAbort->setEnabled(busy);
    if (busy)
        setCursor(Qt::WaitCursor);
    else
        setCursor(Qt::ArrowCursor);
}

void WebSpaceManagementDialog::asyncVFS_commandBegin(const QString &)
{
    if (m_busy)
        return;
    m_busy = true;
    setBusyLook(true);
}

void WebSpaceManagementDialog::asyncVFS_commandFinished(const QString &cmd, bool b_success)
{
    // The form is released before the result is looked at, so the early returns below for a
    // failure or an abort still leave a dialog that can be closed.
    setBusyLook(false);
    m_busy = false;
    if (!b_success) {
        QString message = m_vfs->errorMessage();
        // An unknown server identity is accepted in the publication settings: the log shows
        // what the server presented so that the user can compare it.
        const QString detail = m_vfs->errorDetail();
        if (m_vfs->errorCode() == VirtualFileSystem::ErrorPeerNotVerified && !detail.isEmpty())
            message += QStringLiteral(" (%1)").arg(detail);
        onInfoConsole(tr("ERROR") + QStringLiteral(" :") + message);
    }
    // An abort can also arrive after a command succeeded, before its report gets here: the
    // connection is over then, and nothing may follow.
    if (m_vfs->isAborted()) {
        onInfoConsole(tr("ERROR") + QStringLiteral(" :") + tr("Abort by user"));
        return;
    }
    if (!b_success)
        return;
    // A listing starts nothing further, which ends the opening chain. For removals start()
    // restarts a running timer: if they finish at 0, 100 and 180 ms, the folder is listed once, at
    // about 305 ms.
    if (cmd == QLatin1String("connect"))
        m_vfs->getInformations();
    else if (cmd == QLatin1String("getInformations"))
        m_vfs->list(m_currentFolder);
    else if (cmd == QLatin1String("removeResource"))
        m_refreshTimer->start();
}

void WebSpaceManagementDialog::asyncVFS_infosReceived(const VFSInformations &infos)
{
    if (!infos.valid())
        return;
    // This only informs the user: asyncVFS_commandFinished still asks for the listing when the
    // command itself succeeded.
    if (!infos.haveDisk() || !infos.haveWebHosting()) {
        onInfoConsole(tr("Your account seem to not have web hosting capability"));
        return;
    }
    QString text;
    if (!infos.userName().isEmpty())
        text
            = tr("Using account '%1' (%2 days left)\n").arg(infos.userName()).arg(infos.daysLeft());
    // A disk space of -1 leaves the disk line out. The account line above ends with a line break,
    // so the two parts stay on separate lines when both are present.
    if (infos.diskSpace() != -1)
        text += tr("Disk informations: %1 (used) / %2 (total)")
                    .arg(FileSystemUtil::sizeText(infos.usedDiskSpace()),
                         FileSystemUtil::sizeText(infos.diskSpace()));
    if (!text.isEmpty())
        onInfoConsole(text);
}

void WebSpaceManagementDialog::asyncVFS_listReceived(const VirtualFileList &files)
{
    QList<UrlInfo> entries;
    for (const VirtualFile &file : files) {
        UrlInfo entry = file;
        const QString path = file.name();
        // The name becomes what the tree shows, while the full remote path moves to the group
        // field. onOpenCurrentItem and removeEntries rely on that path, so the two must be set
        // together.
        entry.setName(lastComponent(path));
        entry.setGroup(path);
        entries.append(entry);
    }
    // The root may be written with or without its final "/": it is the same folder.
    const QString root = withFinalSlash(browseRoot());
    const QString current = withFinalSlash(m_currentFolder);
    // With the root "/www", the folder "/www/img" gets a ".." line and "/www/" gets none. The
    // final slash on both sides also keeps "/www2/" from counting as a folder of "/www/".
    if (current != root && current.startsWith(root)) {
        UrlInfo parent(QStringLiteral(".."), 0, WebSpaceManagementTreeItem::generatedMark,
                       parentFolder(), 0, QDateTime(), QDateTime(), true, false, false, false, true,
                       false);
        entries.prepend(parent);
    }
    // The order matters: postAnalyze fills m_entries, which analyze then shows.
    postAnalyze(entries);
    analyze(m_entries);
}

void WebSpaceManagementDialog::asyncVFS_resourceRemoved(const QString &resource)
{
    onInfoConsole(tr("Resource '%1' Removed !").arg(lastComponent(resource)));
    // A positive result means that the publication state dropped something, a negative one that it
    // could not be saved. Zero adds no line to the log.
    const int forgotten = m_publishedState.forgetRemoved(resource);
    if (forgotten > 0)
        onInfoConsole(
            tr("The site's next publication sends '%1' again.").arg(lastComponent(resource)));
    else if (forgotten < 0)
        onInfoConsole(tr("ERROR") + QStringLiteral(" :")
                      + tr("the publication state could not be written: the next publication "
                           "may not send '%1' again; refresh the whole site before publishing.")
                            .arg(lastComponent(resource)));
}

void WebSpaceManagementDialog::refreshCurrentFolder_timeout()
{
    // openFolder ignores the call while a command runs. If that command is a removal that
    // succeeds, its end starts the timer again, so the listing is only put off.
    openFolder(m_currentFolder);
}

// ---------------------------------------------------------------------------------------------
// The listing

QString WebSpaceManagementDialog::parentFolder() const
{
    QString path = m_currentFolder;
    if (path.endsWith(QLatin1Char('/')))
        path.chop(1);
    // "/www/img/" is first cut to "/www/img", then to "/www", and gets its slash back below as
    // "/www/". "/www/" is cut to an empty path and takes the browse root. There is no comparison
    // with the root here: asyncVFS_listReceived asks only for a folder that lies below it.
    path = path.left(qMax(0, path.lastIndexOf(QLatin1Char('/'))));
    // A first-level folder's parent is the browse root itself: an empty path would be read by
    // a local backend as the program's working folder.
    if (path.isEmpty())
        return browseRoot();
    if (path != QLatin1String("/"))
        path += QLatin1Char('/');
    return path;
}

void WebSpaceManagementDialog::postAnalyze(const QList<UrlInfo> &infos)
{
    // The anchored pattern must match the whole file name, not just a part of it.
    const QRegularExpression generatedFiles(
        QRegularExpression::anchoredPattern(ApplicationSettings::generatedFilesPattern()));
    const QString siteFiles = ApplicationSettings::siteFilesFolderName();
    m_entries.clear();
    // Taken by value, since the owner is changed on the copy before it is stored.
    for (UrlInfo entry : infos) {
        bool generated = false;
        if (entry.isDir())
            generated
                = entry.name() == siteFiles || entry.name().startsWith(QLatin1String("tlvx_"));
        else if (entry.isFile())
            generated = generatedFiles.match(entry.name()).hasMatch();
        // The owner field is written for each entry, marked or not, so an owner name sent by the
        // server can never be mistaken for the mark that analyze looks for.
        entry.setOwner(generated ? WebSpaceManagementTreeItem::generatedMark : QString());
        m_entries.append(entry);
    }
}

void WebSpaceManagementDialog::analyze(const QList<UrlInfo> &infos)
{
    QTreeWidget *tree = m_ui->list_widget_box;
    // Deletes the previous items, so no item pointer may be kept across a listing.
    tree->clear();
    // Neither a folder nor a file: this is what leads the item's constructor to its group branch.
    UrlInfo group;
    group.setDir(false);
    group.setFile(false);
    group.setOwner(WebSpaceManagementTreeItem::generatedMark);
    QVector<UrlInfo> members;
    for (const UrlInfo &entry : infos) {
        if (entry.isDir()) {
            if (entry.name() != QLatin1String("."))
                new WebSpaceManagementTreeItem(tree, entry);
        } else if (entry.owner().contains(WebSpaceManagementTreeItem::generatedMark)) {
            // Only generated files are held back for the group; a generated folder has its own
            // line, so that it can still be opened.
            members.append(entry);
        } else {
            new WebSpaceManagementTreeItem(tree, entry);
        }
    }
    // One generated file gets an ordinary line; five would share a single group line.
    if (members.size() == 1)
        new WebSpaceManagementTreeItem(tree, members.first());
    else if (members.size() > 1)
        new WebSpaceManagementTreeItem(tree, group, &members);
    // Descending keys put ".." first, then the files ("20_"), the group ("15_") and the folders
    // ("10_").
    tree->sortItems(0, Qt::DescendingOrder);
    if (tree->topLevelItemCount() > 0)
        tree->setCurrentItem(tree->topLevelItem(0));
}

// ---------------------------------------------------------------------------------------------
// The user's requests

void WebSpaceManagementDialog::openFolder(const QString &path)
{
    if (m_busy)
        return;
    // Set when the listing is requested, not when it arrives, because asyncVFS_listReceived uses
    // it to decide on the ".." line and its target.
    m_currentFolder = VirtualFileSystem::normalizePath(path);
    m_vfs->list(path);
}

void WebSpaceManagementDialog::onOpenCurrentItem()
{
    if (m_busy)
        return;
    // The cast gives null when the tree has no current item. Lines that are not folders are
    // ignored too.
    auto *item = dynamic_cast<WebSpaceManagementTreeItem *>(m_ui->list_widget_box->currentItem());
    if (!item || !item->isDir())
        return;
    QString path = item->info().group();
    // An empty path stays empty: adding a slash would turn the account's own folder into "/".
    if (!path.isEmpty() && !path.endsWith(QLatin1Char('/')))
        path += QLatin1Char('/');
    openFolder(path);
}

void WebSpaceManagementDialog::itemDoubleClicked(QTreeWidgetItem *, int)
{
    // The arguments are not needed: the mouse press has already made the clicked item the current
    // one.
    onOpenCurrentItem();
}

void WebSpaceManagementDialog::onRemoveItem()
{
    if (m_busy)
        return;
    QList<UrlInfo> entries;
    for (QTreeWidgetItem *selected : m_ui->list_widget_box->selectedItems()) {
        auto *item = dynamic_cast<WebSpaceManagementTreeItem *>(selected);
        if (!item)
            continue;
        if (item->isGroup()) {
            // A group line has no path of its own; removing it means removing each file it stands
            // for.
            for (const UrlInfo &member : item->members())
                entries.append(member);
        } else {
            entries.append(item->info());
        }
    }
    removeEntries(entries);
}

bool WebSpaceManagementDialog::isBelowRoot(const QString &path) const
{
    QString root = browseRoot();
    // The final slash makes the prefix test stop at a folder boundary: for the root "/www",
    // "/www/a.txt" passes and "/www2/a.txt" does not. The size test then refuses the root itself.
    if (!root.endsWith(QLatin1Char('/')))
        root += QLatin1Char('/');
    const QString normalized = VirtualFileSystem::normalizePath(path);
    if (!normalized.startsWith(root) || normalized.size() <= root.size())
        return false;
    // Whole components are compared, so a name such as "a..b" is accepted while "/www/x/.." is
    // refused.
    const QStringList parts = normalized.mid(root.size()).split(QLatin1Char('/'));
    for (const QString &part : parts) {
        if (part == QLatin1String(".") || part == QLatin1String(".."))
            return false;
    }
    return true;
}

void WebSpaceManagementDialog::removeEntries(const QList<UrlInfo> &entries)
{
    QList<UrlInfo> files;
    QList<UrlInfo> folders;
    for (const UrlInfo &entry : entries) {
        if (entry.isFile())
            files.append(entry);
        else if (entry.isDir() && entry.name() != QLatin1String(".")
                 && entry.name() != QLatin1String(".."))
            folders.append(entry);
    }
    if (files.isEmpty() && folders.isEmpty())
        return;

    // Two folders and three files give two lines of text; a kind with no entries is left out.
    QString counts;
    if (!folders.isEmpty())
        counts = tr("%1 folders").arg(folders.size()) + QLatin1Char('\n');
    if (!files.isEmpty())
        counts += tr("%1 files").arg(files.size());
    const int answer = StylizedMessageBox::question(
        this, tr("Need confirmation..."), tr("Are you sure you want to remove these elements ?"),
        tr("Attention: all the elements contains in the selected folders will be deleted."), counts,
        QDialogButtonBox::Yes | QDialogButtonBox::Cancel, QDialogButtonBox::NoButton);
    // Any answer other than Yes leaves everything in place.
    if (answer != QDialogButtonBox::Yes)
        return;

    // The paths come from the server's listing: only what lies inside the folder being
    // browsed is removed, whatever a listing names.
    for (const QList<UrlInfo> *kind : {&files, &folders}) {
        for (const UrlInfo &entry : *kind) {
            const QString path = entry.group();
            // A refused path is logged and skipped; the remaining entries are still handled.
            if (isBelowRoot(path))
                m_vfs->removeResource(path);
            else
                onInfoConsole(
                    tr("'%1' lies outside the browsed folder: it is left in place.").arg(path));
        }
    }
}

void WebSpaceManagementDialog::onAbort()
{
    // Further clicks do nothing while an abort is already under way.
    if (!m_vfs->isAborting())
        m_vfs->abort();
}

// ---------------------------------------------------------------------------------------------
// The log

void WebSpaceManagementDialog::onInfoConsole(const QString &msg)
{
    // Server texts go in as plain text: the log never renders markup or links from them.
    QTextCursor cursor(m_ui->edit_log->document());
    cursor.movePosition(QTextCursor::End);
    // The first message goes into the document's existing empty block; a new block there would
    // leave a blank line at the top.
    if (!m_ui->edit_log->document()->isEmpty())
        cursor.insertBlock();
    cursor.insertText(msg);
    // Moves the view's own cursor to the end, so that the newest message is visible.
    m_ui->edit_log->setTextCursor(cursor);
}

void WebSpaceManagementDialog::onClearLog()
{
    m_ui->edit_log->clear();
}
