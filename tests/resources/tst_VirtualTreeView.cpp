/*
 * Tests the tree widget that shows a virtual directory: named folders and files whose keys point
 * to real files in one disk folder. An images tree shows the opened site's images as soon as it is
 * constructed, while the files tree is handed a directory built by the test. Editing a row's name,
 * adding a folder or removing an entry changes the nodes behind the rows, and the files on disk
 * stay as they are. The trees work on nodes they are given, so each test declares its directory
 * before the tree, which makes the tree go first when the test ends.
 */
#include "TestMain.h"
#include "core/util/FileSystemUtil.h"
#include "project/VirtualDirectory.h"
#include "project/WebProject.h"
#include "resources/ResourcesFilesTreeView.h"
#include "resources/ResourcesImagesTreeView.h"
#include "resources/VirtualTreeViewItem.h"

#include "ResourceSite.h"

#include <QAction>
#include <QApplication>
#include <QCryptographicHash>
#include <QDomDocument>
#include <QLineEdit>
#include <QSignalSpy>
#include <QTest>

#include <ctime>

class tst_VirtualTreeView : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();
    void fixtureRows();
    void missingAndForeignFiles();
    void sorting();
    void keys_data();
    void keys();
    void doubleClick();
    void selectKeys();
    void setCurrentKey();
    void actions();
    void selectionAnnouncements();
    void rename_data();
    void rename();
    void renameFallbacks();
    void renameWithoutSite();
    void newFolders();
    void prune();
    void savedTreeChangesOnlyNamesAndFolders();
    void largeTree();

private:
    static QStringList columnTexts(QTreeWidget &tree, int column);
    static QMap<QString, QByteArray> imageHashes(const QString &folder);

    std::unique_ptr<ResourceSite> m_site;
};

void tst_VirtualTreeView::init()
{
    m_site = std::make_unique<ResourceSite>();
    QVERIFY(m_site->isValid());
}

void tst_VirtualTreeView::cleanup()
{
    m_site.reset();
}

// Reads the top-level rows only, in the order shown; children of folders are not visited. Column 0
// holds the name, 1 the size, 2 the date and 3 the key.
QStringList tst_VirtualTreeView::columnTexts(QTreeWidget &tree, int column)
{
    QStringList texts;
    for (int i = 0; i < tree.topLevelItemCount(); ++i)
        texts.append(tree.topLevelItem(i)->text(column));
    return texts;
}

// Maps each file name to the SHA-1 of its content, so comparing two maps reveals added, removed,
// renamed and changed files at once. Subfolders are not entered, and names starting with "$" are
// left out, so such files may come and go without a difference.
QMap<QString, QByteArray> tst_VirtualTreeView::imageHashes(const QString &folder)
{
    QMap<QString, QByteArray> hashes;
    const QFileInfoList files = QDir(folder).entryInfoList(QDir::Files);
    for (const QFileInfo &info : files) {
        QFile file(info.filePath());
        if (info.fileName().startsWith(QLatin1Char('$')) || !file.open(QIODevice::ReadOnly))
            continue;
        hashes.insert(info.fileName(),
                      QCryptographicHash::hash(file.readAll(), QCryptographicHash::Sha1));
    }
    return hashes;
}

void tst_VirtualTreeView::fixtureRows()
{
    ResourcesImagesTreeView tree;
    QVERIFY(tree.isImagesTree());
    QVERIFY(!tree.isFilesTree());
    // Folders first; a "tlvx_" key is shown without it, the key column shows it whole.
    QCOMPARE(columnTexts(tree, 0),
             QStringList({"Holidays", "Work", "logo.png", "photo.jpg", "small.png"}));
    // Folders have no key, so their key column is empty.
    QCOMPARE(columnTexts(tree, 3),
             QStringList({"", "", "tlvx_logo.png", "photo.jpg", "small.png"}));
    auto *holidays = static_cast<VirtualTreeViewItem *>(tree.topLevelItem(0));
    QCOMPARE(holidays->folderPath(), QStringLiteral("Holidays/"));
    QCOMPARE(holidays->childCount(), 2);
    QCOMPARE(holidays->child(0)->text(0), QStringLiteral("Beach"));
    QCOMPARE(holidays->child(1)->text(0), QStringLiteral("Panorama"));
    QCOMPARE(tree.findFolderItem("Holidays/"), holidays);
    QCOMPARE(tree.findItem("wide.png"), holidays->child(1));
    // Keys are matched with regard to case: "Wide.png" does not find "wide.png".
    QCOMPARE(tree.findItem("Wide.png"), nullptr);
    // A folder row gives no node here; callers must expect null for it.
    QCOMPARE(tree.nodeOfItem(holidays), nullptr);
    QCOMPARE(tree.nodeOfItem(holidays->child(1))->key(), QStringLiteral("wide.png"));
    auto *photo = static_cast<VirtualTreeViewItem *>(tree.topLevelItem(3));
    // The size comes from the file on disk, not from the node.
    QCOMPARE(photo->text(1),
             FileSystemUtil::sizeText(QFileInfo(m_site->imagesPath() + "photo.jpg").size()));
    QVERIFY(!photo->text(2).isEmpty());
    // The images tree gives every file row its icon, and no folder row.
    QVERIFY(!photo->icon(0).isNull());

    // A folder selected stands for every file below it.
    tree.setSelectionMode(QAbstractItemView::MultiSelection);
    holidays->setSelected(true);
    photo->setSelected(true);
    QCOMPARE(tree.selectedKeys(), QStringList({"beach.jpg", "wide.png", "photo.jpg"}));
    // NoUpdate moves the current row without touching the selection made above.
    tree.setCurrentItem(holidays->child(0), 0, QItemSelectionModel::NoUpdate);
    QCOMPARE(tree.currentFolderPath(), QStringLiteral("Holidays/"));
    // The out pointer tells whose children were returned. With a file inside Holidays current it
    // is that folder's row, with 2 items; with a top-level file current it is the tree itself,
    // with 5. Being a void pointer, it must be compared before it is cast.
    void *folder = nullptr;
    QCOMPARE(VirtualTreeView::currentFolderItems(&tree, &folder).size(), 2);
    QCOMPARE(folder, static_cast<void *>(holidays));
    tree.setCurrentItem(photo, 0, QItemSelectionModel::NoUpdate);
    QCOMPARE(tree.currentFolderPath(), QString());
    QCOMPARE(VirtualTreeView::currentFolderItems(&tree, &folder).size(), 5);
    QCOMPARE(folder, static_cast<void *>(&tree));
}

void tst_VirtualTreeView::missingAndForeignFiles()
{
    VirtualDirectory *images = m_site->project()->imagesVirtualDir();
    // The file goes before the tree is built, while its node stays. The row must still appear,
    // with size 0 and no date.
    QVERIFY(QFile::remove(m_site->imagesPath() + "small.png"));
    // A key that is no bare file name names no file of the folder, even one that exists.
    images->createNode(QStringLiteral("Foreign"), QStringLiteral("../images/photo.jpg"), false, 0);
    ResourcesImagesTreeView tree;
    for (const QString &key :
         {QStringLiteral("small.png"), QStringLiteral("../images/photo.jpg")}) {
        VirtualTreeViewItem *row = tree.findItem(key);
        QVERIFY(row);
        QCOMPARE(row->size(), qint64(0));
        QCOMPARE(row->text(1), FileSystemUtil::sizeText(0));
        QCOMPARE(row->text(2), QString());
    }
}

void tst_VirtualTreeView::sorting()
{
    // The sizes are 10, 2 and 1500 bytes, so that order by name, by size and by size text all
    // differ.
    QTemporaryDir dir;
    const QString folder = dir.path() + QLatin1Char('/');
    QVERIFY(FileSystemUtil::writeFile(folder + "alpha", QByteArray(10, 'a')));
    QVERIFY(FileSystemUtil::writeFile(folder + "Beta", QByteArray(2, 'b')));
    QVERIFY(FileSystemUtil::writeFile(folder + "c", QByteArray(1500, 'c')));
    VirtualDirectory root(QStringLiteral("vdir_test"), QStringLiteral("vdir_test"));
    // Inserted in reverse, so that the order checked below can only come from sorting.
    for (const QString &key : QStringList({"c", "Beta", "alpha"}))
        root.createNode(key, key, false, 0);
    root.createNode(QStringLiteral("b"), QString(), true, 0);

    ResourcesFilesTreeView tree;
    // Set before the rows are created, since the sizes are read from this folder.
    tree.setBasePath(folder);
    tree.setVirtualDirectory(&root);
    // Case is ignored among the files; by character code "Beta" would come before "alpha".
    QCOMPARE(columnTexts(tree, 0), QStringList({"b", "alpha", "Beta", "c"}));
    // Descending order is the full reverse, so the folder moves to the end instead of staying on
    // top.
    tree.sortItems(0, Qt::DescendingOrder);
    QCOMPARE(columnTexts(tree, 0), QStringList({"c", "Beta", "alpha", "b"}));
    // By bytes, not by the size text ("1.46 kB" < "10 B" < "2 B").
    tree.sortItems(1, Qt::AscendingOrder);
    QCOMPARE(columnTexts(tree, 0), QStringList({"b", "Beta", "alpha", "c"}));
    // Now the folder "b" sorts among the files by its name, between "alpha" and "Beta".
    tree.setFoldersFirst(false);
    tree.sortItems(0, Qt::AscendingOrder);
    QCOMPARE(columnTexts(tree, 0), QStringList({"alpha", "b", "Beta", "c"}));
}

void tst_VirtualTreeView::keys_data()
{
    QTest::addColumn<int>("key");
    QTest::addColumn<int>("deletes");
    QTest::addColumn<int>("returns");
    QTest::newRow("Delete") << int(Qt::Key_Delete) << 1 << 0;
    QTest::newRow("Backspace") << int(Qt::Key_Backspace) << 1 << 0;
    QTest::newRow("Return") << int(Qt::Key_Return) << 0 << 1;
    // The keypad's Enter is a different key from Return and triggers neither signal.
    QTest::newRow("Enter") << int(Qt::Key_Enter) << 0 << 0;
}

void tst_VirtualTreeView::keys()
{
    QFETCH(int, key);
    QFETCH(int, deletes);
    QFETCH(int, returns);
    ResourcesImagesTreeView tree;
    QSignalSpy deleted(&tree, &VirtualTreeView::sig_keyDelete);
    QSignalSpy returned(&tree, &VirtualTreeView::sig_keyReturn);
    // A click sends a press and a release, so a count of 1 also shows that only one of the two is
    // acted on.
    QTest::keyClick(&tree, Qt::Key(key));
    QCOMPARE(deleted.size(), deletes);
    QCOMPARE(returned.size(), returns);
}

void tst_VirtualTreeView::doubleClick()
{
    ResourcesImagesTreeView tree;
    QSignalSpy chosen(&tree, &VirtualTreeView::sig_keyDoubleClic);
    // The signal is emitted directly, so no mouse position or visible window is needed. Row 0 is
    // the folder Holidays, and a double click on a folder chooses nothing.
    emit tree.itemDoubleClicked(tree.topLevelItem(0), 0);
    QCOMPARE(chosen.size(), 0);
    emit tree.itemDoubleClicked(tree.findItem("photo.jpg"), 0);
    QCOMPARE(chosen.size(), 1);
}

void tst_VirtualTreeView::selectKeys()
{
    ResourcesImagesTreeView tree;
    QVERIFY(!tree.currentItem());
    tree.selectKeys({"beach.jpg", "photo.jpg"});
    // All the keys given are selected, and the last one becomes the current row.
    QCOMPARE(tree.currentItem(), tree.findItem("photo.jpg"));
    QCOMPARE(tree.selectedKeys().size(), 2);
    QVERIFY(tree.findItem("beach.jpg")->isSelected());

    // An unknown key still clears the old selection, but the current row stays where it was.
    tree.selectKeys({"absent.jpg"});
    QVERIFY(tree.selectedItems().isEmpty());
    QCOMPARE(tree.currentItem(), tree.findItem("photo.jpg"));
}

void tst_VirtualTreeView::setCurrentKey()
{
    // QSignalSpy stores signal arguments as variants, which needs this pointer type to be
    // registered.
    qRegisterMetaType<VirtualTreeViewItem *>();
    ResourcesImagesTreeView tree;
    QString output = QStringLiteral("untouched");
    // The tree keeps the address and writes the key through it when the current row is announced.
    tree.setSelectedKeyOutput(&output);
    QSignalSpy current(&tree, &VirtualTreeView::sig_current_changed);
    // With false the current row and the selection move, but no signal is sent.
    tree.setCurrentKey(QStringLiteral("wide.png"), false);
    QCOMPARE(tree.currentItem(), tree.findItem("wide.png"));
    QCOMPARE(current.size(), 0);
    QCOMPARE(tree.selectedKeys(), QStringList({"wide.png"}));
    tree.setCurrentKey(QStringLiteral("photo.jpg"), true);
    QCOMPARE(current.size(), 1);
    QCOMPARE(output, QStringLiteral("photo.jpg"));
    // An unknown key leaves no current row, unlike selectKeys, which keeps the old one.
    tree.setCurrentKey(QStringLiteral("absent"), true);
    QCOMPARE(tree.currentItem(), nullptr);
}

void tst_VirtualTreeView::actions()
{
    VirtualDirectory empty(QStringLiteral("vdir_empty"), QStringLiteral("vdir_empty"));
    ResourcesImagesTreeView tree;
    const QList<QAction *> actions = tree.findChildren<QAction *>();
    QCOMPARE(actions.size(), 3);
    // Evaluated again at each call, so it reports the state at that moment. The texts follow the
    // order in which findChildren returns the actions, and the comparisons below depend on that
    // order.
    const auto enabled = [&] {
        QStringList texts;
        for (QAction *action : actions)
            if (action->isEnabled())
                texts.append(action->text());
        return texts;
    };
    tree.setCurrentItem(tree.topLevelItem(0));
    QCOMPARE(enabled(), QStringList({"Delete", "Rename", "Create New Folder"}));
    tree.setCurrentItem(tree.findItem("photo.jpg"));
    // Rename is offered for a folder but not for a file.
    QCOMPARE(enabled(), QStringList({"Delete", "Create New Folder"}));
    tree.setRemovable(false);
    tree.setCurrentItem(tree.topLevelItem(0));
    QCOMPARE(enabled(), QStringList({"Rename", "Create New Folder"}));
    tree.setReadOnly(true);
    tree.setCurrentItem(tree.topLevelItem(0));
    QCOMPARE(enabled(), QStringList());
    // Only an editable tree takes drops.
    QVERIFY(!tree.viewport()->acceptDrops());
    tree.setReadOnly(false);
    QVERIFY(tree.viewport()->acceptDrops());
    // A directory without nodes disables all the actions, even though the tree is editable again.
    tree.setVirtualDirectory(&empty);
    QCOMPARE(tree.topLevelItemCount(), 0);
    QCOMPARE(enabled(), QStringList());
}

void tst_VirtualTreeView::selectionAnnouncements()
{
    ResourcesImagesTreeView tree;
    // The signal is overloaded, so the variant with the bool has to be picked explicitly.
    QSignalSpy announced(&tree, qOverload<bool>(&VirtualTreeView::virtualItemSelectionChanged));
    // Selecting a row from code is not announced; only the call to the slot is, and it passes its
    // argument on.
    tree.findItem("photo.jpg")->setSelected(true);
    QCOMPARE(announced.size(), 0);
    tree.onItemSelectionChanged(true);
    QCOMPARE(announced.size(), 1);
    QCOMPARE(announced.at(0).at(0).toBool(), true);
}

// With extensions kept, the key's extension wins: for photo.jpg, "holiday.png" and "holiday" both
// end as "holiday.jpg". A name that merely ends in the letters, like "myjpg", is left alone. With
// extensions hidden, only the key's own one is cut off, so "home.wpml" becomes "home" while
// "home.txt" stays. A slash turns into "_" because it separates folders in node paths.
void tst_VirtualTreeView::rename_data()
{
    QTest::addColumn<QString>("key");
    QTest::addColumn<bool>("keepExtensions");
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("expected");
    QTest::newRow("slash") << "photo.jpg" << true << "a/b"
                           << "a_b.jpg";
    QTest::newRow("other extension") << "photo.jpg" << true << "holiday.png"
                                     << "holiday.jpg";
    QTest::newRow("no extension") << "photo.jpg" << true << "holiday"
                                  << "holiday.jpg";
    QTest::newRow("ends with the letters") << "photo.jpg" << true << "myjpg"
                                           << "myjpg";
    QTest::newRow("key without dot") << "notes" << true << "Notes.txt"
                                     << "Notes.txt";
    QTest::newRow("extension hidden") << "home.wpml" << false << "home.wpml"
                                      << "home";
    QTest::newRow("other extension kept hidden") << "home.wpml" << false << "home.txt"
                                                 << "home.txt";
}

void tst_VirtualTreeView::rename()
{
    QFETCH(QString, key);
    QFETCH(bool, keepExtensions);
    QFETCH(QString, typed);
    QFETCH(QString, expected);
    VirtualDirectory root(QStringLiteral("vdir_test"), QStringLiteral("vdir_test"));
    // The path also creates the folder "Folder", so the renamed row is a child and not a top-level
    // row.
    VirtualDirectory *node = root.createNode(QStringLiteral("Folder/Start"), key, false, 0);
    ResourcesFilesTreeView tree;
    tree.setKeepExtensions(keepExtensions);
    tree.setVirtualDirectory(&root);
    VirtualTreeViewItem *row = tree.findItem(key);
    // Setting the text of column 0 has the same effect as a user's edit: the rules run and may
    // replace the text at once.
    row->setText(0, typed);
    QCOMPARE(row->text(0), expected);
    QCOMPARE(row->name(), expected);
    QCOMPARE(node->name(), expected);
    // The key ties the node to its file, so a new name must never change it.
    QCOMPARE(node->key(), key);
    // A new icon reruns the rules: the name stays.
    row->updateIcon();
    QCOMPARE(node->name(), expected);
}

void tst_VirtualTreeView::renameFallbacks()
{
    VirtualDirectory root(QStringLiteral("vdir_test"), QStringLiteral("vdir_test"));
    VirtualDirectory *file
        = root.createNode(QStringLiteral("Report"), QStringLiteral("r.pdf"), false, 0);
    VirtualDirectory *unnamed = root.createNode(QString(), QString(), true, 0);
    ResourcesFilesTreeView tree;
    tree.setVirtualDirectory(&root);
    VirtualTreeViewItem *fileRow = tree.findItem("r.pdf");
    // An empty name falls back to the node's old one, "Report", and then goes through the
    // extension rule, which adds ".pdf" from the key.
    fileRow->setText(0, QString());
    QCOMPARE(fileRow->text(0), QStringLiteral("Report.pdf"));
    QCOMPARE(file->name(), QStringLiteral("Report.pdf"));

    auto *folderRow = static_cast<VirtualTreeViewItem *>(tree.topLevelItem(0));
    QVERIFY(folderRow->isFolder());
    // A folder shown under a text while it has no name of its own.
    tree.blockSignals(true);
    // With the signals blocked the edit is not noticed, so the row shows a text that its node does
    // not know.
    folderRow->setText(0, QStringLiteral("shown"));
    tree.blockSignals(false);
    folderRow->setText(0, QString());
    QCOMPARE(folderRow->text(0), QStringLiteral("???"));
    QCOMPARE(unnamed->name(), QStringLiteral("???"));

    // Only the name is edited: another column gets its own text back.
    const QString date = fileRow->text(2);
    fileRow->setText(2, QStringLiteral("yesterday"));
    QCOMPARE(fileRow->text(2), date);
}

void tst_VirtualTreeView::renameWithoutSite()
{
    // With no site open an edit is neither corrected nor passed on: the row keeps "a/b" with its
    // slash, and the node keeps its old name.
    m_site->project()->close(WebProject::CloseWithoutSaving);
    QVERIFY(!m_site->project()->isOpened());
    VirtualDirectory root(QStringLiteral("vdir_test"), QStringLiteral("vdir_test"));
    VirtualDirectory *node
        = root.createNode(QStringLiteral("Photo"), QStringLiteral("photo.jpg"), false, 0);
    ResourcesFilesTreeView tree;
    tree.setVirtualDirectory(&root);
    tree.findItem("photo.jpg")->setText(0, QStringLiteral("a/b"));
    QCOMPARE(tree.findItem("photo.jpg")->text(0), QStringLiteral("a/b"));
    QCOMPARE(node->name(), QStringLiteral("Photo"));
}

void tst_VirtualTreeView::newFolders()
{
    ResourcesImagesTreeView tree;
    tree.setCurrentItem(nullptr);
    QSignalSpy announced(&tree, qOverload<bool>(&VirtualTreeView::virtualItemSelectionChanged));
    for (int i = 0; i < 3; ++i) {
        // A new folder becomes the current row, so without this reset the next one would be
        // created inside it.
        tree.setCurrentItem(nullptr);
        tree.createNewFolder();
    }
    QCOMPARE(announced.size(), 3);
    QStringList top;
    // Walks the nodes rather than the rows, to show that the folders reached the site's directory.
    for (VirtualDirectory *node = m_site->project()->imagesVirtualDir()->firstChild(); node;
         node = node->nextSibling())
        if (node->isFolder())
            top.append(node->name());
    QCOMPARE(top, QStringList(
                      {"Holidays", "Work", "New Folder (0)", "New Folder (1)", "New Folder (2)"}));
    QCOMPARE(tree.currentItem()->text(0), QStringLiteral("New Folder (2)"));

    // With a file of a sub-folder current, the folder goes into that sub-folder.
    tree.setCurrentItem(tree.findItem("beach.jpg"));
    // The number is not counted per folder: Holidays has no new folder yet, but its first one is
    // number 3.
    tree.createNewFolder();
    QCOMPARE(tree.currentFolderPath(), QStringLiteral("Holidays/New Folder (3)/"));
    QVERIFY(tree.findFolderItem("Holidays/New Folder (3)/"));
}

void tst_VirtualTreeView::prune()
{
    ResourcesImagesTreeView tree;
    VirtualDirectory *root = m_site->project()->imagesVirtualDir();
    tree.setCurrentItem(nullptr);
    tree.createNewFolder();
    tree.setCurrentItem(nullptr);
    tree.createNewFolder();
    // Work and the two new folders are empty and sort side by side.
    tree.removeEmptyFolders(tree.invisibleRootItem());
    QCOMPARE(columnTexts(tree, 0), QStringList({"Holidays", "logo.png", "photo.jpg", "small.png"}));
    // The nodes must be gone as well as the rows. Only Holidays, which has files, remains.
    int folders = 0;
    for (VirtualDirectory *node = root->firstChild(); node; node = node->nextSibling())
        folders += node->isFolder();
    QCOMPARE(folders, 1);

    QVERIFY(!tree.removeNode(QStringLiteral("absent.jpg")));
    QVERIFY(root->findNode(QStringLiteral("photo.jpg")));
    // Removing an entry takes its node out of the directory, and the file itself stays on disk.
    QVERIFY(tree.removeNode(QStringLiteral("photo.jpg")));
    QVERIFY(!root->findNode(QStringLiteral("photo.jpg")));
    QVERIFY(QFileInfo::exists(m_site->imagesPath() + "photo.jpg"));
}

void tst_VirtualTreeView::savedTreeChangesOnlyNamesAndFolders()
{
    const QMap<QString, QByteArray> before = imageHashes(m_site->imagesPath());
    {
        // The tree is destroyed before the site is saved, so whatever is saved must already be in
        // the nodes.
        ResourcesImagesTreeView tree;
        tree.findItem("photo.jpg")->setText(0, QStringLiteral("Sunset"));
        tree.findFolderItem("Holidays/")->setText(0, QStringLiteral("Summer 2026"));
        // wide.png lies in the folder just renamed, so the new folder is created inside "Summer
        // 2026".
        tree.setCurrentItem(tree.findItem("wide.png"));
        tree.createNewFolder();
    }
    QVERIFY(m_site->project()->save());
    QCOMPARE(imageHashes(m_site->imagesPath()), before);

    VirtualDirectory reread(QStringLiteral("vdir_my_images"), QStringLiteral("vdir_my_images"));
    // Loaded into a separate directory object, so the checks see what was saved and not the nodes
    // still in memory.
    reread.load(WebProject::imagesTreeKey, m_site->imagesPath(), QStringLiteral("*"), QDir::Files);
    QCOMPARE(reread.fileKeys().size(), 5);
    QCOMPARE(reread.findNode("photo.jpg")->name(), QStringLiteral("Sunset.jpg"));
    QCOMPARE(reread.findNode("wide.png")->parent()->name(), QStringLiteral("Summer 2026"));
    // This name was never edited, so no extension has been added to it.
    QCOMPARE(reread.findNode("beach.jpg")->name(), QStringLiteral("Beach"));
    ResourcesImagesTreeView tree;
    tree.setVirtualDirectory(&reread);
    QVERIFY(tree.findFolderItem("Summer 2026/New Folder (0)/"));
}

void tst_VirtualTreeView::largeTree()
{
    VirtualDirectory root(QStringLiteral("vdir_big"), QStringLiteral("vdir_big"));
    // 50 folders with 100 files each make 5,000 file nodes, and the folder nodes bring the total
    // to 5,050. The folder number is part of the key, which keeps the keys unique.
    for (int folder = 0; folder < 50; ++folder)
        for (int file = 0; file < 100; ++file)
            root.createNode(QStringLiteral("folder %1/file %2").arg(folder).arg(file),
                            QStringLiteral("f%1_%2.jpg").arg(folder).arg(file), false, 0);
    ResourcesImagesTreeView tree;
    // The processor time of this thread, not the clock: a busy machine must not fail the test.
    const auto threadMs = [] {
        // Whole seconds and nanoseconds are both brought to milliseconds: 1 s and 250,000,000 ns
        // give 1250.
        timespec now{};
        clock_gettime(CLOCK_THREAD_CPUTIME_ID, &now);
        return qint64(now.tv_sec) * 1000 + now.tv_nsec / 1000000;
    };
    // The tree already exists at this point, so only the filling with the large directory is
    // measured.
    const qint64 start = threadMs();
    tree.setVirtualDirectory(&root);
    const qint64 elapsed = threadMs() - start;
    qInfo("5,050 nodes shown in %lld ms of processor time", elapsed);
    QCOMPARE(tree.topLevelItemCount(), 50);
    QVERIFY(elapsed < 1000);
}

VELLORIA_TEST_MAIN(tst_VirtualTreeView)
#include "tst_VirtualTreeView.moc"
