/*
 * Drives a WebSpaceManagementDialog through its widgets and checks its tree, its log and, where a
 * server runs, the files on disk. Tests of the listing logic point the dialog at a closed port,
 * wait for the connection error and for idleness, then hand made-up listings to its slot. Tests of
 * real removals start an FtpPeer on a temporary folder and compare dialog, server commands and
 * disk. The last one uses a server that stays silent, to hold the dialog busy. Helpers find lines
 * by the name in column 1 and answer the confirmation box while a key press is still being
 * handled.
 */
#include "FtpPeer.h"
#include "ModalAnswerer.h"
#include "PublishingTestSite.h"
#include "TestMain.h"
#include "core/util/FileSystemUtil.h"
#include "project/CustomConnexionSettings.h"
#include "project/WebSpace.h"
#include "publishing/Publisher.h"
#include "publishing/WebSpaceManagementDialog.h"
#include "publishing/WebSpaceManagementTreeItem.h"
#include "publishing/WebSpaceManagementTreeView.h"
#include "vfs/AsyncVFS.h"
#include "vfs/VFSCurl.h"
#include "widgets/StylizedMessageBox.h"

#include <QDir>
#include <QFile>
#include <QHeaderView>
#include <QPushButton>
#include <QScopeGuard>
#include <QSignalSpy>
#include <QTcpServer>
#include <QTemporaryDir>
#include <QTest>
#include <QTextBrowser>

#include <memory>

namespace {

// The path given here becomes the root of the browsing: callers pass "/", "/www/" or "/www"
// without its final slash, and the dialog has to treat the last two alike.
WebSpace ftpWebSpace(quint16 port, const QString &path)
{
    CustomConnexionSettings settings;
    settings.setHostCode(QStringLiteral("custom"));
    FtpSettings &ftp = settings.ftpSettings();
    ftp.vfsProtocol = 0;
    ftp.host = QStringLiteral("127.0.0.1");
    ftp.port = port;
    ftp.login = FtpPeer::defaultUser();
    ftp.password.setValue(FtpPeer::defaultPassword());
    ftp.path = path;
    WebSpace webSpace;
    webSpace.buildFromConnexionSettings(settings);
    return webSpace;
}

// A loopback port on which nothing listens: the worker's connection fails at once and the
// dialog stays idle, so listings can be handed to it directly.
quint16 closedPort()
{
    // listen() is given no port, so the system picks a free one. The server is closed when it goes
    // out of scope at the return, which leaves the number with no listener behind it.
    QTcpServer server;
    server.listen(QHostAddress::LocalHost);
    return server.serverPort();
}

// Creates the missing parent folders first, so callers can name a deep path such as
// "www/docs/deep/b.txt" directly. The file is closed, and so flushed, by the time this returns. A
// failed QVERIFY leaves just this helper: the test is marked as failed but the caller goes on.
void writeFile(const QString &path, int size)
{
    QDir().mkpath(QFileInfo(path).path());
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write(QByteArray(size, 'x'));
}

// File and folder flags are opposites here, so an entry that is neither needs a later
// setFile(false). Folder paths are written with a final "/", as in "/docs/". Both dates stay null,
// so no expected order in these tests can come from them.
VirtualFile remoteEntry(const QString &path, bool folder, qint64 size = 0)
{
    return VirtualFile(path, 0644, QStringLiteral("unknown"), QStringLiteral("unknown"), size,
                       QDateTime(), QDateTime(), folder, !folder, false, true, true, false);
}

QTreeWidget *treeOf(WebSpaceManagementDialog &dialog)
{
    // The lookup goes by type and object name; renaming the widget in the dialog makes this return
    // null and every test that reads the tree fail.
    return dialog.findChild<WebSpaceManagementTreeView *>(QStringLiteral("list_widget_box"));
}

// Names in display order, top to bottom, so comparing the whole list checks content and sorting at
// once.
QStringList lineNames(WebSpaceManagementDialog &dialog)
{
    QStringList names;
    QTreeWidget *tree = treeOf(dialog);
    for (int row = 0; row < tree->topLevelItemCount(); ++row)
        names.append(tree->topLevelItem(row)->text(1));
    return names;
}

// Returns the first line whose name matches exactly, case included, or null when there is none.
// The pointer belongs to the tree, so look a line up again after a new listing instead of keeping
// it.
WebSpaceManagementTreeItem *line(WebSpaceManagementDialog &dialog, const QString &name)
{
    QTreeWidget *tree = treeOf(dialog);
    for (int row = 0; row < tree->topLevelItemCount(); ++row) {
        if (tree->topLevelItem(row)->text(1) == name)
            return dynamic_cast<WebSpaceManagementTreeItem *>(tree->topLevelItem(row));
    }
    return nullptr;
}

// Reads the log as plain text, which is what the user sees; the tests count or search messages in
// it.
QString logText(WebSpaceManagementDialog &dialog)
{
    return dialog.findChild<QTextBrowser *>(QStringLiteral("edit_log"))->toPlainText();
}

// Calls the slot by its name, as a string, so renaming the slot breaks this at run time and not at
// compile time. The dialog lives in the test's own thread, so the call is direct and the tree is
// already rebuilt when this returns.
void giveListing(WebSpaceManagementDialog &dialog, const VirtualFileList &files)
{
    QVERIFY(
        QMetaObject::invokeMethod(&dialog, "asyncVFS_listReceived", Q_ARG(VirtualFileList, files)));
}

// Answers the removal confirmation with the button given, and keeps its texts.
struct ConfirmationAnswer
{
    // NoButton stands for closing the box without pressing a button; other values must be buttons
    // the box really has, since the pointer is used unchecked.
    QDialogButtonBox::StandardButton button = QDialogButtonBox::Yes;
    QString title;
    QString detail;
    // Counts the boxes answered, so a test can tell "no question" (0) from "asked once" (1).
    int asked = 0;
};

// The callback holds a reference to the answer, so the answer must outlive the returned object.
// Callers declare the answer first and keep the answerer in an inner block around the key press.
std::unique_ptr<ModalAnswerer> answerConfirmation(ConfirmationAnswer &answer)
{
    return std::make_unique<ModalAnswerer>([&answer](QWidget *modal) {
        auto *box = qobject_cast<StylizedMessageBox *>(modal);
        // Modal widgets of another type are left alone and not counted.
        if (!box)
            return;
        ++answer.asked;
        answer.title = box->windowTitle();
        answer.detail = box->detailedText();
        if (answer.button == QDialogButtonBox::NoButton)
            box->reject();
        else
            box->buttonBox()->button(answer.button)->click();
    });
}

// Replaces the selection instead of adding to it. An unknown name stops the loop and is printed in
// the failure, but the caller still continues with the lines selected so far.
void selectLines(WebSpaceManagementDialog &dialog, const QStringList &names)
{
    treeOf(dialog)->clearSelection();
    for (const QString &name : names) {
        WebSpaceManagementTreeItem *item = line(dialog, name);
        QVERIFY2(item, qPrintable(name));
        item->setSelected(true);
    }
}

} // namespace

// The web space browser against a pyftpdlib server on loopback, and its listing analysis on
// listings handed to it.
class tst_WebSpaceManagementDialog : public QObject
{
    Q_OBJECT

private slots:
    // Qt Test runs initTestCase once before the others, then the slots in the order declared. A
    // slot ending in _data is not a test: it supplies the rows for the slot of the same name
    // without the suffix.
    void initTestCase();
    void marksGroupsAndOrder();
    void parentLineAndOpening();
    void rootWithoutTrailingSlash();
    void removalConfirmation_data();
    void removalConfirmation();
    void logIsPlainText();
    void browseAndRemoveOnServer();
    void entriesOutsideTheRootAreNeverRemoved();
    void removedPublishedFilesAreSentAgain();
    void busyDialogCannotClose();
};

// Proxy variables of the machine could send loopback connections through a proxy, so they are
// unset for the whole process before any dialog exists. The time limits set here are the ones
// busyDialogCannotClose puts back after changing them.
void tst_WebSpaceManagementDialog::initTestCase()
{
    for (const char *name : {"http_proxy", "https_proxy", "ftp_proxy", "all_proxy", "HTTP_PROXY",
                             "FTP_PROXY", "ALL_PROXY"})
        qunsetenv(name);
    VFSCurl::setTimeLimits(5, 5, 3);
}

// Covers how a listing becomes lines: which names count as generated, which of them are merged,
// and how the result is sorted in both directions.
void tst_WebSpaceManagementDialog::marksGroupsAndOrder()
{
    WebSpaceManagementDialog dialog(nullptr, ftpWebSpace(closedPort(), QStringLiteral("/")),
                                    WebSpaceSite());
    // The worker tries to connect as soon as the dialog exists. Waiting for its error and then for
    // idleness keeps that first attempt from mixing with the listing handed over next, and the
    // tree is disabled while the dialog is busy.
    QTRY_VERIFY(logText(dialog).startsWith(QStringLiteral("ERROR :")));
    QTRY_VERIFY(!dialog.isBusy());
    giveListing(dialog,
                {remoteEntry("/vq_files/", true), remoteEntry("/tlvx_shop/", true),
                 remoteEntry("/VQ_FILES/", true), remoteEntry("/docs/", true),
                 remoteEntry("/./", true), remoteEntry("/vq_menu.js", false, 100),
                 remoteEntry("/sitemap.xml", false, 200), remoteEntry("/photo.jpg", false, 724),
                 remoteEntry("/photo.JPG", false), remoteEntry("/readme.txt", false)});

    // The root shows no "..", no "." line, and the three generated files as one line.
    const QString group = QStringLiteral("group of 3 tolvex files");
    // Ten entries give seven lines: "." is dropped and vq_menu.js, sitemap.xml and photo.jpg share
    // one. Case matters for the marks, so photo.JPG keeps its own line. The order is descending
    // with files before folders; upper case sorts below lower case, which puts VQ_FILES last.
    QCOMPARE(lineNames(dialog), QStringList({"readme.txt", "photo.JPG", group, "vq_files",
                                             "tlvx_shop", "docs", "VQ_FILES"}));
    // The group's size is the sum of its members: 100 + 200 + 724 = 1024.
    QCOMPARE(line(dialog, group)->text(2), FileSystemUtil::sizeText(1024));
    QCOMPARE(line(dialog, group)->members().size(), 3);
    // After a listing the first line is the current one, so the keyboard works without a click.
    QCOMPARE(treeOf(dialog)->currentItem()->text(1), QStringLiteral("readme.txt"));
    for (const auto &[name, generated] : {std::pair{"vq_files", true},
                                          {"tlvx_shop", true},
                                          {"VQ_FILES", false},
                                          {"photo.JPG", false}}) {
        QVERIFY2(line(dialog, name)->isGenerated() == generated, name);
    }
    // Different cache keys show that the two folders do not share one icon; the pixel check
    // further down shows that the pictures differ too.
    QVERIFY(line(dialog, "vq_files")->icon(0).cacheKey()
            != line(dialog, "VQ_FILES")->icon(0).cacheKey());

    // The window as drawn, and the badge in the picture of a generated folder only.
    dialog.show();
    QTemporaryDir grabs;
    const QString grabPath = grabs.filePath(QStringLiteral("web_space.png"));
    QVERIFY(dialog.grab().save(grabPath));
    QVERIFY(!QImage(grabPath).isNull());
    const QImage plainFolder = line(dialog, "VQ_FILES")->icon(0).pixmap(16, 16).toImage();
    const QImage badgedFolder = line(dialog, "vq_files")->icon(0).pixmap(16, 16).toImage();
    // The pixel at (11, 12) lies in the lower right part of the 16 by 16 icon, where the badge is
    // drawn. Moving or shrinking the badge may require another point here.
    QVERIFY(badgedFolder.pixelColor(11, 12) != plainFolder.pixelColor(11, 12));

    // A click on the first header sorts ascending: folders first, ".." would stay on top.
    treeOf(dialog)->header()->setSortIndicator(0, Qt::AscendingOrder);
    treeOf(dialog)->sortItems(0, Qt::AscendingOrder);
    QCOMPARE(lineNames(dialog), QStringList({"VQ_FILES", "docs", "tlvx_shop", "vq_files", group,
                                             "photo.JPG", "readme.txt"}));

    // One generated file gets its own badged line; an entry neither file nor folder an
    // empty one.
    VirtualFile odd = remoteEntry("/odd", false);
    // Clears the file flag that remoteEntry set, leaving an entry that is neither file nor folder.
    odd.setFile(false);
    giveListing(dialog, {remoteEntry("/vq_menu.js", false, 10), odd});
    // A new listing replaces the old lines instead of adding to them: two entries, two lines. A
    // lone generated file is shown under its own name, as there is nothing to group.
    QCOMPARE(treeOf(dialog)->topLevelItemCount(), 2);
    QVERIFY(line(dialog, "vq_menu.js")->isGenerated());
    QVERIFY(line(dialog, QString()));
    QVERIFY(line(dialog, QString())->data(0, Qt::UserRole).isNull());
}

// Follows the current folder down two levels and one back up, with listings handed over by the
// test at each step where lines are needed.
void tst_WebSpaceManagementDialog::parentLineAndOpening()
{
    WebSpaceManagementDialog dialog(nullptr, ftpWebSpace(closedPort(), QStringLiteral("/")),
                                    WebSpaceSite());
    QTRY_VERIFY(logText(dialog).startsWith(QStringLiteral("ERROR :")));
    QTRY_VERIFY(!dialog.isBusy());
    giveListing(dialog, {remoteEntry("/www/", true), remoteEntry("/index.html", false)});
    QVERIFY(!lineNames(dialog).contains(".."));

    // Return on a file opens nothing; on a folder it opens the folder.
    QTreeWidget *tree = treeOf(dialog);
    // The key acts on the current item, so setting it is enough; no selection or mouse click is
    // needed.
    tree->setCurrentItem(line(dialog, "index.html"));
    QTest::keyClick(tree, Qt::Key_Return);
    QCOMPARE(dialog.currentFolder(), QStringLiteral("/"));
    tree->setCurrentItem(line(dialog, "www"));
    QTest::keyClick(tree, Qt::Key_Return);
    // The folder changes during the key press itself, before any listing of it has arrived. That
    // is why the test can hand over the content of "/www/" right after.
    QCOMPARE(dialog.currentFolder(), QStringLiteral("/www/"));

    // The parent of a first-level folder is the root itself, never an empty path.
    giveListing(dialog, {remoteEntry("/www/site/", true)});
    QCOMPARE(lineNames(dialog).first(), QStringLiteral(".."));
    // The ".." line carries its target as the group of its info: "/" from "/www/", and "/www/"
    // from "/www/site/".
    QCOMPARE(line(dialog, "..")->info().group(), QStringLiteral("/"));
    tree->setCurrentItem(line(dialog, "site"));
    QTest::keyClick(tree, Qt::Key_Return);
    giveListing(dialog, {remoteEntry("/www/site/a.txt", false)});
    QCOMPARE(lineNames(dialog), QStringList({"..", "a.txt"}));
    QCOMPARE(line(dialog, "..")->info().group(), QStringLiteral("/www/"));

    // ".." stays first in either order.
    tree->sortItems(0, Qt::AscendingOrder);
    QCOMPARE(lineNames(dialog).first(), QStringLiteral(".."));
    tree->setCurrentItem(line(dialog, ".."));
    QTest::keyClick(tree, Qt::Key_Return);
    QCOMPARE(dialog.currentFolder(), QStringLiteral("/www/"));
}

// A root typed without its final "/" is still the root: going back up to it shows no "..".
void tst_WebSpaceManagementDialog::rootWithoutTrailingSlash()
{
    WebSpaceManagementDialog dialog(nullptr, ftpWebSpace(closedPort(), QStringLiteral("/www")),
                                    WebSpaceSite());
    QTRY_VERIFY(logText(dialog).startsWith(QStringLiteral("ERROR :")));
    QTRY_VERIFY(!dialog.isBusy());
    // Kept in a variable because the same listing is given twice: on arrival at the root and after
    // coming back up from docs.
    const VirtualFileList rootListing{remoteEntry("/www/docs/", true)};
    giveListing(dialog, rootListing);
    QCOMPARE(lineNames(dialog), QStringList({"docs"}));

    QTreeWidget *tree = treeOf(dialog);
    tree->setCurrentItem(line(dialog, "docs"));
    QTest::keyClick(tree, Qt::Key_Return);
    giveListing(dialog, {remoteEntry("/www/docs/a.txt", false)});
    QCOMPARE(lineNames(dialog), QStringList({"..", "a.txt"}));
    tree->setCurrentItem(line(dialog, ".."));
    QTest::keyClick(tree, Qt::Key_Return);
    // Going up from "/www/docs/" leads to "/www/", while the root was configured as "/www".
    // Comparing the two as plain strings would find them different and add a ".." line here.
    giveListing(dialog, rootListing);
    QCOMPARE(lineNames(dialog), QStringList({"docs"}));
}

// Each row gives the lines to select, how many questions to expect and the detail text of the
// question. The detail is compared only when a question is expected, so it stays empty in the last
// two rows.
void tst_WebSpaceManagementDialog::removalConfirmation_data()
{
    QTest::addColumn<QStringList>("selection");
    QTest::addColumn<int>("asked");
    QTest::addColumn<QString>("detail");
    QTest::newRow("two files and a folder")
        << QStringList{"a.txt", "b.txt", "docs"} << 1 << QStringLiteral("1 folders\n2 files");
    // The group line counts as its members: vq_a.js and vq_b.js make "2 files" although a single
    // line is selected.
    QTest::newRow("the group line")
        << QStringList{"group of 2 tolvex files"} << 1 << QStringLiteral("2 files");
    // The parent line is no candidate for removal, so selecting it alone asks nothing, just like
    // an empty selection.
    QTest::newRow("only the parent line") << QStringList{".."} << 0 << QString();
    QTest::newRow("nothing") << QStringList() << 0 << QString();
}

// Runs once per row, with a fresh dialog each time. It goes into "/www/" first because the root
// has no ".." line, which one of the rows selects.
void tst_WebSpaceManagementDialog::removalConfirmation()
{
    QFETCH(QStringList, selection);
    QFETCH(int, asked);
    QFETCH(QString, detail);
    WebSpaceManagementDialog dialog(nullptr, ftpWebSpace(closedPort(), QStringLiteral("/")),
                                    WebSpaceSite());
    QTRY_VERIFY(logText(dialog).startsWith(QStringLiteral("ERROR :")));
    QTRY_VERIFY(!dialog.isBusy());
    QTreeWidget *tree = treeOf(dialog);
    tree->setCurrentItem(nullptr);
    giveListing(dialog, {remoteEntry("/www/", true)});
    tree->setCurrentItem(line(dialog, "www"));
    QTest::keyClick(tree, Qt::Key_Return);
    giveListing(dialog, {remoteEntry("/www/a.txt", false), remoteEntry("/www/b.txt", false),
                         remoteEntry("/www/docs/", true), remoteEntry("/www/vq_a.js", false),
                         remoteEntry("/www/vq_b.js", false)});
    selectLines(dialog, selection);

    ConfirmationAnswer answer;
    // Refusing the removal keeps the rows to the question itself; browseAndRemoveOnServer covers
    // what follows a Yes.
    answer.button = QDialogButtonBox::Cancel;
    {
        // The answerer must exist before the key press, because the box opens and is answered
        // while keyClick is still running.
        const auto answerer = answerConfirmation(answer);
        QTest::keyClick(tree, Qt::Key_Delete);
    }
    QCOMPARE(answer.asked, asked);
    if (asked) {
        QCOMPARE(answer.title, QStringLiteral("Need confirmation..."));
        QCOMPARE(answer.detail, detail);
    }
    // Cancelled: nothing was queued, so the log holds the connection error alone.
    QCOMPARE(logText(dialog).count(QStringLiteral("ERROR")), 1);
}

void tst_WebSpaceManagementDialog::logIsPlainText()
{
    WebSpaceManagementDialog dialog(nullptr, ftpWebSpace(closedPort(), QStringLiteral("/")),
                                    WebSpaceSite());
    QTRY_VERIFY(logText(dialog).startsWith(QStringLiteral("ERROR :")));
    QTRY_VERIFY(!dialog.isBusy());
    QTextBrowser *log = dialog.findChild<QTextBrowser *>(QStringLiteral("edit_log"));
    QVERIFY(!log->openLinks());
    // Drops the connection error so that the text and the block count below can be compared
    // exactly.
    log->clear();

    // Names and messages come from the server: they are shown as they are, never as markup.
    const QString hostile = QStringLiteral("<a href='file:///etc'>x</a><b>y</b>");
    QVERIFY(QMetaObject::invokeMethod(&dialog, "onInfoConsole", Q_ARG(QString, hostile)));
    QVERIFY(QMetaObject::invokeMethod(&dialog, "onInfoConsole",
                                      Q_ARG(QString, QStringLiteral("second\nthird"))));
    // The tags come back as visible characters, which would not happen had they been read as HTML.
    // The line break inside the second message starts a new block, so two messages give 1 + 2 = 3
    // blocks.
    QCOMPARE(log->toPlainText(), hostile + QStringLiteral("\nsecond\nthird"));
    QVERIFY(!log->toHtml().contains(QStringLiteral("<a href")));
    QCOMPARE(log->document()->blockCount(), 3);
}

// Goes through the whole path on a real server: first listing, opening a folder, confirmed
// removal, the refresh after it and the way back to the root.
void tst_WebSpaceManagementDialog::browseAndRemoveOnServer()
{
    QTemporaryDir dir;
    const QString root = dir.filePath("root");
    for (const char *folder : {"www/site", "www/vq_files", "www/tlvx_shop"})
        QVERIFY(QDir().mkpath(root + "/" + folder));
    // docs holds a file and a subfolder with another file, so removing it has to go through its
    // content: FTP servers refuse RMD on a folder that is not empty.
    for (const char *file : {"www/vq_menu.js", "www/sitemap.xml", "www/photo.jpg", "www/readme.txt",
                             "www/notes.txt", "www/docs/a.txt", "www/docs/deep/b.txt"})
        writeFile(root + "/" + file, 10);
    FtpPeer peer(root, dir.filePath("ftpd.log"));
    QVERIFY(peer.start());

    WebSpaceManagementDialog dialog(nullptr, ftpWebSpace(peer.port(), QStringLiteral("/")),
                                    WebSpaceSite());
    dialog.show();
    QTRY_COMPARE_WITH_TIMEOUT(lineNames(dialog), QStringList({"www"}), 10000);
    QTRY_VERIFY(!dialog.isBusy());
    // The server reports no account name nor disk figures: no account line.
    QCOMPARE(logText(dialog), QString());

    QTreeWidget *tree = treeOf(dialog);
    tree->setCurrentItem(line(dialog, "www"));
    QTest::keyClick(tree, Qt::Key_Return);
    QTRY_VERIFY_WITH_TIMEOUT(lineNames(dialog).contains("readme.txt"), 10000);
    QCOMPARE(lineNames(dialog),
             QStringList({"..", "readme.txt", "notes.txt", "group of 3 tolvex files", "vq_files",
                          "tlvx_shop", "site", "docs"}));
    QTRY_VERIFY(!dialog.isBusy());

    selectLines(dialog, {"readme.txt", "notes.txt", "docs"});
    ConfirmationAnswer answer;
    {
        const auto answerer = answerConfirmation(answer);
        QTest::keyClick(tree, Qt::Key_Delete);
        QCOMPARE(answer.asked, 1);
    }
    // One message per selected line, so three in all, even though docs brings further files and a
    // folder with it. Waiting for the third also means the commands read below have been sent.
    QTRY_COMPARE_WITH_TIMEOUT(logText(dialog).count(QStringLiteral("Removed !")), 3, 10000);
    QVERIFY(logText(dialog).contains(QStringLiteral("Resource 'readme.txt' Removed !")));
    QVERIFY(logText(dialog).contains(QStringLiteral("Resource 'docs' Removed !")));
    QVERIFY(!QFileInfo::exists(root + "/www/readme.txt"));
    QVERIFY(!QFileInfo::exists(root + "/www/notes.txt"));
    QVERIFY(!QFileInfo::exists(root + "/www/docs"));
    QVERIFY(QFileInfo::exists(root + "/www/vq_menu.js"));
    // The files go before the folder.
    const QStringList log = peer.commands();
    // Index of the first command equal to the text, or -1 when it was not sent. The paths in the
    // commands are relative to the served folder, without a leading "/".
    const auto position = [&log](const QString &text) {
        for (int index = 0; index < log.size(); ++index) {
            if (log.at(index) == text)
                return index;
        }
        return -1;
    };
    QVERIFY(position("DELE www/notes.txt") < position("RMD www/docs"));

    // The folder is listed again once the removals are over.
    QTRY_VERIFY_WITH_TIMEOUT(!lineNames(dialog).contains("docs"), 5000);
    // Only a removal's end asks for another listing: none is due once the worker rests.
    QTRY_VERIFY_WITH_TIMEOUT(!dialog.isBusy() && !dialog.isRefreshPending(), 10000);
    int listingsAfterLastRemoval = 0;
    // position() searches the copy taken earlier, while the loop reads the commands anew to
    // include later ones. The index fits both because the copy is the beginning of the newer list.
    for (int index = position("RMD www/docs") + 1; index < peer.commands().size(); ++index) {
        const QString command = peer.commands().at(index);
        if (command.startsWith("LIST") || command.startsWith("MLSD") || command.startsWith("NLST"))
            ++listingsAfterLastRemoval;
    }
    // Three removals lead to one listing: the refresh waits for the last of them instead of
    // following each.
    QCOMPARE(listingsAfterLastRemoval, 1);

    // ".." from a first-level folder lists the root again.
    tree->setCurrentItem(line(dialog, ".."));
    QTest::keyClick(tree, Qt::Key_Return);
    QTRY_COMPARE_WITH_TIMEOUT(lineNames(dialog), QStringList({"www"}), 10000);
    QCOMPARE(dialog.currentFolder(), QStringLiteral("/"));
}

// The dialog must check paths itself before removing, because the names in a listing are the
// server's and need not lie in the folder that was asked for.
void tst_WebSpaceManagementDialog::entriesOutsideTheRootAreNeverRemoved()
{
    QTemporaryDir dir;
    const QString root = dir.filePath("root");
    writeFile(root + "/www/inside.txt", 5);
    writeFile(root + "/other/keep.txt", 5);
    FtpPeer peer(root, dir.filePath("ftpd.log"));
    QVERIFY(peer.start());

    WebSpaceManagementDialog dialog(nullptr, ftpWebSpace(peer.port(), QStringLiteral("/www/")),
                                    WebSpaceSite());
    QTRY_COMPARE_WITH_TIMEOUT(lineNames(dialog), QStringList({"inside.txt"}), 10000);
    QTRY_VERIFY(!dialog.isBusy());

    // A listing naming paths outside the browsed folder, as a hostile server could send.
    giveListing(dialog, {remoteEntry("/other/keep.txt", false), remoteEntry("/www/", true),
                         remoteEntry("/www/../other/", true)});
    // Three different cases against the root "/www/": a path elsewhere, the root itself, and one
    // that begins with "/www/" but leads to "/other/" through "..". A comparison of prefixes alone
    // would let the last one through.
    selectLines(dialog, {"keep.txt", "www", "other"});
    ConfirmationAnswer answer;
    {
        const auto answerer = answerConfirmation(answer);
        QTest::keyClick(treeOf(dialog), Qt::Key_Delete);
        QCOMPARE(answer.asked, 1);
    }
    // The question is still asked and answered with Yes; the refusal comes afterwards, with one
    // log message per entry.
    QCOMPARE(logText(dialog).count(QStringLiteral("lies outside the browsed folder")), 3);
    // The worker runs its commands in turn: once a listing asked now is answered, any removal
    // asked before it has reached the server.
    auto *worker = dialog.findChild<AsyncVFS *>();
    QVERIFY(worker);
    bool listed = false;
    // Connected before the listing is requested, so the answer cannot be missed. The flag is a
    // local captured by reference, and the dialog as context makes the callback run in the test's
    // thread.
    connect(worker, &AsyncVFS::listReceived, &dialog, [&listed] { listed = true; });
    worker->list(QStringLiteral("/www/"));
    QTRY_VERIFY_WITH_TIMEOUT(listed, 20000);
    QVERIFY(peer.commands("DELE").isEmpty());
    QVERIFY(peer.commands("RMD").isEmpty());
    QVERIFY(QFileInfo::exists(root + "/other/keep.txt"));
    QVERIFY(QFileInfo::exists(root + "/www/inside.txt"));
}

// What the user removes from the web space is no longer there: the next publication of the
// open site sends it again, and leaves the web space as the first publication did.
void tst_WebSpaceManagementDialog::removedPublishedFilesAreSentAgain()
{
    QTemporaryDir dir;
    const QString root = dir.filePath("root");
    QVERIFY(QDir().mkpath(root + "/www"));
    FtpPeer peer(root, dir.filePath("ftpd.log"));
    QVERIFY(peer.start());
    PublishingTestSite site;
    QVERIFY(site.opened());
    QVERIFY(site.addLibraryFile("1.wpml", "doc.txt", "library file"));
    site.setFtpTarget(peer.port(), FtpPeer::defaultUser(), FtpPeer::defaultPassword());
    QCOMPARE(site.publish().status, int(Publisher::StatusPublished));
    // Taken before own.txt is added, so it holds just what the publication sent; the tree after
    // the second publication is compared with it.
    const QStringList published = PublishingTestSite::treeOf(root + "/www");
    QVERIFY(published.contains(".htaccess"));
    QVERIFY(published.contains("vq_files/doc.txt"));
    // A file of the user's own, which no publication sent.
    writeFile(root + "/www/own.txt", 3);

    {
        // Unlike in the other tests, the dialog receives the site and the open project, which it
        // needs to know which removed files a publication had sent. The block destroys it before
        // the site is published again.
        WebSpaceManagementDialog dialog(nullptr, site.infos.webSpace, site.infos.site,
                                        &site.project);
        QTRY_VERIFY_WITH_TIMEOUT(lineNames(dialog).contains("own.txt"), 10000);
        QTRY_VERIFY(!dialog.isBusy());
        // Files of their own line, the group of generated files and a folder: all of them.
        const QStringList lines = lineNames(dialog);
        QVERIFY2(lines.contains("vq_files") && lines.contains(".htaccess"),
                 qPrintable(lines.join(' ')));
        selectLines(dialog, lines);
        ConfirmationAnswer answer;
        {
            const auto answerer = answerConfirmation(answer);
            QTest::keyClick(treeOf(dialog), Qt::Key_Delete);
            QCOMPARE(answer.asked, 1);
        }
        QTRY_COMPARE_WITH_TIMEOUT(PublishingTestSite::treeOf(root + "/www"), QStringList(), 10000);
        QTRY_VERIFY_WITH_TIMEOUT(logText(dialog).contains("Resource 'vq_files' Removed !"), 10000);
        QTRY_VERIFY(!dialog.isBusy());
        const QString log = logText(dialog);
        // own.txt is removed like the rest, but no publication had sent it, so the log must not
        // announce that it will be sent again.
        QVERIFY2(log.contains("The site's next publication sends 'vq_files' again.")
                     && log.contains("The site's next publication sends '.htaccess' again.")
                     && !log.contains("sends 'own.txt' again"),
                 qPrintable(log));
    }

    const PublicationRun again = site.publish();
    QVERIFY2(again.result, qPrintable(again.lastError));
    QCOMPARE(again.status, int(Publisher::StatusPublished));
    QCOMPARE(PublishingTestSite::treeOf(root + "/www"), published);
    // A third publication finds nothing to send, so the record of what is on the server agrees
    // again with what is there.
    QCOMPARE(site.publish().status, int(Publisher::StatusAlreadyPublished));
}

// Checks that neither Escape nor reject() closes the dialog while the worker is connecting, that
// the abort button ends the wait, and that closing then works.
void tst_WebSpaceManagementDialog::busyDialogCannotClose()
{
    // A server that accepts the connection and never greets keeps the connection running
    // while the test tries to close the dialog.
    QTcpServer silent;
    QVERIFY(silent.listen(QHostAddress::LocalHost));
    // Time limits far beyond the test's, so that only the abort ends the connection.
    VFSCurl::setTimeLimits(60, 60, 60);
    // The limits are shared by the process, so the guard puts them back even when a failed check
    // returns early; otherwise later connections would wait far longer.
    const auto restoreLimits = qScopeGuard([] { VFSCurl::setTimeLimits(5, 5, 3); });

    WebSpaceManagementDialog dialog(nullptr, ftpWebSpace(silent.serverPort(), QStringLiteral("/")),
                                    WebSpaceSite());
    dialog.show();
    QSignalSpy finished(&dialog, &QDialog::finished);
    QTRY_VERIFY_WITH_TIMEOUT(dialog.isBusy(), 5000);
    auto *abort = dialog.findChild<QPushButton *>(QStringLiteral("pbAbort"));
    QVERIFY(abort->isEnabled());
    QVERIFY(!treeOf(dialog)->isEnabled());
    QVERIFY(!dialog.findChild<QPushButton *>(QStringLiteral("but_remove"))->isEnabled());
    // Escape and a direct reject() are tried one after the other; both must leave the dialog
    // visible and finished() not emitted.
    QTest::keyClick(&dialog, Qt::Key_Escape);
    dialog.reject();
    QVERIFY(dialog.isVisible());
    QCOMPARE(finished.size(), 0);

    abort->click();
    // A loaded machine can take long to end the transfer thread's wait.
    QTRY_VERIFY_WITH_TIMEOUT(logText(dialog).contains(QStringLiteral("ERROR :Abort by user")),
                             30000);
    // The abort message can reach the log before the worker is idle, and closing is refused until
    // it is, so this wait has to come before the last reject().
    QTRY_VERIFY(!dialog.isBusy());
    QVERIFY(!abort->isEnabled());
    dialog.reject();
    // Exactly one signal: the refused attempts were dropped and not kept for later.
    QTRY_COMPARE(finished.size(), 1);
}

// The class with Q_OBJECT is declared in a .cpp, so the moc file has to be included at the end;
// without it the meta-object code is not compiled in and linking fails.
VELLORIA_TEST_MAIN(tst_WebSpaceManagementDialog)
#include "tst_WebSpaceManagementDialog.moc"
