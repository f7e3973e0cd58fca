/*
 * Runs the library window, either to manage images and files or to choose among one of the two
 * kinds. The static functions build a dialog, set its mode first, then its selection and options,
 * and run it modally. The constructor links the images tree with the thumbnails and routes buttons
 * and double clicks to the trees and to doAccept. doAccept stores the keys of the visible tab,
 * which runChooser hands back after acceptance. On closing, an open page that the trees have
 * rewritten is loaded again in the editor.
 */
#include "resources/ResourcesManagerDialog.h"

#include "core/language/LanguageManager.h"
#include "editor/WysiwygTolvexView.h"
#include "project/WebProject.h"
#include "resources/MainWindowState.h"
#include "resources/PreviewImagesWidget.h"
#include "resources/ResourcesFilesTreeView.h"
#include "resources/ResourcesImagesTreeView.h"
#include "widgets/StylizedButton.h"
#include "widgets/StylizedGroupButton.h"
#include "widgets/StylizedMessageBox.h"

#include "ui_ResourcesManagerDialog.h"

#include <QPushButton>
#include <QTimer>

ResourcesManagerDialog::ResourcesManagerDialog(QWidget *parent)
    : QDialog(parent)
    , m_form(std::make_unique<Ui::ResourcesManagerDialogClass>())
{
    m_form->setupUi(this);
    ResourcesImagesTreeView *images = m_form->treeWidget_images;
    ResourcesFilesTreeView *files = m_form->treeWidget_files;
    PreviewImagesWidget *thumbnails = m_form->preview_images;

    // The link is made in both directions: each widget must know the other for the selections to
    // follow each other.
    thumbnails->setSynchronizedTreeView(images);
    images->setSynchronizedPreview(thumbnails);
    files->setReadOnly(false);
    images->setColumnWidth(0, 180);
    files->setColumnWidth(0, 400);

    const QString removeTip = LanguageManager::translate("QShortcut", "Delete");
    const QString folderTip = LanguageManager::translate("QFileDialog", "Create New Folder");
    StylizedButton *removeImages = addGroupButton(
        m_form->sgbPictures, QStringLiteral(":/normal_mac_icones/minus.png"), removeTip);
    StylizedButton *newImageFolder
        = addGroupButton(m_form->sgbPictures, QStringLiteral(":/mod_resources/add.png"), folderTip);
    m_form->sgbPictures->setOrientation(Qt::Horizontal);
    StylizedButton *removeFiles = addGroupButton(
        m_form->sgbFiles, QStringLiteral(":/normal_mac_icones/minus.png"), removeTip);
    StylizedButton *newFileFolder
        = addGroupButton(m_form->sgbFiles, QStringLiteral(":/mod_resources/add.png"), folderTip);
    StylizedButton *reloadFile
        = addGroupButton(m_form->sgbFiles, QStringLiteral(":/mod_resources/reload.png"),
                         ResourcesFilesTreeView::refreshFileText());
    m_form->sgbFiles->setOrientation(Qt::Horizontal);

    connect(m_form->bt_add_images, &QPushButton::clicked, images,
            &VirtualTreeView::addNewResources);
    connect(m_form->bt_clean_images, &QPushButton::clicked, images,
            &VirtualTreeView::cleanObsoleteElements);
    connect(removeImages, &StylizedButton::clicked, images, &VirtualTreeView::removeElements);
    connect(newImageFolder, &StylizedButton::clicked, images, &VirtualTreeView::createNewFolder);
    connect(m_form->bt_add_files, &QPushButton::clicked, files, &VirtualTreeView::addNewResources);
    connect(m_form->bt_clean_files, &QPushButton::clicked, files,
            &VirtualTreeView::cleanObsoleteElements);
    connect(removeFiles, &StylizedButton::clicked, files, &VirtualTreeView::removeElements);
    connect(newFileFolder, &StylizedButton::clicked, files, &VirtualTreeView::createNewFolder);
    connect(reloadFile, &StylizedButton::clicked, files, &ResourcesFilesTreeView::refreshFile);
    // OK goes through doAccept and not straight to accept, since the keys must be stored before
    // the dialog closes.
    connect(m_form->buttonBox, &QDialogButtonBox::accepted, this,
            &ResourcesManagerDialog::doAccept);
    connect(files, &VirtualTreeView::sig_keyDoubleClic, this,
            &ResourcesManagerDialog::acceptDoubleClic);
    connect(images, &VirtualTreeView::sig_keyDoubleClic, this,
            &ResourcesManagerDialog::acceptDoubleClic);
    connect(thumbnails, &PreviewImagesWidget::sig_keyDoubleClic, this,
            &ResourcesManagerDialog::acceptDoubleClic);
    // The thumbnails delete nothing themselves: the tree removes its own selected rows, which
    // follow the selection of the thumbnails.
    connect(thumbnails, &PreviewImagesWidget::sig_keyDelete, images,
            &VirtualTreeView::removeElements);
    connect(images, &QTreeWidget::itemSelectionChanged, this,
            &ResourcesManagerDialog::updateAcceptButton);
    connect(files, &QTreeWidget::itemSelectionChanged, this,
            &ResourcesManagerDialog::updateAcceptButton);
    // The state of OK depends on the visible tab as well as on the selections, because only the
    // keys of that tab would be returned.
    connect(m_form->tabWidget, &QTabWidget::currentChanged, this,
            &ResourcesManagerDialog::updateAcceptButton);

    // The images tree has already filled itself in its constructor during setupUi; the files tree
    // waits for this call.
    files->loadFiles();
    // The thumbnails show the top level of the images until the user picks a folder.
    images->onItemSelectionChanged(true);
}

// The members, m_form among them, are destroyed before the base class deletes the child widgets. A
// signal arriving in between would run updateAcceptButton on a form that is gone, so the
// connections are cut here, while m_form is still valid.
ResourcesManagerDialog::~ResourcesManagerDialog()
{
    // The trees' selections change while their widgets go, after the form.
    for (QObject *sender : std::initializer_list<QObject *>{
             m_form->treeWidget_images, m_form->treeWidget_files, m_form->tabWidget})
        disconnect(sender, nullptr, this, nullptr);
}

StylizedButton *ResourcesManagerDialog::addGroupButton(StylizedGroupButton *group,
                                                       const QString &icon, const QString &toolTip)
{
    auto *button = new StylizedButton(group);
    button->setEngravedIcon(QPixmap(icon));
    button->setToolTip(toolTip);
    group->addButton(button);
    return button;
}

ResourcesImagesTreeView *ResourcesManagerDialog::imagesTree() const
{
    return m_form->treeWidget_images;
}

ResourcesFilesTreeView *ResourcesManagerDialog::filesTree() const
{
    return m_form->treeWidget_files;
}

PreviewImagesWidget *ResourcesManagerDialog::preview() const
{
    return m_form->preview_images;
}

QTabWidget *ResourcesManagerDialog::tabWidget() const
{
    return m_form->tabWidget;
}

QDialogButtonBox *ResourcesManagerDialog::buttonBox() const
{
    return m_form->buttonBox;
}

// Management mode keeps both tabs and returns no keys, so the result of exec is ignored. The title
// is cleared first so that applyDefaultTitle fills it in.
void ResourcesManagerDialog::openManager(QWidget *parent, const QString &tabName)
{
    auto *dialog = new ResourcesManagerDialog(parent);
    dialog->setWindowTitle(QString());
    dialog->setMode(ManagementMode);
    dialog->setSelectionMode(QAbstractItemView::ExtendedSelection);
    dialog->setPageSaved(currentPageSaved());
    dialog->applyDefaultTitle();
    dialog->selectTab(tabName);
    dialog->exec();
    delete dialog;
}

// The mode must be set before selectKey, which uses it to pick the tree. prepare runs before exec,
// so its options are in place when the user first sees the dialog. A cancelled dialog gives an
// empty list, whatever was selected in it.
QStringList ResourcesManagerDialog::runChooser(
    QWidget *parent, const QString &title, int mode, QAbstractItemView::SelectionMode selectionMode,
    const QString &currentKey, const std::function<void(ResourcesManagerDialog &)> &prepare)
{
    ResourcesManagerDialog dialog(parent);
    dialog.setWindowTitle(title);
    dialog.setMode(mode);
    dialog.setSelectionMode(selectionMode);
    dialog.setPageSaved(currentPageSaved());
    dialog.selectKey(currentKey);
    if (prepare)
        prepare(dialog);
    dialog.applyDefaultTitle();
    if (dialog.exec() != QDialog::Accepted)
        return QStringList();
    return dialog.selectedKeys();
}

QString ResourcesManagerDialog::chooseImage(QWidget *parent, const QString &title,
                                            const QString &currentKey, const QString &importFolder)
{
    // value(0) turns the empty list of a cancelled dialog into an empty string. Capturing by
    // reference is enough, as runChooser calls the lambda before it returns.
    return runChooser(parent, title, ImageChoiceMode, QAbstractItemView::SingleSelection,
                      currentKey,
                      [&](ResourcesManagerDialog &dialog) { dialog.setImportFolder(importFolder); })
        .value(0);
}

QStringList ResourcesManagerDialog::chooseImages(QWidget *parent, const QString &title,
                                                 const QString &currentKey)
{
    // The empty function makes runChooser skip the preparation step.
    return runChooser(parent, title, ImageChoiceMode, QAbstractItemView::ExtendedSelection,
                      currentKey, {});
}

QString ResourcesManagerDialog::chooseFile(QWidget *parent, const QString &title,
                                           const QString &currentKey,
                                           const QStringList &fileFilters)
{
    return runChooser(parent, title, FileChoiceMode, QAbstractItemView::SingleSelection, currentKey,
                      [&](ResourcesManagerDialog &dialog) { dialog.setFileFilters(fileFilters); })
        .value(0);
}

// When the main window's state cannot be found, the user is told and the page counts as not saved.
bool ResourcesManagerDialog::currentPageSaved()
{
    bool found = false;
    const bool saved = MainWindowState::isPageSaved(&found);
    if (found)
        return saved;
    StylizedMessageBox::information(nullptr, QString(),
                                    tr("error can't retriece save page property!"), QString(),
                                    QString(), QDialogButtonBox::Ok, QDialogButtonBox::NoButton);
    return false;
}

// Meant to be called once per dialog: a removed tab is not put back by a later call with another
// mode. removeTab does not delete the page, so the tree on it remains valid and the setters below
// can go on addressing both trees.
void ResourcesManagerDialog::setMode(int mode)
{
    m_mode = mode;
    if (mode == ImageChoiceMode)
        m_form->tabWidget->removeTab(m_form->tabWidget->indexOf(m_form->tab_files));
    else if (mode == FileChoiceMode)
        m_form->tabWidget->removeTab(m_form->tabWidget->indexOf(m_form->tab_images));
    const bool choosing = mode == ImageChoiceMode || mode == FileChoiceMode;
    // button() returns null for a button that the box lacks, so the form must keep its Ok button.
    m_form->buttonBox->button(QDialogButtonBox::Ok)->setVisible(choosing);
    // The user chooses among files: every folder shows what it holds.
    if (choosing) {
        m_form->treeWidget_images->expandAll();
        m_form->treeWidget_files->expandAll();
    }
    updateAcceptButton();
}

void ResourcesManagerDialog::setSelectionMode(QAbstractItemView::SelectionMode selectionMode)
{
    // This replaces the extended selection that the images tree chose at construction. The
    // thumbnails get the same mode because they and the tree mirror each other's selection.
    m_form->treeWidget_images->setSelectionMode(selectionMode);
    m_form->treeWidget_files->setSelectionMode(selectionMode);
    m_form->preview_images->setSelectionMode(selectionMode);
}

void ResourcesManagerDialog::setPageSaved(bool saved)
{
    m_form->treeWidget_images->setPageSaved(saved);
    m_form->treeWidget_files->setPageSaved(saved);
}

void ResourcesManagerDialog::setImportFolder(const QString &folder)
{
    m_form->treeWidget_images->setImportFolder(folder);
    m_form->treeWidget_files->setImportFolder(folder);
}

void ResourcesManagerDialog::setFileFilters(const QStringList &filters)
{
    m_form->treeWidget_files->setFileFilters(filters);
}

// An empty key leaves the selection alone. In management mode no row is selected either, and the
// queued call then does nothing.
void ResourcesManagerDialog::selectKey(const QString &key)
{
    if (key.isEmpty())
        return;
    if (m_mode == ImageChoiceMode) {
        m_form->treeWidget_images->selectKeys({key});
        // The update is forced because the tree has no keyboard focus yet, and an unforced change
        // is passed on only by the side that has it.
        m_form->treeWidget_images->onItemSelectionChanged(true);
    } else if (m_mode == FileChoiceMode) {
        m_form->treeWidget_files->selectKeys({key});
    }
    // The thumbnails follow once the dialog is shown.
    QTimer::singleShot(0, this, &ResourcesManagerDialog::onCurrentSeletedKey);
}

void ResourcesManagerDialog::selectTab(const QString &tabName)
{
    // Any name other than "files" opens the first tab. Index 1 exists only while both tabs are
    // present, as they are in management mode.
    m_form->tabWidget->setCurrentIndex(tabName == QLatin1String("files") ? 1 : 0);
}

void ResourcesManagerDialog::applyDefaultTitle()
{
    // A title given by the caller is kept.
    if (windowTitle().isEmpty())
        setWindowTitle(tr("title"));
}

void ResourcesManagerDialog::onCurrentSeletedKey()
{
    if (m_mode == ImageChoiceMode)
        m_form->treeWidget_images->onItemSelectionChanged(true);
}

// In management mode there is nothing to choose, so a double click does not close the window.
void ResourcesManagerDialog::acceptDoubleClic()
{
    if (m_mode == ImageChoiceMode || m_mode == FileChoiceMode)
        doAccept();
}

// QDialog's accept and reject both end here, so the page is reloaded after a cancel or Escape too:
// pages may have been rewritten while the dialog was open, whichever way it closes.
void ResourcesManagerDialog::done(int result)
{
    reloadRewrittenPage();
    QDialog::done(result);
}

void ResourcesManagerDialog::reloadRewrittenPage()
{
    // The editor would write its own copy of the page back at the next save, naming the
    // deleted files again.
    WebProject *site = WebProject::currentProject();
    const QString open = site ? site->currentPageName() : QString();
    if (open.isEmpty())
        return;
    // Either tree may have rewritten pages, so both lists are joined. The editor is left alone
    // unless the open page is among them.
    QStringList rewritten = m_form->treeWidget_images->rewrittenPages();
    rewritten += m_form->treeWidget_files->rewrittenPages();
    if (!rewritten.contains(open))
        return;
    // Without a main window, or without an editor in it, there is no view to reload and the dialog
    // just closes.
    QWidget *window = MainWindowState::mainWindow(false);
    if (auto *view = window ? window->findChild<WysiwygTolvexView *>() : nullptr)
        view->reloadCurrentPage();
}

QStringList ResourcesManagerDialog::chosenKeys() const
{
    // The page widget is compared, not the tab index: once the images tab is removed, the files
    // tab moves from index 1 to 0.
    QWidget *current = m_form->tabWidget->currentWidget();
    if (current == m_form->tab_images)
        return m_form->treeWidget_images->selectedKeys();
    if (current == m_form->tab_files)
        return m_form->treeWidget_files->selectedKeys();
    return QStringList();
}

void ResourcesManagerDialog::updateAcceptButton()
{
    const bool choosing = m_mode == ImageChoiceMode || m_mode == FileChoiceMode;
    // In management mode the button stays enabled, though hidden. In image choice mode with no row
    // selected, choosing is true and the key list is empty, so it is disabled.
    m_form->buttonBox->button(QDialogButtonBox::Ok)
        ->setEnabled(!choosing || !chosenKeys().isEmpty());
}

void ResourcesManagerDialog::doAccept()
{
    // The keys are read now and not when the window closes, so a selection that changes during the
    // 150 ms delay does not alter the stored result.
    m_selectedKeys = chosenKeys();
    // A chooser closes on a choice only (a double click reaches here with none).
    if (m_selectedKeys.isEmpty() && (m_mode == ImageChoiceMode || m_mode == FileChoiceMode))
        return;
    // The user sees the choice for a moment before the window closes.
    QTimer::singleShot(150, this, &QDialog::accept);
}
