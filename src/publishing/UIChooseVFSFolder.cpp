/*
 * Lets the user walk a remote folder tree through signals from an AsyncVFS object. Each successful
 * command starts the next: "connect" leads to "getInformations", which leads to the first listing.
 * m_busy, set when a command begins and cleared when it finishes, blocks opening and closing in
 * between. A listing fills the tree with rows that carry their VirtualFile under Qt::UserRole, and
 * both opening a row and selectedFolder() read the path back from there.
 */
#include "publishing/UIChooseVFSFolder.h"

#include "core/language/LanguageManager.h"
#include "publishing/settings/SettingsPictures.h"
#include "ui_UIChooseVFSFolder.h"
#include "vfs/AsyncVFS.h"
#include "vfs/VirtualFileSystem.h"
#include "widgets/StylizedMessageBox.h"

#include <QApplication>
#include <QPushButton>
#include <QStyle>
#include <QTreeWidgetItem>

UIChooseVFSFolder::UIChooseVFSFolder(QWidget *parent, int vfsKind, const VFSSettings &settings,
                                     const QString &startFolder)
    : QDialog(parent)
    , m_form(new Ui::UIChooseVFSFolder)
{
    initSettingsPictures();
    qRegisterMetaType<VirtualFile>("VirtualFile");
    m_form->setupUi(this);
    // Column 0 holds only the icon, so it gets an empty header and 30 pixels; names go in column
    // 1.
    m_form->twFolders->headerItem()->setText(0, QString());
    m_form->twFolders->setColumnWidth(0, 30);
    m_form->pbOpen->setText(LanguageManager::translate("QDialogButtonBox", "Open"));
    m_form->pbAbort->setText(LanguageManager::translate("QDialogButtonBox", "Abort"));
    m_parentIcon = standardIcon(QStyle::SP_FileDialogToParent);
    m_folderIcon = standardIcon(QStyle::SP_DirClosedIcon);
    m_currentFolder = startFolder.isEmpty() ? QStringLiteral("/") : startFolder;

    // Only this copy is moved to "/"; the caller's settings keep their own path.
    VFSSettings rootSettings = settings;
    rootSettings.setPath(QStringLiteral("/"));
    m_asyncVFS = new AsyncVFS(rootSettings, vfsKind, this);
    connect(m_form->pbOpen, &QPushButton::clicked, this, &UIChooseVFSFolder::onOpenCurrentItem);
    connect(m_form->pbAbort, &QPushButton::clicked, this, &UIChooseVFSFolder::onAbort);
    // The slot takes no argument, so the activated item is dropped and the selection is read
    // instead, as for the Open button.
    connect(m_form->twFolders, &QTreeWidget::itemActivated, this,
            &UIChooseVFSFolder::onOpenCurrentItem);
    connect(m_asyncVFS, &AsyncVFS::infosReceived, this, &UIChooseVFSFolder::asyncVFS_infosReceived);
    connect(m_asyncVFS, &AsyncVFS::listReceived, this, &UIChooseVFSFolder::asyncVFS_listReceived);
    connect(m_asyncVFS, &AsyncVFS::commandFinished, this,
            &UIChooseVFSFolder::asyncVFS_commandFinished);
    connect(m_asyncVFS, &AsyncVFS::commandBegin, this, &UIChooseVFSFolder::asyncVFS_commandBegin);
    m_form->leCurrentFolder->setText(m_currentFolder);
    m_asyncVFS->start();
}

UIChooseVFSFolder::~UIChooseVFSFolder()
{
    delete m_form;
}

// Names are compared while rows are built, exactly and with case, against the last part of the
// path: "www" matches "/home/www/". Rows already shown keep their colours.
void UIChooseVFSFolder::setRecommendedFolders(const QStringList &names)
{
    m_recommendedFolders = names;
}

QIcon UIChooseVFSFolder::standardIcon(int standardPixmap)
{
    const QPixmap pixmap
        = QApplication::style()->standardPixmap(QStyle::StandardPixmap(standardPixmap));
    return QIcon(pixmap.scaled(16, 16, Qt::IgnoreAspectRatio, Qt::SmoothTransformation));
}

QString UIChooseVFSFolder::parentFolder(const QString &path)
{
    QString folder = path;
    if (folder.endsWith(QLatin1Char('/')))
        folder.chop(1);
    const qsizetype slash = folder.lastIndexOf(QLatin1Char('/'));
    // "/www" has its last slash at 0 and "/" is already empty: both leave an empty text here. The
    // slash added next makes them "/", so the root is its own parent.
    folder = slash < 0 ? QString() : folder.left(slash);
    if (!folder.endsWith(QLatin1Char('/')))
        folder += QLatin1Char('/');
    return folder;
}

void UIChooseVFSFolder::asyncVFS_commandBegin(const QString &cmd)
{
    Q_UNUSED(cmd);
    if (m_busy)
        return;
    m_busy = true;
    m_form->pbOpen->setEnabled(false);
    m_form->twFolders->setEnabled(false);
    m_form->pbAbort->setEnabled(true);
    setCursor(Qt::WaitCursor);
}

// m_busy must be cleared before the next command is launched, since asyncVFS_commandBegin()
// ignores a begin that comes while it is set. A failure launches nothing more and shows the error.
void UIChooseVFSFolder::asyncVFS_commandFinished(const QString &cmd, bool b_success)
{
    setCursor(Qt::ArrowCursor);
    m_form->pbOpen->setEnabled(true);
    m_form->twFolders->setEnabled(true);
    m_form->pbAbort->setEnabled(false);
    m_busy = false;
    if (b_success) {
        if (cmd == QLatin1String("connect"))
            m_asyncVFS->getInformations();
        else if (cmd == QLatin1String("getInformations"))
            m_asyncVFS->listRemote(m_currentFolder);
        return;
    }
    QString text = m_asyncVFS->errorMessage();
    if (m_asyncVFS->isAborted())
        text += tr("\nAbort by user.");
    StylizedMessageBox::information(this, QString(), text, QString(), QString(),
                                    QDialogButtonBox::Ok, QDialogButtonBox::NoButton);
}

// Only valid information that lacks disk or web hosting brings the message; it informs the user
// and does not stop the listing that follows.
void UIChooseVFSFolder::asyncVFS_infosReceived(const VFSInformations &info)
{
    if (info.valid() && (!info.haveDisk() || !info.haveWebHosting()))
        StylizedMessageBox::information(
            this, QString(), tr("Your account seem to not have web hosting capability"), QString(),
            QString(), QDialogButtonBox::Ok, QDialogButtonBox::NoButton);
}

void UIChooseVFSFolder::onOpenCurrentItem()
{
    if (m_busy)
        return;
    const QList<QTreeWidgetItem *> selection = m_form->twFolders->selectedItems();
    if (selection.isEmpty())
        return;
    openFolder(selection.first()->data(0, Qt::UserRole).value<VirtualFile>().name());
}

void UIChooseVFSFolder::openFolder(const QString &path)
{
    if (m_busy)
        return;
    // The folder is shown before the server answers; asyncVFS_listReceived() corrects it if the
    // entries turn out to lie elsewhere.
    m_currentFolder = VirtualFileSystem::normalizePath(path);
    m_form->leCurrentFolder->setText(m_currentFolder);
    m_asyncVFS->listRemote(path);
}

void UIChooseVFSFolder::asyncVFS_listReceived(const VirtualFileList &list)
{
    m_form->twFolders->clear();
    // The parent of the last folder listed replaces this value, so the entries decide where the
    // dialog stands. An empty listing leaves the requested folder.
    QString folder = m_currentFolder;
    for (const VirtualFile &entry : list) {
        if (!entry.isDir())
            continue;
        QString path = entry.name();
        // "/www/site/" becomes "/www/site", then "site". Without a slash, lastIndexOf() gives -1
        // and the whole text is the name.
        const QString withoutSlash = path.endsWith(QLatin1Char('/')) ? path.chopped(1) : path;
        const QString name = withoutSlash.mid(withoutSlash.lastIndexOf(QLatin1Char('/')) + 1);
        if (name == QLatin1String("."))
            continue;
        folder = parentFolder(path);
        auto *row = new QTreeWidgetItem(m_form->twFolders, 0);
        row->setIcon(0, m_folderIcon);
        row->setText(1, name);
        row->setToolTip(1, VirtualFileSystem::normalizePath(path));
        row->setData(0, Qt::UserRole, QVariant::fromValue(entry));
        if (m_recommendedFolders.contains(name)) {
            row->setBackground(0, QBrush(Qt::red));
            row->setBackground(1, QBrush(Qt::red));
        }
    }
    folder = VirtualFileSystem::normalizePath(folder);
    if (folder != m_currentFolder) {
        m_currentFolder = folder;
        m_form->leCurrentFolder->setText(m_currentFolder);
    }
    // Sorting comes before the ".." row is inserted, which keeps that row on top.
    m_form->twFolders->sortItems(1, Qt::AscendingOrder);

    // No ".." at the root or outside it. With "/" as root, "/www/" gets a row leading to "/", and
    // "/" gets none.
    const QString root = m_asyncVFS->settings().path();
    if (m_currentFolder == root || !m_currentFolder.startsWith(root))
        return;
    const QString up = parentFolder(m_currentFolder);
    const VirtualFile parent(up, 0, QString(), QString(), 0, QDateTime(), QDateTime(), true, false,
                             false, false, true, false);
    // The 0 is an item type, not a parent: the row belongs to no tree until insertTopLevelItem()
    // takes ownership of it.
    auto *row = new QTreeWidgetItem(0);
    row->setIcon(0, m_parentIcon);
    row->setText(1, QStringLiteral(".."));
    row->setToolTip(1, up);
    row->setData(0, Qt::UserRole, QVariant::fromValue(parent));
    m_form->twFolders->insertTopLevelItem(0, row);
}

// The ".." row counts like the others: selected in "/www/site/", it gives the folder "/www/".
QString UIChooseVFSFolder::selectedFolder() const
{
    const QList<QTreeWidgetItem *> selection = m_form->twFolders->selectedItems();
    QString folder = selection.isEmpty()
                         ? m_currentFolder
                         : selection.first()->data(0, Qt::UserRole).value<VirtualFile>().name();
    if (folder == QLatin1String("/"))
        folder.clear();
    return VirtualFileSystem::normalizePath(folder);
}

// QDialog sends both accept() and reject() through done(), so refusing here covers every button
// and the Escape key.
void UIChooseVFSFolder::done(int r)
{
    if (m_busy || m_asyncVFS->isAborting())
        return;
    QDialog::done(r);
}

void UIChooseVFSFolder::onAbort()
{
    if (!m_asyncVFS->isAborting())
        m_asyncVFS->abort();
}
