/*
 * Adds files and pictures to a copy of a fixture site through the two resource trees and checks
 * the library folder, the tree rows and the records. init() gives each test a fresh site, an empty
 * folder for source files and a chooser that answers from m_answer in place of the file dialog.
 * source() and picture() write the files to be added, and the tests pass them in directly, through
 * the chooser or by a drop. Progress and message boxes are watched or answered from callbacks
 * while the adding runs. The project is current for the whole test and is withdrawn in cleanup()
 * before it is destroyed.
 */
#include "TestMain.h"
#include "components/image/ImageXmlClasses.h"
#include "core/util/FileSystemUtil.h"
#include "core/util/SystemUtil.h"
#include "project/ApplicationSettings.h"
#include "project/FilesInfo.h"
#include "project/ProjectContext.h"
#include "project/UserSettings.h"
#include "project/VirtualDirectory.h"
#include "project/WebProject.h"
#include "resources/ResourcesFilesTreeView.h"
#include "resources/ResourcesImagesTreeView.h"
#include "resources/VirtualTreeViewItem.h"
#include "widgets/StylizedMessageBox.h"

#include "ModalAnswerer.h"
#include "SettingsSandbox.h"
#include "TestEnvironment.h"

#include <QApplication>
#include <QDir>
#include <QDragEnterEvent>
#include <QDropEvent>
#include <QImage>
#include <QMessageBox>
#include <QMimeData>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <QTreeWidgetItemIterator>

#include <memory>

// Files and pictures of the user's entering the site's library: chosen in a file dialog or
// dropped, pictures through the picture import, other files copied with a progress box.
class tst_ResourceAdding : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();
    void copyCountsAndRecords();
    void sameWebNameKeepsBoth();
    void longNameIsCopiedAndFailuresAreTold();
    void closeStopsAfterCurrentFile();
    void dialogStartAndFilters_data();
    void dialogStartAndFilters();
    void fileFilters();
    void imageFolders();
    void samePictureNameIsToldApart();
    void onlyImagesImported();
    void droppedFolderGivesItsFiles();

private:
    // A file of the test's own folder with the content; its path.
    QString source(const QString &name, const QByteArray &content);
    QString picture(const QString &name, Qt::GlobalColor colour);
    static QByteArray read(const QString &path);
    // Runs the work while a timer notes the texts of the copy box; stopAt, when it appears in
    // a text, presses Close.
    QStringList watchCopyBox(const std::function<void()> &work, const QString &stopAt = {});

    QTemporaryDir m_dir;
    QString m_sources;
    std::unique_ptr<WebProject> m_project;
    // Title, start folder and filters of the latest chooser call; empty as long as none was made.
    QStringList m_asked;
    // The paths the chooser returns; an empty list stands for a cancelled dialog.
    QStringList m_answer;
};

void tst_ResourceAdding::initTestCase()
{
    registerImageXmlClasses();
    ApplicationSettings *settings = ApplicationSettings::instance();
    // init() works with the current user's settings, so a user has to be created and made the
    // recent one first.
    QVERIFY(settings->userSettings(QStringLiteral("tester"), true));
    settings->setRecentUser(QStringLiteral("tester"));
}

void tst_ResourceAdding::init()
{
    QVERIFY(m_dir.isValid());
    const QString site = m_dir.path() + QStringLiteral("/site/");
    // Both folders are emptied for each test, since the temporary folder lasts for the whole run
    // and leftovers would change names and counts.
    FileSystemUtil::removeFolder(site, true);
    QVERIFY(FileSystemUtil::copyFolder(TestEnvironment::fixture("resources/site"), site));
    m_sources = m_dir.path() + QStringLiteral("/sources/");
    FileSystemUtil::removeFolder(m_sources, true);
    QVERIFY(QDir().mkpath(m_sources));
    m_project = std::make_unique<WebProject>();
    QVERIFY(m_project->open(site, true));
    m_project->loadVirtualDirs(false);
    WebProject::setCurrentProject(m_project.get());
    UserSettings *user = ApplicationSettings::instance()->currentUserSettings();
    // The settings outlive a test; a folder remembered by one would become the start folder of the
    // next.
    user->setLastImageFolder(QString());
    user->setLastFileFolder(QString());
    m_asked.clear();
    m_answer.clear();
    // The chooser is static and captures this object, so it serves every tree made in the test and
    // cleanup() has to take it out again.
    VirtualTreeView::setOpenFilesChooser(
        [this](QWidget *, const QString &title, const QString &start, const QString &filters) {
            m_asked = QStringList({title, start, filters});
            return m_answer;
        });
}

void tst_ResourceAdding::cleanup()
{
    VirtualTreeView::setOpenFilesChooser({});
    // The current project is a bare pointer here, so it is cleared before the project it points to
    // is destroyed.
    WebProject::setCurrentProject(nullptr);
    m_project.reset();
}

QString tst_ResourceAdding::source(const QString &name, const QByteArray &content)
{
    const QString path = m_sources + name;
    // The name may hold folders, as in "other/doc.pdf"; they are made first because QFile does not
    // create them.
    QDir().mkpath(QFileInfo(path).path());
    QFile file(path);
    // A short or failed write gives an empty path rather than a file with part of the content.
    if (!file.open(QIODevice::WriteOnly) || file.write(content) != content.size())
        return QString();
    return path;
}

QString tst_ResourceAdding::picture(const QString &name, Qt::GlobalColor colour)
{
    const QString path = m_sources + name;
    QDir().mkpath(QFileInfo(path).path());
    // Equal size and one plain colour: two pictures of the same colour have the same content and
    // two colours differ, which the duplicate test relies on.
    QImage image(12, 8, QImage::Format_RGB32);
    image.fill(colour);
    return image.save(path) ? path : QString();
}

QByteArray tst_ResourceAdding::read(const QString &path)
{
    QFile file(path);
    // A file that cannot be opened reads as empty, so a comparison with expected content fails as
    // it should.
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

QStringList tst_ResourceAdding::watchCopyBox(const std::function<void()> &work,
                                             const QString &stopAt)
{
    QStringList texts;
    QTimer timer;
    // Works only while the watched code lets events through. A text shown for less than the
    // interval can be missed, so the callers allow for gaps.
    timer.setInterval(5);
    connect(&timer, &QTimer::timeout, this, [&] {
        const QWidgetList windows = QApplication::topLevelWidgets();
        for (QWidget *window : windows) {
            auto *box = qobject_cast<QMessageBox *>(window);
            if (!box || !box->isVisible() || box->windowTitle() != QLatin1String("File copy"))
                continue;
            // Notes a text when it differs from the last one noted, so the list holds the changes
            // and not every tick.
            if (texts.isEmpty() || texts.last() != box->text())
                texts.append(box->text());
            if (!stopAt.isEmpty() && box->text().contains(stopAt))
                box->button(QMessageBox::Close)->click();
        }
    });
    timer.start();
    work();
    return texts;
}

void tst_ResourceAdding::copyCountsAndRecords()
{
    ResourcesFilesTreeView tree;
    tree.loadFiles();
    const QString filesPath = m_project->projectContext().filesPath();
    // The middle source has the content and the name of the library's doc.pdf but lies in another
    // folder, which makes it a duplicate to skip.
    const QStringList paths
        = {source("a.pdf", "first file"), source("other/doc.pdf", read(filesPath + "doc.pdf")),
           source("c.pdf", "third file")};
    bool result = false;
    const QStringList texts
        = watchCopyBox([&] { result = tree.copyFiles(paths, QString(), QString(), QString()); });
    QVERIFY(result);
    // Counter, total, percentage of the file and its name: the first of three files, with nothing
    // copied yet.
    QCOMPARE(texts.first(), QStringLiteral("Load file (1/3) (0%)<br>'a.pdf'"));
    // The copy already in the library is skipped and does not advance the counter.
    QVERIFY(texts.contains(QStringLiteral("Load file (2/3) (0%)<br>'c.pdf'"))
            || texts.contains(QStringLiteral("Load file (2/3) (100%)<br>'c.pdf'")));
    // With one of three files skipped the counter ends at 2, so neither "3/3" nor the skipped name
    // may appear.
    for (const QString &text : texts)
        QVERIFY2(!text.contains("3/3") && !text.contains("doc.pdf"), qPrintable(text));

    QCOMPARE(read(filesPath + "a.pdf"), QByteArray("first file"));
    QCOMPARE(read(filesPath + "c.pdf"), QByteArray("third file"));
    // New keys follow the fixture's two in the order they were given, and the skipped file adds no
    // second doc.pdf.
    QCOMPARE(m_project->filesVirtualDir()->fileKeys(),
             QStringList({"doc.pdf", "notes", "a.pdf", "c.pdf"}));
    // The last file copied becomes the current row.
    QCOMPARE(tree.currentVirtualItem()->key(), QStringLiteral("c.pdf"));
    // The sources are recorded on disk.
    FilesInfo stored;
    QVERIFY(stored.load(m_project.get()));
    FilesInfoEntry entry;
    QVERIFY(stored.find("a.pdf", &entry));
    QCOMPARE(entry.fileSource(), paths.at(0));
    QVERIFY(stored.find("doc.pdf", &entry));
    // Still the source named in the fixture: skipping a duplicate leaves its record alone.
    QCOMPARE(entry.fileSource(), QStringLiteral("/nonexistent/velloria/doc.pdf"));
}

void tst_ResourceAdding::longNameIsCopiedAndFailuresAreTold()
{
    ResourcesFilesTreeView tree;
    tree.loadFiles();
    const QString filesPath = m_project->projectContext().filesPath();
    QStringList told;
    // Collects the messages and closes them, since an open message box would hold up copyFiles().
    ModalAnswerer answerer([&told](QWidget *modal) {
        if (auto *box = qobject_cast<StylizedMessageBox *>(modal)) {
            told.append(box->text());
            box->accept();
        }
    });
    // Thirty encoded letters after the dot would make a name of 277 bytes.
    const QString longName = QStringLiteral("report.") + QString(30, QChar(0x5831));
    QVERIFY(tree.copyFiles({source(longName, "long")}, QString(), QString(), QString()));
    QVERIFY2(told.isEmpty(), qPrintable(told.join('\n')));
    const QStringList stored = QDir(filesPath).entryList({"report*"}, QDir::Files);
    QCOMPARE(stored.size(), 1);
    // 255 bytes is the longest file name on the usual Linux file systems, so the stored name has
    // to be a shortened one.
    QVERIFY(stored.first().toUtf8().size() <= 255);
    QCOMPARE(read(filesPath + stored.first()), QByteArray("long"));
    QVERIFY(m_project->filesVirtualDir()->fileKeys().contains(stored.first()));

    // A copy the file system refuses is named to the user with its reason, never dropped.
    const QString refused = QString(300, QLatin1Char('x')) + QStringLiteral(".pdf");
    QVERIFY(!tree.copyFiles({source("refused.pdf", "refused")}, QString(), QString(), refused));
    // told was still empty after the first copy, so this one message belongs to the refused file.
    QCOMPARE(told.size(), 1);
    QVERIFY2(told.first().contains(QStringLiteral("refused.pdf: ")), qPrintable(told.first()));
    QVERIFY(!m_project->filesVirtualDir()->fileKeys().contains(refused));
}

void tst_ResourceAdding::sameWebNameKeepsBoth()
{
    ResourcesFilesTreeView tree;
    tree.loadFiles();
    const QString filesPath = m_project->projectContext().filesPath();
    // "a b.pdf" is stored as "a_20b.pdf"; the library's doc.pdf differs from the new one.
    const QStringList paths = {source("a b.pdf", "spaced"), source("a_20b.pdf", "underlined"),
                               source("new/doc.pdf", "another doc")};
    QVERIFY(tree.copyFiles(paths, QString(), QString(), QString()));
    QCOMPARE(read(filesPath + "a_20b.pdf"), QByteArray("spaced"));
    // The number goes before the extension and starts at 0: "a_20b.pdf" is taken, so "a_20b0.pdf"
    // is used.
    QCOMPARE(read(filesPath + "a_20b0.pdf"), QByteArray("underlined"));
    QCOMPARE(read(filesPath + "doc0.pdf"), QByteArray("another doc"));
    QCOMPARE(read(filesPath + "doc.pdf"), QByteArray("%PDF-1.4 library copy\n"));
    const QStringList keys = m_project->filesVirtualDir()->fileKeys();
    // A set drops repeated keys, so equal sizes mean that each key occurs once.
    QCOMPARE(keys.size(), QSet<QString>(keys.cbegin(), keys.cend()).size());
    // The row shows the source's own name; only the key carries the added number.
    QCOMPARE(tree.findItem("a_20b0.pdf")->text(0), QStringLiteral("a_20b.pdf"));
}

void tst_ResourceAdding::closeStopsAfterCurrentFile()
{
    ResourcesFilesTreeView tree;
    tree.loadFiles();
    const QString filesPath = m_project->projectContext().filesPath();
    QStringList paths;
    for (int i = 1; i <= 5; ++i)
        paths.append(source(QStringLiteral("f%1.txt").arg(i), QByteArray::number(i)));
    // Close is pressed once the box shows the second of five files. copyFiles() still returns
    // true, so stopping is not reported as a failure.
    watchCopyBox([&] { QVERIFY(tree.copyFiles(paths, "Batch %1", QString(), QString())); },
                 QStringLiteral("(2/5)"));
    QVERIFY(QFile::exists(filesPath + "f1.txt"));
    for (int i = 3; i <= 5; ++i)
        QVERIFY(!QFile::exists(filesPath + QStringLiteral("f%1.txt").arg(i)));
    FilesInfo stored;
    QVERIFY(stored.load(m_project.get()));
    FilesInfoEntry entry;
    QVERIFY(stored.find("f1.txt", &entry));
    // The second file is kept whole with its node and record, or not at all.
    const bool second = QFile::exists(filesPath + "f2.txt");
    QCOMPARE(stored.find("f2.txt", &entry), second);
    QCOMPARE(tree.findItem("f2.txt") != nullptr, second);
    QCOMPARE(tree.currentVirtualItem()->key(), second ? QString("f2.txt") : QString("f1.txt"));
    // Several files go into one folder named after the checksum of their disk folder.
    const QString folder = tree.findItem("f1.txt")->parent()->text(0);
    // "Batch " has 6 characters, so a longer text means that %1 was filled in.
    QVERIFY2(folder.startsWith("Batch ") && folder.size() > 6, qPrintable(folder));
}

void tst_ResourceAdding::dialogStartAndFilters_data()
{
    // images picks the tree. lastFolder and importFolder are set before the dialog; start and
    // remembered are the start folder and the stored folder expected from it.
    QTest::addColumn<bool>("images");
    QTest::addColumn<QString>("lastFolder");
    QTest::addColumn<QString>("importFolder");
    QTest::addColumn<QString>("start");
    QTest::addColumn<QString>("remembered");

    const QString last = QStringLiteral("/last/folder");
    const QString import = QStringLiteral("/import/folder");
    // remembered "sources" stands for the folder of the chosen file.
    QTest::newRow("images, nothing remembered")
        << true << QString() << QString() << SystemUtil::standardFolder(1) << "sources";
    QTest::newRow("images, remembered") << true << last << QString() << last << "sources";
    // An import folder wins over the remembered one as the start, and choosing a file then leaves
    // the remembered one as it was.
    QTest::newRow("images, import folder") << true << last << import << import << last;
    QTest::newRow("files, nothing remembered")
        << false << QString() << QString() << SystemUtil::standardFolder(0) << "sources";
    QTest::newRow("files, import folder") << false << last << import << import << last;
}

void tst_ResourceAdding::dialogStartAndFilters()
{
    QFETCH(bool, images);
    QFETCH(QString, lastFolder);
    QFETCH(QString, importFolder);
    QFETCH(QString, start);
    QFETCH(QString, remembered);

    UserSettings *user = ApplicationSettings::instance()->currentUserSettings();
    std::unique_ptr<VirtualTreeView> tree;
    // Each tree kind has its own remembered folder, so only the one that belongs to the tree is
    // set and read back.
    if (images) {
        tree = std::make_unique<ResourcesImagesTreeView>();
        user->setLastImageFolder(lastFolder);
        m_answer = {picture("pick.png", Qt::red), m_sources + "missing.png"};
    } else {
        // Held by its own type first, because loadFiles() is called on the file tree before it
        // becomes a plain VirtualTreeView.
        auto files = std::make_unique<ResourcesFilesTreeView>();
        files->loadFiles();
        tree = std::move(files);
        user->setLastFileFolder(lastFolder);
        m_answer = {source("pick.txt", "picked"), m_sources + "missing.txt"};
    }
    tree->setImportFolder(importFolder);
    tree->chooseAndAddResources();

    // value() gives an empty string if the chooser was not called, so the comparison fails where
    // an index would go out of range.
    QCOMPARE(m_asked.value(1), start);
    if (images) {
        QCOMPARE(m_asked.value(0), QStringLiteral("Choose images to open"));
        QVERIFY(m_asked.value(2).startsWith("Images (*."));
        QVERIFY(m_asked.value(2).endsWith(" )"));
    } else {
        QCOMPARE(m_asked.value(0), QStringLiteral("Choose files to open"));
        QCOMPARE(m_asked.value(2), QStringLiteral("Any files (*)"));
    }
    // Has to be read before m_answer is cleared further down.
    if (remembered == QLatin1String("sources"))
        remembered = QFileInfo(m_answer.first()).absolutePath();
    QCOMPARE(images ? user->lastImageFolder() : user->lastFileFolder(), remembered);
    // The existing file was added, the missing one dropped.
    const QStringList keys = tree->virtualDirectory()->fileKeys();
    QVERIFY(keys.contains(images ? "pick.png" : "pick.txt"));
    QVERIFY(!keys.contains(images ? "missing.png" : "missing.txt"));

    // Cancelling the dialog changes nothing.
    m_answer.clear();
    tree->chooseAndAddResources();
    QCOMPARE(tree->virtualDirectory()->fileKeys(), keys);
}

void tst_ResourceAdding::fileFilters()
{
    ResourcesFilesTreeView tree;
    tree.loadFiles();
    // A bare "*" gets a readable label, while "*.pdf" stays as given.
    tree.setFileFilters({"*", "*.pdf"});
    QCOMPARE(tree.fileFilters(), QStringList({"Any files (*)", "*.pdf"}));
    tree.setFileFilters({"*", "*.pdf"});
    // A second call adds to the list instead of replacing it, and repeated filters are kept.
    QCOMPARE(tree.fileFilters(), QStringList({"Any files (*)", "*.pdf", "Any files (*)", "*.pdf"}));
    m_answer.clear();
    tree.chooseAndAddResources();
    // The filters reach the dialog as one text, joined by line breaks in the order they were set.
    QCOMPARE(m_asked.value(2), QStringLiteral("Any files (*)\n*.pdf\nAny files (*)\n*.pdf"));
}

void tst_ResourceAdding::imageFolders()
{
    ResourcesImagesTreeView tree;
    // The folder comes from the fixture; folder paths are looked up with a slash at the end.
    VirtualTreeViewItem *work = tree.findFolderItem("Work/");
    QVERIFY(work);
    tree.setCurrentItem(work);
    // One picture goes into the current folder.
    QVERIFY(tree.addFiles({picture("one/red.png", Qt::red)}));
    QCOMPARE(tree.findItem("red.png")->parent()->text(0), QStringLiteral("Work"));
    QCOMPARE(tree.currentVirtualItem()->key(), QStringLiteral("red.png"));

    // Several go into a new top-level folder named after their disk folder, even with a
    // current folder; more from the same disk folder later join it.
    tree.setCurrentItem(tree.findFolderItem("Work/"));
    const QStringList three
        = {picture("many/green.png", Qt::green), picture("many/blue.png", Qt::blue),
           picture("many/cyan.png", Qt::cyan)};
    QVERIFY(tree.addFiles(three));
    const QString expected
        = QStringLiteral("Image import (%1)")
              .arg(
                  QString::number(qChecksum(QByteArray(QString(m_sources + "many").toUtf8())), 16));
    QTreeWidgetItem *folder = tree.findItem("green.png")->parent();
    // A row without a parent is at the top level, so the current folder "Work" was not used.
    QVERIFY(folder && !folder->parent());
    QCOMPARE(folder->text(0), expected);
    QCOMPARE(folder->childCount(), 3);
    // All three new pictures are selected after the import.
    QCOMPARE(tree.selectedKeys().size(), 3);
    QVERIFY(tree.addFiles(
        {picture("many/yellow.png", Qt::yellow), picture("many/magenta.png", Qt::magenta)}));
    QCOMPARE(tree.findItem("yellow.png")->parent(), tree.findFolderItem(expected + "/"));
    // Three pictures from the first call and two from the second make five in one folder.
    QCOMPARE(tree.findFolderItem(expected + "/")->childCount(), 5);
    QVERIFY(QFile::exists(m_project->projectContext().imagesPath() + "magenta.png"));
}

// A picture added under the name of another one of its folder gets a row the user can tell
// apart from that one's.
void tst_ResourceAdding::samePictureNameIsToldApart()
{
    ResourcesImagesTreeView tree;
    // Without a current row the three calls have no folder of their own to go to and meet in the
    // same place.
    tree.setCurrentItem(nullptr);
    // Three disk folders with one file name: the first is red, the second and third are blue.
    // Content decides, so two rows are expected and not three.
    QVERIFY(tree.addFiles({picture("first/workshop.png", Qt::red)}));
    QVERIFY(tree.addFiles({picture("second/workshop.png", Qt::blue)}));
    // The same picture again is the one already there.
    QVERIFY(tree.addFiles({picture("third/workshop.png", Qt::blue)}));
    QStringList names;
    QStringList keys;
    // Visits the rows at every depth, so the pictures are found whatever folder they went into.
    for (QTreeWidgetItemIterator it(&tree); *it; ++it) {
        auto *row = static_cast<VirtualTreeViewItem *>(*it);
        if (!row->isFolder() && row->key().startsWith(QStringLiteral("workshop"))) {
            names.append(row->text(0));
            keys.append(row->key());
        }
    }
    QCOMPARE(keys.size(), 2);
    // Differing keys are not enough: the two texts the user sees must differ too, and one of them
    // keeps the plain name.
    QCOMPARE(QSet<QString>(names.cbegin(), names.cend()).size(), 2);
    QVERIFY2(names.contains(QStringLiteral("workshop.png")), qPrintable(names.join(' ')));
}

void tst_ResourceAdding::onlyImagesImported()
{
    ResourcesImagesTreeView tree;
    const QStringList before = tree.virtualDirectory()->fileKeys();
    // Has the extension of a picture but no picture data, so it gets as far as the import and
    // fails there.
    const QString text = source("text.png", "no picture inside");
    QStringList refusals;
    {
        // Lives for this one call; it accepts the box about pictures that were not imported and
        // keeps its text.
        ModalAnswerer answerer([&refusals](QWidget *modal) {
            auto *box = qobject_cast<QMessageBox *>(modal);
            if (box && box->text().contains("were not imported")) {
                refusals.append(box->text());
                box->accept();
            }
        });
        tree.addFiles({text, source("notes.txt", "words")});
    }
    // The file named as a picture is refused with its reason; the text file is no picture.
    QCOMPARE(refusals.size(), 1);
    QVERIFY2(refusals.first().contains(text + ": ") && !refusals.first().contains("notes.txt"),
             qPrintable(refusals.first()));
    // A refused picture leaves neither a row nor a file in the library.
    QCOMPARE(tree.virtualDirectory()->fileKeys(), before);
    QVERIFY(!QFile::exists(m_project->projectContext().imagesPath() + "text.png"));
    // A tree of another kind takes nothing.
    ResourcesFilesTreeView other;
    QVERIFY(!other.addFiles({text}));
}

void tst_ResourceAdding::droppedFolderGivesItsFiles()
{
    ResourcesFilesTreeView tree;
    tree.loadFiles();
    tree.setReadOnly(false);
    source("dropped/x.pdf", "x");
    // Lies one folder deeper and is expected to be left out.
    source("dropped/inner/y.pdf", "y");
    // A link in the folder counts as the file it leads to, as a link dropped alone does.
    QVERIFY(QFile::link(source("elsewhere/w.pdf", "w"), m_sources + "dropped/w.pdf"));
    const QString single = source("single.txt", "alone");
    QMimeData data;
    // One folder, one local file and one remote address in a single drop, to show how each kind is
    // treated.
    data.setUrls({QUrl::fromLocalFile(m_sources + "dropped"), QUrl::fromLocalFile(single),
                  QUrl("http://127.0.0.1:1/remote.pdf")});
    // The enter event comes before the drop as in a real drag; both go to the viewport, which is
    // the part of an item view that receives them.
    QDragEnterEvent enter(QPoint(5, 5), Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(tree.viewport(), &enter);
    QVERIFY(enter.isAccepted());
    QDropEvent drop(QPointF(5, 5), Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(tree.viewport(), &drop);
    QVERIFY(drop.isAccepted());
    QCOMPARE(drop.dropAction(), Qt::CopyAction);
    // The folder gives its direct files only; an address of another computer nothing.
    const QStringList keys = m_project->filesVirtualDir()->fileKeys();
    // After the fixture's two keys come the folder's files by name and then the single file, in
    // the order of the dropped addresses. y.pdf and the remote file are missing.
    QCOMPARE(keys, QStringList({"doc.pdf", "notes", "w.pdf", "x.pdf", "single.txt"}));
    QCOMPARE(read(m_project->projectContext().filesPath() + "x.pdf"), QByteArray("x"));
    // The content shows that the file behind the link was stored.
    QCOMPARE(read(m_project->projectContext().filesPath() + "w.pdf"), QByteArray("w"));
}

VELLORIA_TEST_ENTRY(tst_ResourceAdding)
{
    // Comes before the application and the test object, so that no settings are used outside the
    // sandbox.
    SettingsSandbox::enter();
    QApplication app(argc, argv);
    tst_ResourceAdding test;
    return QTest::qExec(&test, argc, argv);
}

#include "tst_ResourceAdding.moc"
