/*
 * Runs the remove and clean commands of the images and files trees on a site whose pages use some
 * of its resources. The commands block in modal dialogs, so each is passed to run(), which answers
 * the dialogs and returns their texts in order. One list comparison thus checks the wording, the
 * order and the number of dialogs. What is left is then read from the disk, the virtual tree or
 * the page files. The commands really delete files and rewrite pages, so init() makes a new site
 * for each test and data row.
 */
#include "TestMain.h"
#include "project/ProjectContext.h"
#include "project/VirtualDirectory.h"
#include "project/WebProject.h"
#include "resources/ResourcesFilesTreeView.h"
#include "resources/ResourcesImagesTreeView.h"
#include "resources/ResourcesReferenceViewerDialog.h"
#include "resources/VirtualTreeViewItem.h"
#include "widgets/StylizedMessageBox.h"

#include "ModalAnswerer.h"
#include "ResourceSite.h"
#include "ResourceTestClasses.h"
#include "TestFiles.h"

#include <QDialogButtonBox>
#include <QDir>
#include <QPushButton>
#include <QTest>

// The expected counts rest on the fixture site: its pages use A.jpg, B.jpg, C.jpg and E.pdf, while
// F.jpg and G.pdf are used nowhere.
class tst_VirtualTreeViewRemoval : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();
    void removalTexts_data();
    void removalTexts();
    void singleUsedImage_data();
    void singleUsedImage();
    void usedFileKept();
    void cleaning();
    void cleaningRemovesEmptyFolders();
    void unreadablePageStopsEverything_data();
    void unreadablePageStopsEverything();
    void foreignKeyNotDeleted();
    void unsavedPageNamed();

private:
    // Answers the boxes of the run with the button given, the viewer with Yes or No; the texts
    // shown, the viewer as "viewer".
    QStringList run(const std::function<void()> &action, QDialogButtonBox::StandardButton answer,
                    bool viewerYes = true);
    // Moves the file nodes of the keys into a new top-level folder.
    static void moveIntoFolder(VirtualDirectory *root, const QString &folder,
                               const QStringList &keys);
    static void select(VirtualTreeView &tree, const QList<QTreeWidgetItem *> &rows);
    QStringList files(const QString &folder) const;
    QByteArray page(const QString &name) const;

    std::unique_ptr<ResourceSite> m_site;
};

void tst_VirtualTreeViewRemoval::initTestCase()
{
    // Done once, ahead of the first init() and so before any site is opened.
    registerResourceTestClasses();
}

void tst_VirtualTreeViewRemoval::init()
{
    m_site = std::make_unique<ResourceSite>(QStringLiteral("site_usage/site"));
    QVERIFY(m_site->isValid());
}

void tst_VirtualTreeViewRemoval::cleanup()
{
    m_site.reset();
}

// The lambda writes into a local list by reference, so the action must have finished with its
// dialogs when it returns. Only the two dialog types below are answered and recorded.
QStringList tst_VirtualTreeViewRemoval::run(const std::function<void()> &action,
                                            QDialogButtonBox::StandardButton answer, bool viewerYes)
{
    QStringList texts;
    ModalAnswerer answerer([&](QWidget *modal) {
        if (auto *box = qobject_cast<StylizedMessageBox *>(modal)) {
            texts.append(box->text());
            // A box without the wanted button is closed with OK. This lets one run answer a
            // question with Yes and then close the plain result box that follows it.
            QPushButton *button = box->buttonBox()->button(answer);
            if (!button)
                button = box->buttonBox()->button(QDialogButtonBox::Ok);
            button->click();
        } else if (auto *viewer = qobject_cast<ResourcesReferenceViewerDialog *>(modal)) {
            texts.append(QStringLiteral("viewer"));
            viewerYes ? viewer->accept() : viewer->reject();
        }
    });
    action();
    return texts;
}

// The move is a removal followed by a new node with the same key and checksum. Without keys only
// the empty folder is made. Call it before the tree is built, so that the rows show the new
// places.
void tst_VirtualTreeViewRemoval::moveIntoFolder(VirtualDirectory *root, const QString &folder,
                                                const QStringList &keys)
{
    if (keys.isEmpty())
        root->createNode(folder, QString(), true, 0);
    for (const QString &key : keys) {
        VirtualDirectory *node = root->findNode(key);
        // Read before the removal, as the node is not touched after it.
        const ushort checksum = node->crc();
        QVERIFY(node->parent()->removeChild(node));
        // For Box and F.jpg the path is "Box/F.jpg", which names both the folder and the node in
        // it.
        root->createNode(folder + '/' + key, key, false, checksum);
    }
}

// The list must not be empty and must hold no null, since the last row becomes the current one.
// Multi-selection lets all the rows stay selected together, and NoUpdate keeps setCurrentItem()
// from changing that selection.
void tst_VirtualTreeViewRemoval::select(VirtualTreeView &tree, const QList<QTreeWidgetItem *> &rows)
{
    tree.setSelectionMode(QAbstractItemView::MultiSelection);
    tree.clearSelection();
    for (QTreeWidgetItem *row : rows)
        row->setSelected(true);
    tree.setCurrentItem(rows.last(), 0, QItemSelectionModel::NoUpdate);
}

QStringList tst_VirtualTreeViewRemoval::files(const QString &folder) const
{
    // Sorted by name and without subfolders, so the result can be compared with a literal list.
    return QDir(folder).entryList(QDir::Files, QDir::Name);
}

// Reads the bytes on disk and not the page held by the project. A page that cannot be opened gives
// an empty array, just as an empty page would.
QByteArray tst_VirtualTreeViewRemoval::page(const QString &name) const
{
    QFile file(m_site->project()->projectContext().webPagesPath() + name);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// An entry of "selected" that ends in a slash is a folder, any other is a key. "folder" is made
// before the tree is built, and "left" lists the files that must remain on disk.
void tst_VirtualTreeViewRemoval::removalTexts_data()
{
    QTest::addColumn<bool>("imagesTree");
    QTest::addColumn<QStringList>("selected");
    QTest::addColumn<QString>("folder");
    QTest::addColumn<bool>("pageSaved");
    QTest::addColumn<QStringList>("texts");
    QTest::addColumn<QStringList>("left");
    const QString confirm = "confirm delete this element(s)?:<br>";
    const QStringList images{"A.jpg", "B.jpg", "C.jpg", "F.jpg"};
    // Four rows are selected and only F.jpg is unused, hence 1/4 removed and 3 kept. With several
    // rows the question also gives their number.
    QTest::newRow("four images, three used")
        << true << images << "" << true
        << QStringList({confirm + "<b>4 image(s)</b>",
                        "1/4 element was removed<br />3 elements no removed because used in site"})
        << QStringList({"A.jpg", "B.jpg", "C.jpg"});
    // For a single row the question ends after the line break and gives no number.
    QTest::newRow("one unused file")
        << false << QStringList({"G.pdf"}) << "" << true
        << QStringList({confirm, "1/1 element was removed"}) << QStringList({"E.pdf"});
    QTest::newRow("empty folder alone")
        << true << QStringList({"Empty/"}) << "Empty" << true
        << QStringList({confirm, "1/1 element was removed"}) << images;
    // F.jpg is chosen twice, by its own row and through the folder that holds it. It must be gone
    // from the disk afterwards, and the folder with it.
    QTest::newRow("file with its folder")
        << true << QStringList({"Box/", "F.jpg"}) << "Box" << true
        << QStringList({confirm + "<b>1 image(s)</b><br><b>1 folder(s)</b>",
                        "2/3 elements was removed<br />1 element no removed because used in site"})
        << QStringList({"A.jpg", "B.jpg", "C.jpg"});
    // The command stops at one message before asking anything, and even the unused image stays.
    QTest::newRow("page not saved")
        << true << QStringList({"F.jpg"}) << "" << false
        << QStringList({"page have to be saved to perform this operation"}) << images;
}

void tst_VirtualTreeViewRemoval::removalTexts()
{
    QFETCH(bool, imagesTree);
    QFETCH(QStringList, selected);
    QFETCH(QString, folder);
    QFETCH(bool, pageSaved);
    QFETCH(QStringList, texts);
    QFETCH(QStringList, left);
    WebProject *project = m_site->project();
    VirtualDirectory *root = imagesTree ? project->imagesVirtualDir() : project->filesVirtualDir();
    // The nodes are arranged before either tree is created. Box is the one folder that gets a
    // file, any other name gives an empty folder.
    if (folder == "Box")
        moveIntoFolder(root, folder, {"F.jpg"});
    else if (!folder.isEmpty())
        moveIntoFolder(root, folder, {});
    std::unique_ptr<VirtualTreeView> tree;
    if (imagesTree) {
        tree = std::make_unique<ResourcesImagesTreeView>();
    } else {
        // This local name hides the files() helper, but only inside this block. The files tree
        // needs loadFiles() before its rows can be found, while the images tree is used as
        // constructed.
        auto files = std::make_unique<ResourcesFilesTreeView>();
        files->loadFiles();
        files->setReadOnly(false);
        tree = std::move(files);
    }
    tree->setPageSaved(pageSaved);
    QList<QTreeWidgetItem *> rows;
    for (const QString &entry : selected)
        rows.append(entry.endsWith('/') ? tree->findFolderItem(entry) : tree->findItem(entry));
    select(*tree, rows);
    QCOMPARE(run([&] { tree->removeElements(); }, QDialogButtonBox::Ok), texts);
    QCOMPARE(files(imagesTree ? m_site->imagesPath() : m_site->filesPath()), left);
    // The virtual tree must lose the same number of files as the disk.
    QCOMPARE(root->fileKeys().size(), left.size());
    if (!folder.isEmpty() && pageSaved)
        QVERIFY(!tree->findFolderItem(folder + "/"));
}

void tst_VirtualTreeViewRemoval::singleUsedImage_data()
{
    QTest::addColumn<bool>("yes");
    QTest::newRow("Yes") << true;
    QTest::newRow("No") << false;
}

// One used image selected alone brings up the reference viewer in place of the question. Yes
// removes the image and its mention in the page, No leaves the file and the page as they were.
void tst_VirtualTreeViewRemoval::singleUsedImage()
{
    QFETCH(bool, yes);
    ResourcesImagesTreeView tree;
    tree.setPageSaved(true);
    select(tree, {tree.findItem("A.jpg")});
    // Kept from before the removal, for comparison in both branches.
    const QByteArray before = page("a.wpml");
    const QStringList texts = run([&] { tree.removeElements(); }, QDialogButtonBox::Ok, yes);
    if (!yes) {
        QCOMPARE(texts, QStringList({"viewer"}));
        QVERIFY(QFile::exists(m_site->imagesPath() + "A.jpg"));
        QCOMPARE(page("a.wpml"), before);
        QCOMPARE(tree.rewrittenPages(), QStringList());
        return;
    }
    // No second confirmation, and the page on disk no longer names the image.
    QCOMPARE(texts, QStringList({"viewer", "1/1 element was removed"}));
    QVERIFY(!QFile::exists(m_site->imagesPath() + "A.jpg"));
    // Shows that the page named the image at first. Without this the count of 0 below would also
    // hold for a page that never named it or could not be read.
    QVERIFY(before.contains("A.jpg"));
    QCOMPARE(page("a.wpml").count("A.jpg"), 0);
    // An editor showing the page reads it again when the manager closes.
    QCOMPARE(tree.rewrittenPages(), QStringList({"a.wpml"}));
}

void tst_VirtualTreeViewRemoval::usedFileKept()
{
    // The file is held by a component as a reference, not as a link.
    ResourcesFilesTreeView tree;
    tree.loadFiles();
    tree.setReadOnly(false);
    tree.setPageSaved(true);
    // With two rows selected the viewer does not open, although E.pdf is in use: the used file is
    // just kept and counted, giving 1/2.
    select(tree, {tree.findItem("E.pdf"), tree.findItem("G.pdf")});
    QCOMPARE(run([&] { tree.removeElements(); }, QDialogButtonBox::Ok),
             QStringList({"confirm delete this element(s)?:<br><b>2 file(s)</b>",
                          "1/2 element was removed<br />1 element no removed because used in "
                          "site"}));
    QCOMPARE(files(m_site->filesPath()), QStringList({"E.pdf"}));
}

// The steps build on each other. No leaves all four images, Yes removes F.jpg, and a third run
// then finds nothing and asks nothing.
void tst_VirtualTreeViewRemoval::cleaning()
{
    ResourcesImagesTreeView images;
    images.setPageSaved(true);
    QCOMPARE(run([&] { images.cleanObsoleteElements(); }, QDialogButtonBox::No),
             QStringList({"found 1 obsolete elements, confirm delete this ?"}));
    QCOMPARE(files(m_site->imagesPath()).size(), 4);
    QCOMPARE(run([&] { images.cleanObsoleteElements(); }, QDialogButtonBox::Yes),
             QStringList({"found 1 obsolete elements, confirm delete this ?",
                          "1 obsolete elements was removed"}));
    QCOMPARE(run([&] { images.cleanObsoleteElements(); }, QDialogButtonBox::Yes),
             QStringList({"no obsolete elements"}));

    ResourcesFilesTreeView fileTree;
    fileTree.loadFiles();
    fileTree.setPageSaved(true);
    QCOMPARE(run([&] { fileTree.cleanObsoleteElements(); }, QDialogButtonBox::Yes),
             QStringList({"found 1 obsolete elements, confirm delete this ?",
                          "1 obsolete elements was removed"}));
    // Cleaning the files tree must not touch the images, so both folders are listed.
    QCOMPARE(files(m_site->imagesPath()), QStringList({"A.jpg", "B.jpg", "C.jpg"}));
    QCOMPARE(files(m_site->filesPath()), QStringList({"E.pdf"}));

    // Nothing is obsolete any more, yet the message is the one about saving, so that condition is
    // tested before the search.
    fileTree.setPageSaved(false);
    QCOMPARE(run([&] { fileTree.cleanObsoleteElements(); }, QDialogButtonBox::Yes),
             QStringList({"page have to be saved to perform this operation"}));
}

// Empty1 loses its only file in the cleaning and Empty2 never had one, so both go. Kept holds the
// used A.jpg and stays.
void tst_VirtualTreeViewRemoval::cleaningRemovesEmptyFolders()
{
    VirtualDirectory *root = m_site->project()->imagesVirtualDir();
    moveIntoFolder(root, "Empty1", {"F.jpg"});
    moveIntoFolder(root, "Empty2", {});
    moveIntoFolder(root, "Kept", {"A.jpg"});
    ResourcesImagesTreeView images;
    images.setPageSaved(true);
    run([&] { images.cleanObsoleteElements(); }, QDialogButtonBox::Yes);
    QVERIFY(!images.findFolderItem("Empty1/"));
    QVERIFY(!images.findFolderItem("Empty2/"));
    QVERIFY(images.findFolderItem("Kept/"));
    // The three rows left at the top are Kept, B.jpg and C.jpg.
    QCOMPARE(images.topLevelItemCount(), 3);
}

void tst_VirtualTreeViewRemoval::unreadablePageStopsEverything_data()
{
    QTest::addColumn<bool>("cleaning");
    QTest::newRow("cleaning") << true;
    QTest::newRow("removal") << false;
}

void tst_VirtualTreeViewRemoval::unreadablePageStopsEverything()
{
    QFETCH(bool, cleaning);
    QFile broken(m_site->project()->projectContext().webPagesPath() + "broken.wpml");
    QVERIFY(broken.open(QIODevice::WriteOnly));
    // The text breaks off inside a tag, so no XML parser can read it to the end.
    broken.write("<?xml version=\"1.0\" encoding=\"UTF-8\" ?>\n<web_page>\n  <compo");
    broken.close();
    ResourcesImagesTreeView images;
    images.setPageSaved(true);
    // F.jpg is unused and would normally be removed. A page that cannot be read might name it, so
    // both commands must stop with a single message.
    select(images, {images.findItem("F.jpg")});
    const QStringList texts
        = run([&] { cleaning ? images.cleanObsoleteElements() : images.removeElements(); },
              QDialogButtonBox::Yes);
    QCOMPARE(texts, QStringList({"page broken.wpml can't be read, nothing was removed"}));
    QCOMPARE(files(m_site->imagesPath()).size(), 4);
}

void tst_VirtualTreeViewRemoval::foreignKeyNotDeleted()
{
    // A stored tree may name a file outside the library folder.
    QTemporaryDir outside;
    QFile target(outside.filePath("victim.txt"));
    QVERIFY(target.open(QIODevice::WriteOnly));
    target.close();
    // The key is the path from the library folder to the outside file, so joining it to that
    // folder leads out of the library again.
    const QString key = QDir(m_site->imagesPath()).relativeFilePath(target.fileName());
    m_site->project()->imagesVirtualDir()->createNode(QStringLiteral("x"), key, false, 0);
    ResourcesImagesTreeView images;
    // Two keys go in and one deletion is reported. F.jpg comes second, so the refused key must not
    // stop the ones after it.
    QCOMPARE(images.deleteElements({key, "F.jpg"}), 1);
    QVERIFY(QFile::exists(target.fileName()));
    QVERIFY(!QFile::exists(m_site->imagesPath() + "F.jpg"));
}

void tst_VirtualTreeViewRemoval::unsavedPageNamed()
{
    // A page file that a link puts outside the site is never written through the link, not even
    // a page read before the link was made (opening a site reads no page: this one was shown):
    // such a link is no page of the site, so no page shows the picture.
    QVERIFY(m_site->project()->page("a.wpml"));
    QTemporaryDir outside;
    const QString pagePath = m_site->project()->projectContext().webPagesPath() + "a.wpml";
    QVERIFY(QFile::rename(pagePath, outside.filePath("a.wpml")));
    QVERIFY(QFile::link(outside.filePath("a.wpml"), pagePath));
    // Taken after the page was moved, to show at the end that the removal changed no byte of it.
    const QByteArray outsidePage = TestFiles::readFile(outside.filePath("a.wpml"));
    ResourcesImagesTreeView tree;
    tree.setPageSaved(true);
    select(tree, {tree.findItem("A.jpg")});
    // In singleUsedImage() the same image brings up the viewer. Here the plain question appears,
    // so the image counts as unused.
    QCOMPARE(run([&] { tree.removeElements(); }, QDialogButtonBox::Ok),
             QStringList({"confirm delete this element(s)?:<br>", "1/1 element was removed"}));
    QCOMPARE(TestFiles::readFile(outside.filePath("a.wpml")), outsidePage);
}

VELLORIA_TEST_MAIN(tst_VirtualTreeViewRemoval)
#include "tst_VirtualTreeViewRemoval.moc"
