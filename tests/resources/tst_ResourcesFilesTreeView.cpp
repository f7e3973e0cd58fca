/*
 * Drives refreshFile() of the files tree without a user at the screen. Each test row gets a fresh
 * site and a chooser in place of the open-file dialog, which notes its arguments in m_asked and
 * answers with m_answer. The tests prepare the site, load the tree, set the page state and the
 * current row, then call refresh(), which clicks message boxes away and returns their texts. An
 * empty m_asked afterwards shows that the refusal came before the dialog, and unchanged bytes on
 * disk show that nothing was replaced.
 */
#include "core/util/FileSystemUtil.h"
#include "core/util/SystemUtil.h"
#include "project/ApplicationSettings.h"
#include "project/FilesInfo.h"
#include "project/UserSettings.h"
#include "project/VirtualDirectory.h"
#include "project/WebProject.h"
#include "resources/ResourcesFilesTreeView.h"
#include "resources/VirtualTreeViewItem.h"
#include "widgets/StylizedMessageBox.h"

#include "ModalAnswerer.h"
#include "ResourceSite.h"
#include "SettingsSandbox.h"

#include <QApplication>
#include <QPushButton>
#include <QTest>

class tst_ResourcesFilesTreeView : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();
    void refusals_data();
    void refusals();
    void dialogStart_data();
    void dialogStart();
    void refreshReplacesContentAndSource();
    void failedRefreshKeepsLibraryFile_data();
    void failedRefreshKeepsLibraryFile();
    void foreignKeyNotRefreshed();

private:
    // Runs the refresh, answering its message boxes; returns their texts.
    QStringList refresh(ResourcesFilesTreeView &tree);
    static QByteArray read(const QString &path);

    std::unique_ptr<ResourceSite> m_site;
    // One folder for the whole run, apart from the site: files written here by one test are still
    // there for the next. The "vanished file" row therefore relies on no test writing
    // vanished.pdf.
    QTemporaryDir m_outside;
    QString m_answer;
    // Caption, start path and filters of the latest chooser call, in that order; empty as long as
    // the chooser was not asked.
    QStringList m_asked;
};

void tst_ResourcesFilesTreeView::initTestCase()
{
    QVERIFY(m_outside.isValid());
    ApplicationSettings *settings = ApplicationSettings::instance();
    // init() and dialogStart() write through currentUserSettings(), so a user is set up once
    // before them.
    QVERIFY(settings->userSettings(QStringLiteral("tester"), true));
    settings->setRecentUser(QStringLiteral("tester"));
}

void tst_ResourcesFilesTreeView::init()
{
    m_site = std::make_unique<ResourceSite>();
    QVERIFY(m_site->isValid());
    m_answer.clear();
    m_asked.clear();
    // The settings live longer than the site, so a folder set by an earlier dialogStart row is
    // cleared here.
    ApplicationSettings::instance()->currentUserSettings()->setLastFileFolder(QString());
    ResourcesFilesTreeView::setOpenFileChooser(
        [this](QWidget *, const QString &caption, const QString &start, const QString &filters) {
            m_asked = QStringList({caption, start, filters});
            return m_answer;
        });
}

void tst_ResourcesFilesTreeView::cleanup()
{
    // The chooser is set through a static function and its lambda holds this, so it is taken out
    // before the test object can go away.
    ResourcesFilesTreeView::setOpenFileChooser({});
    m_site.reset();
}

// The answerer has to exist before refreshFile() is called, because a modal box keeps that call
// from returning until its OK is clicked. An empty list means that no message box appeared.
QStringList tst_ResourcesFilesTreeView::refresh(ResourcesFilesTreeView &tree)
{
    QStringList texts;
    ModalAnswerer answerer([&](QWidget *modal) {
        if (auto *box = qobject_cast<StylizedMessageBox *>(modal)) {
            texts.append(box->text());
            box->buttonBox()->button(QDialogButtonBox::Ok)->click();
        }
    });
    tree.refreshFile();
    return texts;
}

QByteArray tst_ResourcesFilesTreeView::read(const QString &path)
{
    QFile file(path);
    // The marker differs from the content the tests expect, so a library file that disappears
    // during a refresh shows up as a failed comparison instead of passing as an empty file.
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("(unreadable)");
}

void tst_ResourcesFilesTreeView::refusals_data()
{
    QTest::addColumn<bool>("pageSaved");
    QTest::addColumn<QStringList>("current");
    QTest::addColumn<QString>("message");
    QTest::newRow("page not saved")
        << false << QStringList({"doc.pdf"}) << "page have to be saved to perform this operation";
    QTest::newRow("nothing current")
        << true << QStringList() << "you have to select 1 file to refresh!";
    QTest::newRow("folder current")
        << true << QStringList({""}) << "you have to select 1 file to refresh!";
    QTest::newRow("two selected") << true << QStringList({"doc.pdf", "notes"})
                                  << "can't refresh more than 1 file!";
}

void tst_ResourcesFilesTreeView::refusals()
{
    QFETCH(bool, pageSaved);
    QFETCH(QStringList, current);
    QFETCH(QString, message);
    // The folder is created before loadFiles() so that the tree gets a row for it. An empty key in
    // the current column stands for that row, taken as topLevelItem(0) because there is no key to
    // find it by.
    m_site->project()->filesVirtualDir()->createNode(QStringLiteral("Folder"), QString(), true, 0);
    ResourcesFilesTreeView tree;
    tree.loadFiles();
    tree.setPageSaved(pageSaved);
    tree.setSelectionMode(QAbstractItemView::MultiSelection);
    for (const QString &key : current) {
        QTreeWidgetItem *row = key.isEmpty() ? tree.topLevelItem(0) : tree.findItem(key);
        row->setSelected(true);
        // NoUpdate moves the current row without touching the selection. In the "two selected"
        // row, doc.pdf and notes thus both stay selected while notes ends up current.
        tree.setCurrentItem(row, 0, QItemSelectionModel::NoUpdate);
    }
    const QByteArray before = read(m_site->filesPath() + "doc.pdf");
    QCOMPARE(refresh(tree), QStringList({message}));
    QVERIFY(m_asked.isEmpty());
    QCOMPARE(read(m_site->filesPath() + "doc.pdf"), before);
}

void tst_ResourcesFilesTreeView::dialogStart_data()
{
    QTest::addColumn<QString>("key");
    QTest::addColumn<bool>("sourceExists");
    QTest::addColumn<QString>("lastFolder");
    QTest::addColumn<QString>("filters");
    // The filter follows the extension of the recorded source when that file exists: doc.pdf made
    // from draft.odt offers *.odt. Without a source the key's own extension counts, giving *.pdf,
    // and a key with none, such as notes, leaves just the entry for any file.
    QTest::newRow("source file") << "doc.pdf" << true << "/last"
                                 << "Files (*.odt)\nAny files (*)";
    QTest::newRow("source gone, last folder") << "doc.pdf" << false << "/last"
                                              << "Files (*.pdf)\nAny files (*)";
    QTest::newRow("source gone, no last folder") << "doc.pdf" << false << ""
                                                 << "Files (*.pdf)\nAny files (*)";
    QTest::newRow("key without extension") << "notes" << false << "/last/"
                                           << "Any files (*)";
}

// init() left m_answer empty, so the chooser acts as if the user had cancelled; what it was asked
// is the point of this test.
void tst_ResourcesFilesTreeView::dialogStart()
{
    QFETCH(QString, key);
    QFETCH(bool, sourceExists);
    QFETCH(QString, lastFolder);
    QFETCH(QString, filters);
    const QString source = m_outside.filePath(QStringLiteral("draft.odt"));
    // draft.odt may still be on disk from an earlier row, but without this entry the fresh site
    // does not record it as a source.
    if (sourceExists) {
        QVERIFY(FileSystemUtil::writeFile(source, "draft"));
        FilesInfoEntry entry;
        entry.setKey(key);
        entry.setFileSource(source);
        m_site->project()->filesInfo()->setEntry(entry);
    }
    ApplicationSettings::instance()->currentUserSettings()->setLastFileFolder(lastFolder);
    ResourcesFilesTreeView tree;
    tree.loadFiles();
    tree.setPageSaved(true);
    tree.setCurrentKey(key, false);
    QCOMPARE(refresh(tree), QStringList());
    QCOMPARE(m_asked.value(0), QStringLiteral("Choose file to refresh"));
    // The expected start is the source's full path if it exists, else the last folder with a
    // slash, "/last" becoming "/last/", and with neither of them the standard folder.
    QString start = sourceExists ? source : FileSystemUtil::withTrailingSlash(lastFolder);
    if (lastFolder.isEmpty() && !sourceExists)
        start = SystemUtil::standardFolder(0);
    QCOMPARE(m_asked.value(1), start);
    QCOMPARE(m_asked.value(2), filters);
    // Cancelled: the last file folder stays as it was.
    QCOMPARE(ApplicationSettings::instance()->currentUserSettings()->lastFileFolder(), lastFolder);
}

void tst_ResourcesFilesTreeView::refreshReplacesContentAndSource()
{
    m_answer = m_outside.filePath(QStringLiteral("new version.txt"));
    QVERIFY(FileSystemUtil::writeFile(m_answer, "second edition"));
    ResourcesFilesTreeView tree;
    tree.loadFiles();
    tree.setPageSaved(true);
    tree.setCurrentKey(QStringLiteral("doc.pdf"), false);
    QCOMPARE(refresh(tree), QStringList());
    // The key stays; only the content and the recorded source change.
    QCOMPARE(read(m_site->filesPath() + "doc.pdf"), QByteArray("second edition"));
    QVERIFY(tree.findItem("doc.pdf"));

    // A second FilesInfo is loaded from the project, so the checks see what was stored and not
    // merely what the project's own object holds in memory.
    FilesInfo stored;
    QVERIFY(stored.load(m_site->project()));
    FilesInfoEntry entry;
    QVERIFY(stored.find(QStringLiteral("doc.pdf"), &entry));
    QCOMPARE(entry.fileSource(), m_answer);
    QVERIFY(!entry.idModif().isEmpty());
    // "id-doc" is the mark the site starts with, as the failed refreshes below confirm; a
    // successful refresh has to replace it.
    QVERIFY(entry.idModif() != QStringLiteral("id-doc"));
}

void tst_ResourcesFilesTreeView::failedRefreshKeepsLibraryFile_data()
{
    QTest::addColumn<QString>("chosen");
    QTest::newRow("vanished file") << "vanished";
    QTest::newRow("library file itself") << "library";
    QTest::newRow("folder") << "folder";
}

// Three bad answers have to end in the same message and leave content, info file and entry alone:
// a path with no file, the library file given as its own replacement, and a folder. The final
// count of 3 includes hidden files, so a leftover with a hidden name would also be noticed.
void tst_ResourcesFilesTreeView::failedRefreshKeepsLibraryFile()
{
    QFETCH(QString, chosen);
    const QString library = m_site->filesPath() + "doc.pdf";
    if (chosen == QLatin1String("vanished"))
        m_answer = m_outside.filePath(QStringLiteral("vanished.pdf"));
    else if (chosen == QLatin1String("library"))
        m_answer = library;
    else
        m_answer = m_outside.path();
    const QByteArray before = read(library);
    const QByteArray infoBefore = read(m_site->filesPath() + "$files_info.xml");
    ResourcesFilesTreeView tree;
    tree.loadFiles();
    tree.setPageSaved(true);
    tree.setCurrentKey(QStringLiteral("doc.pdf"), false);
    QCOMPARE(refresh(tree), QStringList({"can't refresh doc.pdf!"}));
    QCOMPARE(read(library), before);
    QCOMPARE(read(m_site->filesPath() + "$files_info.xml"), infoBefore);
    FilesInfoEntry entry;
    QVERIFY(m_site->project()->filesInfo()->find(QStringLiteral("doc.pdf"), &entry));
    QCOMPARE(entry.idModif(), QStringLiteral("id-doc"));
    // No temporary copy is left in the library.
    QCOMPARE(QDir(m_site->filesPath()).entryList(QDir::Files | QDir::Hidden).size(), 3);
}

void tst_ResourcesFilesTreeView::foreignKeyNotRefreshed()
{
    // The key points out of the files folder to an image of the same site. The refusal has to come
    // before the chooser opens; m_answer names a real file, so the failure cannot be blamed on an
    // unusable choice.
    m_site->project()->filesVirtualDir()->createNode(
        QStringLiteral("Foreign"), QStringLiteral("../images/photo.jpg"), false, 0);
    m_answer = m_outside.filePath(QStringLiteral("any.txt"));
    QVERIFY(FileSystemUtil::writeFile(m_answer, "any"));
    const QByteArray before = read(m_site->imagesPath() + "photo.jpg");
    ResourcesFilesTreeView tree;
    tree.loadFiles();
    tree.setPageSaved(true);
    tree.setCurrentKey(QStringLiteral("../images/photo.jpg"), false);
    QCOMPARE(refresh(tree), QStringList({"can't refresh ../images/photo.jpg!"}));
    QVERIFY(m_asked.isEmpty());
    QCOMPARE(read(m_site->imagesPath() + "photo.jpg"), before);
}

SETTINGS_TEST_MAIN(tst_ResourcesFilesTreeView)
#include "tst_ResourcesFilesTreeView.moc"
