/*
 * Checks a project's list of files and its virtual folder trees against real folders on disk.
 * Before each test, Qt Test calls init(), which copies two fixture folders into a new temporary
 * site and points a new project at it. Some tests load from those folders, others build trees in
 * memory or in further folders under m_dir. describeTree() turns a tree into a flat list of
 * strings, so that one comparison covers names, keys, nesting and order.
 */
#include "TestMain.h"
#include "core/util/FileSystemUtil.h"
#include "project/FilesInfo.h"
#include "project/ImageResourceReference.h"
#include "project/VirtualDirectory.h"
#include "project/VirtualDirectoryRecords.h"
#include "project/VirtualFileRecord.h"
#include "project/WebProject.h"

#include "TestEnvironment.h"

#include <QDomDocument>
#include <QFile>
#include <QRandomGenerator>
#include <QTemporaryDir>
#include <QTest>

// Qt Test runs the private slots as tests, apart from special names such as init(), so helpers
// must stay out of that section.
class tst_ResourceTrees : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void filesInfoLoad();
    void filesInfoEntries();
    void filesInfoSaveForm();
    void filesInfoSaveBeforeLoad();
    void treeLoad();
    void treeKeyInOtherCase();
    void treeSaveReload();
    void treeRecordForm();
    void treeEmptyRootAndFailedSave();
    void treeListsFolderInNameOrder();
    void treeSavedAfterEditsAsFreshTree();
    void createAndMakePath();
    void findAndRemove();
    void siblingsDestroyedOnce();

private:
    VirtualDirectory *loadImages(VirtualDirectory &root) const;
    static QString readFile(const QString &path);

    std::unique_ptr<QTemporaryDir> m_dir;
    std::unique_ptr<WebProject> m_project;
};

// A failed check here keeps Qt Test from running the test that follows. Replacing m_dir deletes
// the folder of the test before, so no test sees files that another one wrote.
void tst_ResourceTrees::init()
{
    m_dir = std::make_unique<QTemporaryDir>();
    QVERIFY(m_dir->isValid());
    // The trailing slash is needed, since paths below it are made by plain concatenation.
    const QString site = m_dir->path() + QStringLiteral("/site/");
    QVERIFY(FileSystemUtil::copyFolder(TestEnvironment::fixture("project/files"),
                                       site + "resources/tolvex_files"));
    QVERIFY(FileSystemUtil::copyFolder(TestEnvironment::fixture("project/images"),
                                       site + "resources/images"));
    m_project = std::make_unique<WebProject>();
    m_project->projectContext().setProjectPath(site);
}

// Gives an empty string for an unreadable file as well as for an empty one. The tests therefore
// check save() before they compare two results, or two missing files would count as equal.
QString tst_ResourceTrees::readFile(const QString &path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return QString();
    return QString::fromUtf8(file.readAll());
}

void tst_ResourceTrees::filesInfoLoad()
{
    FilesInfo info;
    QVERIFY(info.load(m_project.get()));
    QCOMPARE(info.entries().keys(), QStringList({"a.pdf", "b.zip"}));
    FilesInfoEntry entry;
    QVERIFY(info.find("a.pdf", &entry));
    // The later of two entries with the same key wins.
    QCOMPARE(entry.idModif(), QStringLiteral("id-a"));
    QCOMPARE(entry.fileSource(), QStringLiteral("/home/u/a.pdf"));
    QVERIFY(info.find("b.zip", &entry));
    QVERIFY(!entry.idModif().isEmpty());
    QVERIFY(entry.fileSource().isEmpty());

    // A listed file that is gone is dropped; the untouched out entry stays as it was.
    entry.setKey("kept");
    // Callers that reuse one entry for several lookups must test the result: after this miss the
    // entry still carries the data of b.zip under the key set above.
    QVERIFY(!info.find("c.doc", &entry));
    QCOMPARE(entry.key(), QStringLiteral("kept"));
}

// Covers where ids come from: setEntry() keeps a given id and makes one when it is empty, and
// load() fills in those the list lacks. The first half needs no load() beforehand.
void tst_ResourceTrees::filesInfoEntries()
{
    FilesInfo info;
    FilesInfoEntry entry;
    entry.setKey("x.txt");
    entry.setIdModif("given");
    info.setEntry(entry);
    FilesInfoEntry found;
    QVERIFY(info.find("x.txt", &found));
    QCOMPARE(found.idModif(), QStringLiteral("given"));

    // Storing the same key again replaces the entry. The old id is not carried over, so the empty
    // one leads to a new id.
    entry.setIdModif(QString());
    info.setEntry(entry);
    QVERIFY(info.find("x.txt", &found));
    QVERIFY(!found.idModif().isEmpty());
    QVERIFY(found.idModif() != QStringLiteral("given"));

    // A stored entry without id gets one at load; a "$" file gets no entry.
    const QString folder = m_project->projectContext().filesPath();
    QFile listFile(folder + FilesInfo::fileName);
    QVERIFY(listFile.open(QIODevice::WriteOnly | QIODevice::Truncate));
    listFile.write("<list_items><items><OBJECT><key val=\"a.pdf\"/></OBJECT></items></list_items>");
    // Closing flushes the text to disk, where load() reads it.
    listFile.close();
    QFile dollar(folder + "$work.tmp");
    QVERIFY(dollar.open(QIODevice::WriteOnly));
    dollar.close();
    QVERIFY(info.load(m_project.get()));
    // The list just written names a.pdf only, so b.zip was picked up from the folder. The entry
    // x.txt set earlier is gone, as load() starts afresh, and the list file itself gets no entry
    // although it lies in the same folder.
    QCOMPARE(info.entries().keys(), QStringList({"a.pdf", "b.zip"}));
    QVERIFY(!info.entries().value("a.pdf").idModif().isEmpty());
}

// Reads the saved file as plain XML, so that a change of its form shows up even if load() and
// save() still agree with each other.
void tst_ResourceTrees::filesInfoSaveForm()
{
    FilesInfo info;
    QVERIFY(info.load(m_project.get()));
    QVERIFY(info.save());
    QDomDocument document;
    QVERIFY(document.setContent(readFile(info.path())));
    QCOMPARE(document.documentElement().tagName(), QStringLiteral("list_items"));
    const QDomElement items = document.documentElement().firstChildElement();
    QCOMPARE(items.tagName(), QStringLiteral("items"));
    QStringList keys;
    for (QDomElement item = items.firstChildElement(); !item.isNull();
         item = item.nextSiblingElement()) {
        QCOMPARE(item.tagName(), QStringLiteral("OBJECT"));
        QVERIFY(!item.hasAttribute("type"));
        // Each value sits in the val attribute of a child element, not in its text.
        keys << item.firstChildElement("key").attribute("val");
    }
    QCOMPARE(keys, QStringList({"a.pdf", "b.zip"}));

    FilesInfo reloaded;
    QVERIFY(reloaded.load(m_project.get()));
    // The id must come back from the file; were it not stored, load() would have to make another
    // one.
    QCOMPARE(reloaded.entries().value("b.zip").idModif(), info.entries().value("b.zip").idModif());
}

void tst_ResourceTrees::filesInfoSaveBeforeLoad()
{
    FilesInfo info;
    // Without a load() there is no path to write to.
    QVERIFY(!info.save());
    // A missing list: false, empty entries, but the path is set so the first save creates it.
    QVERIFY(QFile::remove(m_project->projectContext().filesPath() + FilesInfo::fileName));
    QVERIFY(!info.load(m_project.get()));
    QVERIFY(info.entries().isEmpty());
    QVERIFY(info.save());
    // The failed load left the entries empty although both files were in the folder, so the save
    // wrote an empty list. Now that a list can be read, load() succeeds and adds a.pdf and b.zip
    // from the folder.
    QVERIFY(info.load(m_project.get()));
    QCOMPARE(info.entries().keys(), QStringList({"a.pdf", "b.zip"}));
}

// May be called again on the same tree, which then shows the folder as it is now. The caller keeps
// ownership; the result is just the address of root.
VirtualDirectory *tst_ResourceTrees::loadImages(VirtualDirectory &root) const
{
    root.load(WebProject::imagesTreeKey, m_project->projectContext().imagesPath(),
              QStringLiteral("*.jpg;*.png"), QDir::Files);
    return &root;
}

// Lists the nodes depth first, in sibling order. A folder gives a line ending in "/" even when it
// is empty, a file gives "name=key". The file a.jpg shown as Beach in the folder 2017 gives
// "2017/" and then "2017/Beach=a.jpg".
static QStringList describeTree(const VirtualDirectory *node)
{
    QStringList lines;
    for (const VirtualDirectory *child = node->firstChild(); child; child = child->nextSibling()) {
        if (child->isFolder()) {
            lines << child->name() + "/";
            // Each level puts its own name in front of the lines from below, so a path grows from
            // the inside out: "report=report.pdf" becomes "2017/report=report.pdf" and then
            // "Docs/2017/report=report.pdf".
            for (const QString &line : describeTree(child))
                lines << child->name() + "/" + line;
        } else {
            lines << child->name() + "=" + child->key();
        }
    }
    return lines;
}

void tst_ResourceTrees::treeLoad()
{
    VirtualDirectory root;
    loadImages(root);
    QCOMPARE(root.name(), WebProject::imagesTreeKey);
    QCOMPARE(describeTree(&root),
             QStringList({"2017/", "2017/Beach=a.jpg", "b.jpg=b.jpg", "c.jpg=c.jpg", "x/"}));
    // QCOMPARE needs the same type on both sides, hence the cast.
    QCOMPARE(root.findNode("a.jpg")->crc(), ushort(0x1a2b));
    QVERIFY(!root.findNode("d.jpg"));
    // The records file lies in the loaded folder itself, and its name is made of a fixed prefix,
    // the tree's key and ".xml".
    QCOMPARE(root.recordsPath(),
             m_project->projectContext().imagesPath() + "$virtual_dir_vdir_my_images.xml");
}

void tst_ResourceTrees::treeKeyInOtherCase()
{
    // The record keeps its stored key, which references use, and the key finds the file.
    VirtualDirectory root;
    loadImages(root);
    ImageResourceReference reference("a.jpg");
    QCOMPARE(reference.projectFilePath(m_project.get()),
             m_project->projectContext().imagesPath() + "A.jpg");
    QCOMPARE(ImageResourceReference("b.jpg").projectFilePath(m_project.get()),
             m_project->projectContext().imagesPath() + "b.jpg");
    // A key is a single file name. One that holds a path or a dot folder gives an empty path, just
    // as a missing file does.
    for (const char *key : {"../x.png", "sub/b.jpg", "..", ".", "..\\b.jpg", "missing.jpg"})
        QVERIFY2(ImageResourceReference(key).projectFilePath(m_project.get()).isEmpty(), key);
    QVERIFY(ImageResourceReference("b.jpg")
                .projectFilePath(static_cast<const WebProject *>(nullptr))
                .isEmpty());
    // A site from elsewhere may hold links to any file of the user's: none is a resource.
    const QString images = m_project->projectContext().imagesPath();
    QVERIFY(QFile::link(m_dir->path() + "/private.jpg", images + "linked.jpg"));
    // Makes the target of the link exist, so that the empty results below come from where the link
    // leads and not from a dangling link.
    QFile outside(m_dir->path() + "/private.jpg");
    QVERIFY(outside.open(QIODevice::WriteOnly));
    outside.close();
    // A link whose target stays within the images folder is still accepted.
    QVERIFY(QFile::link(images + "b.jpg", images + "inner.jpg"));
    QVERIFY(ImageResourceReference("linked.jpg").projectFilePath(m_project.get()).isEmpty());
    // The lookup that ignores case must apply the same rule to links as the exact one.
    QVERIFY(ImageResourceReference("LINKED.JPG").projectFilePath(m_project.get()).isEmpty());
    QCOMPARE(ImageResourceReference("inner.jpg").projectFilePath(m_project.get()),
             images + "inner.jpg");
    // Removes the links and not their targets, so b.jpg is still there when the tree is loaded
    // again.
    QVERIFY(QFile::remove(images + "linked.jpg"));
    QVERIFY(QFile::remove(images + "inner.jpg"));

    // Files that differ only in case are separate nodes; the exact spelling pairs first.
    QFile lower(m_project->projectContext().imagesPath() + "a.jpg");
    // Needs a file system that tells case apart; on another one this would open A.jpg and add no
    // second file.
    QVERIFY(lower.open(QIODevice::WriteOnly));
    lower.close();
    loadImages(root);
    // The record for a.jpg used to take A.jpg for want of an exact match. Now it pairs with the
    // new a.jpg, and A.jpg gets a node of its own at the root.
    QCOMPARE(describeTree(&root), QStringList({"A.jpg=A.jpg", "2017/", "2017/Beach=a.jpg",
                                               "b.jpg=b.jpg", "c.jpg=c.jpg", "x/"}));
    // Two files match the key ignoring case and neither exactly: no guess is made.
    QVERIFY(ImageResourceReference("A.JPG").projectFilePath(m_project.get()).isEmpty());
}

void tst_ResourceTrees::treeSaveReload()
{
    VirtualDirectory root;
    loadImages(root);
    QVERIFY(root.save());
    // Must be read before the second save, which writes to the same path.
    const QString first = readFile(root.recordsPath());
    VirtualDirectory reloaded;
    loadImages(reloaded);
    QCOMPARE(describeTree(&reloaded), describeTree(&root));
    QVERIFY(reloaded.save());
    QCOMPARE(readFile(reloaded.recordsPath()), first);
    // No file's path mentions an empty folder, so it needs a record of its own to survive a
    // reload.
    QVERIFY(first.contains("<v_path val=\"x/\"/>"));
}

// Builds the tree in memory, then checks how nodes become records and how records become XML and
// back.
void tst_ResourceTrees::treeRecordForm()
{
    VirtualDirectory root;
    // The last part of the path is the name shown, the parts before it are folders made as needed,
    // and the second argument is the key.
    root.createNode("2017/holidays/Sunset", "f.jpg", false, 0xbeef);
    root.createNode("2017/holidays/Zero", "z.jpg", false, 0);
    root.createNode("Other", "o.jpg", false, 0x0a);
    // In a record name() is the key and virtualName() the name shown, while virtualPath() lists
    // the folders with a trailing slash and leaves out the root.
    const VirtualFileRecord record(&root, "f.jpg");
    QCOMPARE(record.name(), QStringLiteral("f.jpg"));
    QCOMPARE(record.virtualName(), QStringLiteral("Sunset"));
    QCOMPARE(record.virtualPath(), QStringLiteral("2017/holidays/"));
    // An unknown key gives an empty record.
    QVERIFY(VirtualFileRecord(&root, "none.jpg").name().isEmpty());

    VirtualDirectoryRecords records;
    records.records.items
        = {record, VirtualFileRecord(&root, "z.jpg"), VirtualFileRecord(&root, "o.jpg")};
    const QString xml = records.toXmlString(VirtualDirectoryRecords::rootName, false);
    QVERIFY(xml.startsWith("<VIRTUAL_DIR>"));
    QVERIFY(xml.contains("<virtual_files>"));
    QVERIFY(xml.contains("<crc val=\"beef\"/>"));
    // Checksums are written in hexadecimal without leading zeros, so 0x0a becomes "a".
    QVERIFY(xml.contains("<crc val=\"a\"/>"));
    // Three records but two checksums: a zero is left out, and reading takes a missing one as 0,
    // so nothing is lost.
    QCOMPARE(xml.count("<crc"), 2);
    // The record for o.jpg lies at the root and has no path to write, which leaves the two in
    // 2017/holidays/.
    QCOMPARE(xml.count("v_path"), 2);
    QVERIFY(!xml.contains("type="));

    VirtualDirectoryRecords readBack;
    QVERIFY(readBack.fromXmlString(xml, VirtualDirectoryRecords::rootName));
    QCOMPARE(readBack.records.items.at(1).crc(), ushort(0));
    QCOMPARE(readBack.records.items.at(0).crc(), ushort(0xbeef));
}

void tst_ResourceTrees::treeEmptyRootAndFailedSave()
{
    VirtualDirectory root;
    // A tree that was never loaded has no folder to save to.
    QVERIFY(!root.save());
    // A records file that cannot be written is reported.
    QFile blocker(m_dir->path() + "/blocker");
    // A plain file stands where a folder is expected, so nothing can be listed or created below
    // it, whatever rights the test runs with.
    QVERIFY(blocker.open(QIODevice::WriteOnly));
    blocker.close();
    root.load("vdir_empty", blocker.fileName() + "/", "*", QDir::Files);
    QVERIFY(!root.firstChild());
    QVERIFY(!root.save());

    const QString folder = m_dir->path() + "/emptyfolder/";
    QVERIFY(QDir().mkpath(folder));
    root.load("vdir_empty", folder, "*", QDir::Files);
    QVERIFY(root.save());
    QDomDocument document;
    QVERIFY(document.setContent(readFile(root.recordsPath())));
    const QDomElement files = document.documentElement().firstChildElement("virtual_files");
    // The list element is written even when it has no records.
    QVERIFY(!files.isNull());
    QVERIFY(files.firstChildElement().isNull());
    // The records file and "$" files never become nodes.
    root.load("vdir_empty", folder, "*", QDir::Files);
    QVERIFY(!root.firstChild());

    // A folder node only saves nothing; a child node cannot load.
    VirtualDirectory *child = root.createNode("a/b", "", true, 0);
    child->load("other", folder, "*", QDir::Files);
    // On the root, load() sets the name to the tree key. The name is still "b", so the call on a
    // child changed nothing.
    QCOMPARE(child->name(), QStringLiteral("b"));
    QVERIFY(!child->save());
}

void tst_ResourceTrees::treeListsFolderInNameOrder()
{
    // The files the filters take, in name order ignoring case (names equal so in name order);
    // hidden files, "$" files and files of other kinds are no nodes.
    const QString folder = m_dir->path() + "/ordered/";
    // A folder whose name fits the filter; QDir::Files keeps it out.
    QVERIFY(QDir().mkpath(folder + "sub.jpg"));
    for (const char *name : {"Zeta.jpg", "alpha.png", "Beta.JPG", "beta.jpg", "$work.jpg",
                             ".hidden.jpg", "notes.txt", "gamma.jpg"}) {
        QFile file(folder + name);
        QVERIFY(file.open(QIODevice::WriteOnly));
    }
    VirtualDirectory root;
    root.load("vdir_ordered", folder, "*.jpg;*.png", QDir::Files);
    // Beta.JPG and beta.jpg are equal when case is ignored, so the plain comparison decides, in
    // which "B" comes before "b".
    QCOMPARE(describeTree(&root),
             QStringList({"alpha.png=alpha.png", "Beta.JPG=Beta.JPG", "beta.jpg=beta.jpg",
                          "gamma.jpg=gamma.jpg", "Zeta.jpg=Zeta.jpg"}));
}

namespace {

// One edit of a tree, by the key of the file it touches.
struct TreeEdit
{
    enum Kind { Rename, Checksum, Move, NewFolder, Remove, None };
    Kind kind = None;
    QString key;
    // Depends on the kind: a new name, a checksum in decimal digits or a folder path. Remove and
    // None don't use it.
    QString value;
};

// An edit of a file removed by an earlier step does nothing. This lets the test draw keys at
// random and still get the same result on both trees.
void applyEdit(VirtualDirectory &root, const TreeEdit &edit)
{
    VirtualDirectory *node = root.findNode(edit.key);
    switch (edit.kind) {
    case TreeEdit::Rename:
        if (node)
            node->setName(edit.value);
        break;
    case TreeEdit::Checksum:
        if (node)
            node->setCrc(ushort(edit.value.toUInt()));
        break;
    case TreeEdit::Move:
        // The node must leave its old parent before it joins another. An empty path makes
        // makePath() return the root, so such a move takes the file out of all folders.
        if (node && node->parent()->detachChild(node))
            root.makePath(edit.value)->appendChild(node);
        break;
    case TreeEdit::NewFolder:
        root.makePath(edit.value);
        break;
    case TreeEdit::Remove:
        root.removeByKey(edit.key);
        break;
    case TreeEdit::None:
        break;
    }
}

} // namespace

void tst_ResourceTrees::treeSavedAfterEditsAsFreshTree()
{
    // A tree saved after each edit (or after none, or after another program wrote or removed
    // its file) holds in its file what a tree fresh from the folder writes after the same edits.
    const QString kept = m_dir->path() + "/kept/";
    const QString fresh = m_dir->path() + "/fresh/";
    for (const QString &folder : {kept, fresh}) {
        QVERIFY(QDir().mkpath(folder));
        for (int i = 0; i < 12; ++i) {
            QFile file(folder + QStringLiteral("f%1.jpg").arg(i));
            QVERIFY(file.open(QIODevice::WriteOnly));
        }
    }
    VirtualDirectory tree;
    tree.load("vdir_walk", kept, "*.jpg", QDir::Files);
    QList<TreeEdit> edits;
    // The fixed seed gives the same edits on each run, so a failing step can be repeated.
    QRandomGenerator random(4711);
    const QStringList folders{"a/", "a/b/", "c/", ""};
    for (int step = 0; step < 300; ++step) {
        const QString key = QStringLiteral("f%1.jpg").arg(random.bounded(12));
        // Of the nine values, 0 to 4 stand for edits, 5 and 6 for changes to the file from
        // outside, and 7 and 8 for a save with nothing changed. A removal needs a second draw,
        // which makes it 1 step in 36 or about 8 in 300; removed nodes don't come back, so more of
        // them would soon empty the tree.
        const int choice = random.bounded(9);
        TreeEdit edit{TreeEdit::None, key, QString()};
        if (choice == 0)
            edit = {TreeEdit::Rename, key, QStringLiteral("name %1").arg(random.bounded(4))};
        else if (choice == 1)
            edit = {TreeEdit::Checksum, key, QString::number(random.bounded(3))};
        else if (choice == 2)
            edit = {TreeEdit::Move, key, folders.at(random.bounded(folders.size()))};
        else if (choice == 3)
            edit = {TreeEdit::NewFolder, key, QStringLiteral("d%1/").arg(random.bounded(3))};
        else if (choice == 4 && random.bounded(4) == 0)
            edit = {TreeEdit::Remove, key, QString()};
        // Both changes happen behind the tree's back. If save() relied on what it last wrote, the
        // added text would stay or the file would be missing, and the comparison below would fail.
        if (choice == 5) {
            QFile file(tree.recordsPath());
            QVERIFY(file.open(QIODevice::WriteOnly | QIODevice::Append));
            QVERIFY(file.write("<!-- another program -->") > 0);
        } else if (choice == 6) {
            QFile::remove(tree.recordsPath());
        }
        applyEdit(tree, edit);
        edits.append(edit);
        QVERIFY(tree.save());

        // Without this, load() would take up the records of the previous step and the edits would
        // be applied on top of their own results.
        QFile::remove(fresh + VirtualDirectory::recordsFilePrefix + "vdir_walk.xml");
        VirtualDirectory made;
        made.load("vdir_walk", fresh, "*.jpg", QDir::Files);
        // Replays the whole history at each step, 1 + 2 + ... + 300 = 45150 edits in all.
        for (const TreeEdit &done : std::as_const(edits))
            applyEdit(made, done);
        QVERIFY(made.save());
        QVERIFY2(readFile(tree.recordsPath()) == readFile(made.recordsPath()),
                 qPrintable(QStringLiteral("step %1").arg(step)));
    }
}

void tst_ResourceTrees::createAndMakePath()
{
    VirtualDirectory root;
    VirtualDirectory *report = root.createNode("Docs/2017/report", "report.pdf", false, 0);
    // Folder names match ignoring case, so "docs" finds the existing "Docs", whose spelling stays.
    VirtualDirectory *other = root.createNode("docs/2017/other", "other.pdf", false, 0);
    QCOMPARE(report->parent(), other->parent());
    QCOMPARE(describeTree(&root), QStringList({"Docs/", "Docs/2017/", "Docs/2017/report=report.pdf",
                                               "Docs/2017/other=other.pdf"}));
    QVERIFY(root.firstChild()->key().isEmpty());

    VirtualDirectory fresh;
    // Only parts followed by a slash count as folders, so "c" is ignored and the node for "b" is
    // returned. A path meant as a folder has to end in a slash.
    VirtualDirectory *b = fresh.makePath("a/b/c");
    QCOMPARE(b->name(), QStringLiteral("b"));
    QCOMPARE(describeTree(&fresh), QStringList({"a/", "a/b/"}));
    QCOMPARE(fresh.makePath(QString()), &fresh);
}

void tst_ResourceTrees::findAndRemove()
{
    VirtualDirectory root;
    // This folder has the name that is looked up as a key below. It comes first in the tree, so a
    // search that also looked at names would return it.
    root.createNode("same.jpg", "", true, 0);
    root.createNode("folder/same", "same.jpg", false, 7);
    root.createNode("top", "t.jpg", false, 7);
    VirtualDirectory *found = root.findNode("same.jpg");
    QVERIFY(found && !found->isFolder());
    QCOMPARE(root.fileKeys(), QStringList({"same.jpg", "t.jpg"}));
    QCOMPARE(root.filesWithChecksum(7).size(), 2);
    QVERIFY(root.removeByKey("same.jpg"));
    QVERIFY(!root.removeByKey("same.jpg"));
    QCOMPARE(root.fileKeys(), QStringList({"t.jpg"}));

    // Moving a node: detach from one folder, append to another.
    VirtualDirectory *top = root.findNode("t.jpg");
    VirtualDirectory *folder = root.makePath("folder/");
    QVERIFY(root.detachChild(top));
    // The node is no longer a child of root, so a second detach reports false. Until it is
    // appended again, no parent owns it.
    QVERIFY(!root.detachChild(top));
    QCOMPARE(folder->appendChild(top), top);
    QCOMPARE(VirtualFileRecord(top).virtualPath(), QStringLiteral("folder/"));
}

// Counts destructions through the display name each node was given.
static int s_destroyed = 0;

void tst_ResourceTrees::siblingsDestroyedOnce()
{
    // The count rises only if the destructor is reached through the base class, as the tree knows
    // its children as VirtualDirectory. The counter is outside because a local class can't have
    // static data members.
    struct Counting : VirtualDirectory
    {
        using VirtualDirectory::VirtualDirectory;
        ~Counting() { ++s_destroyed; }
    };
    s_destroyed = 0;
    auto *parent = new VirtualDirectory;
    // The tree deletes its children, so they must be created with new.
    auto *first = new Counting("1", "1", false);
    auto *second = new Counting("2", "2", false);
    auto *third = new Counting("3", "3", false);
    parent->appendChild(first);
    parent->appendChild(second);
    parent->appendChild(third);
    // Unlike detachChild(), this destroys the node, so second must not be used from here on.
    QVERIFY(parent->removeChild(second));
    QCOMPARE(s_destroyed, 1);
    QCOMPARE(first->nextSibling(), third);
    delete parent;
    // One from removeChild() and two from deleting the parent; a sibling freed twice or left out
    // would spoil the sum.
    QCOMPARE(s_destroyed, 3);
}

VELLORIA_TEST_GUILESS_MAIN(tst_ResourceTrees)
#include "tst_ResourceTrees.moc"
