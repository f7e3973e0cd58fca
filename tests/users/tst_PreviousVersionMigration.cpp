/*
 * Runs the migration from the welcome dialog on real files and compares the folder trees before
 * and after. init builds a previous folder with two profiles and two links, and a target folder
 * without a profile. migrate clicks the button, answers the modal windows that follow and returns
 * the message boxes in the order they were shown. The tests compare treeListing snapshots, so a
 * snapshot has to be taken before the step whose effect it checks. The tests work on the same
 * paths below the sandbox home, which init and cleanup both clear.
 */
#include "ModalAnswerer.h"
#include "SettingsSandbox.h"
#include "TestFiles.h"
#include "WelcomePages.h"

#include "project/ApplicationSettings.h"
#include "users/ProjectsModel.h"
#include "users/UsersChoiceDlg.h"
#include "widgets/CopyDialog.h"
#include "widgets/StylizedMessageBox.h"

#include <QApplication>
#include <QCryptographicHash>
#include <QDate>
#include <QDirIterator>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>

#include <memory>
#include <unistd.h>

namespace {

// The text a symbolic link holds, as it was made.
QString linkText(const QString &path)
{
    // readlink writes no terminator and returns the number of bytes, so only that many are
    // decoded; a failure gives an empty string. QFileInfo would return an absolute target and hide
    // whether a relative text such as .. was kept.
    QByteArray buffer(4096, '\0');
    const ssize_t length
        = ::readlink(QFile::encodeName(path).constData(), buffer.data(), size_t(buffer.size()));
    return length < 0 ? QString() : QFile::decodeName(buffer.left(length));
}

// Every entry below folder by its relative path: folders with a trailing "/", links with the
// text they hold (never followed), files with the sha1 of their content.
QStringList treeListing(const QString &folder)
{
    QStringList lines;
    // Paths are taken relative to this folder, so the listings of two folders are equal when their
    // contents are.
    const QDir root(folder);
    // Hidden is needed for names such as .hidden, and System for links whose target is gone.
    // FollowSymlinks is not set, so a link that loops back is listed once and never entered.
    QDirIterator it(folder, QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot,
                    QDirIterator::Subdirectories);
    while (it.hasNext()) {
        const QFileInfo info(it.next());
        const QString path = root.relativeFilePath(info.absoluteFilePath());
        // Links are tested first, because isDir looks at the target and would report a link to a
        // folder as a folder.
        if (info.isSymLink()) {
            lines.append(path + QStringLiteral(" -> ") + linkText(info.filePath()));
        } else if (info.isDir()) {
            lines.append(path + QLatin1Char('/'));
        } else {
            QFile file(info.filePath());
            QCryptographicHash hash(QCryptographicHash::Sha1);
            // A file that cannot be opened still gets a line, with the hash of no data.
            if (file.open(QIODevice::ReadOnly))
                hash.addData(&file);
            lines.append(QString::fromLatin1(hash.result().toHex()) + QStringLiteral("  ") + path);
        }
    }
    // QDirIterator promises no order, so two listings can only be compared once sorted.
    lines.sort();
    return lines;
}

// One message box as it was shown.
struct Box
{
    QString title;
    QString text;
    QString informativeText;
    // Stays empty when none of the push buttons is the default.
    QString defaultButton;
};

} // namespace

class tst_PreviousVersionMigration : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();
    void migratesAndKeepsTheReplacedFolder();
    void nothingChanges_data();
    void nothingChanges();
    void cancelledCopyChangesNothing();
    void customDataFolderStaysInUse();

private:
    // Starts the migration from the welcome dialog's page for users of the previous version;
    // the question is answered with answer, the copy cancelled at once when cancelCopy is set.
    QList<Box> migrate(UsersChoiceDlg &dialog, QDialogButtonBox::StandardButton answer,
                       bool cancelCopy = false);

    // Lies outside the documents folder. It holds the files one of the links points to, so a
    // change made through that link shows up here, and in one test the custom data folder.
    std::unique_ptr<QTemporaryDir> m_outside;
    // Ends with a slash, unlike the three paths below.
    QString m_documents;
    QString m_previous;
    QString m_target;
    // The name of the migration's unfinished copy. The tests put a stale one here or check that
    // none is left.
    QString m_temporary;
};

void tst_PreviousVersionMigration::init()
{
    m_outside = std::make_unique<QTemporaryDir>();
    m_documents = SettingsSandbox::home() + QStringLiteral("/Documents/");
    // Remains of an interrupted run would change which profiles and folder names are found.
    QDir(m_documents).removeRecursively();
    // The default data folder is the one in use.
    ApplicationSettings::setCustomDataFolder(QString());
    // Ties the paths below to the folder the program uses; if they differ, init ends here and the
    // test fails.
    QCOMPARE(ApplicationSettings::dataFolderPath(), m_documents + QStringLiteral("Velloria_4/"));
    m_previous = m_documents + QStringLiteral("Velloria");
    m_target = m_documents + QStringLiteral("Velloria_4");
    m_temporary = m_documents + QStringLiteral("$$_temp_import_Velloria_v3");

    // Two profiles, hidden files, a link out of the tree and a link that loops back into it.
    const QString out = m_outside->filePath(QStringLiteral("t/out"));
    QVERIFY(TestFiles::writeFile(out + QStringLiteral("/secret.txt"), "outside"));
    QVERIFY(TestFiles::writeFile(m_previous + QStringLiteral("/alice/user.xml"), "<alice/>"));
    QVERIFY(TestFiles::writeFile(m_previous + QStringLiteral("/alice/web_sites/site_1/.hidden"),
                                 "hidden"));
    QVERIFY(TestFiles::writeFile(m_previous + QStringLiteral("/bob/user.xml"), "<bob/>"));
    QVERIFY(TestFiles::writeFile(m_previous + QStringLiteral("/bob/web_sites/site_1/page.xml"),
                                 "<page/>"));
    // The first link has an absolute target outside the tree. The second holds the relative text
    // .., which leads from alice back to the previous folder itself, so a copy that followed links
    // would go round in circles.
    QVERIFY(QFile::link(out, m_previous + QStringLiteral("/link")));
    QVERIFY(QFile::link(QStringLiteral(".."), m_previous + QStringLiteral("/alice/loop")));

    // The folder in use holds program settings and a removed profile, but no profile.
    QVERIFY(TestFiles::writeFile(m_target + QStringLiteral("/settings.xml"), "<undefined/>"));
    // Names that begin with ~ are not profiles, so the dialog still opens on the page for
    // first-time users.
    QVERIFY(
        TestFiles::writeFile(m_target + QStringLiteral("/~removed_x_2017-01-02/user.xml"), "<x/>"));
}

void tst_PreviousVersionMigration::cleanup()
{
    // removeRecursively deletes links themselves and leaves their targets alone, so the loop does
    // no harm here.
    QDir(m_documents).removeRecursively();
    m_outside.reset();
}

QList<Box> tst_PreviousVersionMigration::migrate(UsersChoiceDlg &dialog,
                                                 QDialogButtonBox::StandardButton answer,
                                                 bool cancelCopy)
{
    QList<Box> boxes;
    // The click below returns only after the modal windows are closed, so the answers must be set
    // up first.
    ModalAnswerer answerer([&boxes, answer, cancelCopy](QWidget *modal) {
        if (auto *box = qobject_cast<StylizedMessageBox *>(modal)) {
            Box shown{box->windowTitle(), box->text(), box->informativeText(), QString()};
            // Finds the button that the Enter key would press, so a test can check which answer is
            // preselected.
            for (QAbstractButton *button : box->buttonBox()->buttons()) {
                if (auto *push = qobject_cast<QPushButton *>(button); push && push->isDefault())
                    shown.defaultButton = push->text();
            }
            boxes.append(shown);
            // The first box is the question and gets the requested answer; later ones are notices
            // and are simply accepted. NoButton stands for closing the question without pressing
            // any of its buttons.
            if (boxes.size() > 1)
                box->accept();
            else if (answer == QDialogButtonBox::NoButton)
                box->reject();
            else
                box->buttonBox()->button(answer)->click();
        } else if (auto *copy = qobject_cast<CopyDialog *>(modal); copy && cancelCopy) {
            // Without cancelCopy the copy dialog is left alone and closes when the copy is done.
            copy->reject();
        }
    });
    dialog.findChild<QAbstractButton *>(QStringLiteral("sbFirstTimeV3Migrate"))->click();
    return boxes;
}

// Migrates twice on the same day. The folder that is replaced must be renamed and not deleted, and
// the second run must not touch the folder the first one set aside.
void tst_PreviousVersionMigration::migratesAndKeepsTheReplacedFolder()
{
    // A copy left by an earlier attempt.
    QVERIFY(TestFiles::writeFile(m_temporary + QStringLiteral("/stale.txt"), "stale"));
    // Taken before the migration runs. Afterwards previous and outside must be unchanged, and
    // replaced must turn up under the new name.
    const QStringList previous = treeListing(m_previous);
    const QStringList replaced = treeListing(m_target);
    const QStringList outside = treeListing(m_outside->path());

    UsersChoiceDlg dialog(nullptr, nullptr);
    QCOMPARE(WelcomePages::currentPage(dialog), QStringLiteral("wFirstTimeV3"));
    const QList<Box> boxes = migrate(dialog, QDialogButtonBox::Ok);

    const QString aside = QStringLiteral("Velloria_4_before_migration_")
                          + QDate::currentDate().toString(QStringLiteral("yyyy-MM-dd"));
    QCOMPARE(boxes.size(), 2);
    QCOMPARE(boxes.at(0).title, QStringLiteral("Migration"));
    QCOMPARE(boxes.at(0).text, QStringLiteral("Migration"));
    QCOMPARE(boxes.at(0).informativeText,
             QStringLiteral("All Velloria v3 files will be copied to the v4 folder '%1'")
                 .arg(m_target + QLatin1Char('/')));
    // With Cancel preselected, pressing Enter alone does not start the migration.
    QCOMPARE(boxes.at(0).defaultButton, QStringLiteral("Cancel"));
    QCOMPARE(boxes.at(1).text,
             QStringLiteral("The previous folder was kept as %1").arg(m_documents + aside));

    QCOMPARE(treeListing(m_previous), previous);
    // Equal listings mean that hidden files, file contents and link texts all arrived. The loop
    // still holds .. and so leads to the new folder now.
    QCOMPARE(treeListing(m_target), previous);
    QVERIFY(QFileInfo(m_target + QStringLiteral("/link")).isSymLink());
    QVERIFY(QFileInfo(m_target + QStringLiteral("/alice/loop")).isSymLink());
    QCOMPARE(treeListing(m_documents + aside), replaced);
    QCOMPARE(treeListing(m_outside->path()), outside);
    QVERIFY(!QFileInfo::exists(m_temporary));

    QCOMPARE(WelcomePages::currentPage(dialog), QStringLiteral("wProjects"));
    // A link to a folder stands for a profile, as in any data folder.
    QCOMPARE(ApplicationSettings::userNames(), (QStringList{"alice", "bob", "link"}));
    QCOMPARE(dialog.projectsModel()->rowCount(), 3);
    QCOMPARE(dialog.selectedUserName(), QStringLiteral("alice"));

    // A second migration keeps the first one's folder as well.
    QVERIFY(QFile::remove(m_target + QStringLiteral("/bob/user.xml")));
    // The target holds profiles by now. migrate finds the button by its object name and clicks it
    // whichever page is current.
    UsersChoiceDlg again(nullptr, nullptr);
    const QList<Box> second = migrate(again, QDialogButtonBox::Ok);
    // The name from the first run is taken, so a 0 is appended to it. value(1) gives an empty Box
    // when no second box was shown, and the comparison then fails without reading past the end.
    QCOMPARE(second.value(1).text, QStringLiteral("The previous folder was kept as %1")
                                       .arg(m_documents + aside + QLatin1Char('0')));
    QCOMPARE(treeListing(m_target), previous);
    QCOMPARE(treeListing(m_documents + aside), replaced);
}

void tst_PreviousVersionMigration::nothingChanges_data()
{
    QTest::addColumn<int>("answer");
    QTest::addColumn<bool>("previousFolder");
    // The first two rows turn the question down, by button and by closing it. The last one agrees
    // to it but leaves nothing to copy.
    QTest::newRow("cancelled") << int(QDialogButtonBox::Cancel) << true;
    QTest::newRow("question closed") << int(QDialogButtonBox::NoButton) << true;
    QTest::newRow("no previous folder") << int(QDialogButtonBox::Ok) << false;
}

void tst_PreviousVersionMigration::nothingChanges()
{
    QFETCH(int, answer);
    QFETCH(bool, previousFolder);
    // The dialog is built while the previous folder still exists, so in the last row the folder
    // disappears between opening the dialog and the click.
    UsersChoiceDlg dialog(nullptr, nullptr);
    if (!previousFolder)
        QVERIFY(QDir(m_previous).removeRecursively());
    // Listed after the optional removal, so only changes made by the migration can show up as a
    // difference.
    const QStringList before = treeListing(m_documents);

    const QList<Box> boxes = migrate(dialog, static_cast<QDialogButtonBox::StandardButton>(answer));
    // Only the question was asked.
    QCOMPARE(boxes.size(), 1);
    QCOMPARE(treeListing(m_documents), before);
    QCOMPARE(WelcomePages::currentPage(dialog), QStringLiteral("wFirstTimeV3"));
}

void tst_PreviousVersionMigration::cancelledCopyChangesNothing()
{
    // Large enough for the copy to be running when it is cancelled.
    QFile large(m_previous + QStringLiteral("/bob/web_sites/site_1/video.bin"));
    QVERIFY(large.open(QIODevice::WriteOnly));
    // resize sets the length without the test writing any data: 256 << 20 is 268435456 bytes, or
    // 256 MiB. The file is added before the dialog is built, so it is part of the copy.
    QVERIFY(large.resize(qint64(256) << 20));
    large.close();
    const QStringList replaced = treeListing(m_target);

    UsersChoiceDlg dialog(nullptr, nullptr);
    const QList<Box> boxes = migrate(dialog, QDialogButtonBox::Ok, true);

    QCOMPARE(boxes.size(), 2);
    QCOMPARE(boxes.at(1).title, QStringLiteral("Migration"));
    QCOMPARE(boxes.at(1).text,
             QStringLiteral("The migration was not completed; nothing was changed."));
    QVERIFY(!QFileInfo::exists(m_temporary));
    QCOMPARE(treeListing(m_target), replaced);
    // Only the two folders from init remain, so there is neither a temporary copy nor a folder
    // that was set aside.
    QCOMPARE(TestFiles::entryNames(m_documents), (QStringList{"Velloria", "Velloria_4"}));
    QCOMPARE(WelcomePages::currentPage(dialog), QStringLiteral("wFirstTimeV3"));
}

void tst_PreviousVersionMigration::customDataFolderStaysInUse()
{
    // The migration fills the default folder named in its question; a custom folder in use is
    // neither filled nor left, so its list does not show the copied profiles.
    const QString custom = m_outside->filePath(QStringLiteral("custom")) + QLatin1Char('/');
    // The folder exists but is empty. It holds no profile, so the dialog opens on the same page as
    // with the default folder.
    QVERIFY(QDir().mkpath(custom));
    ApplicationSettings::setCustomDataFolder(custom);
    QCOMPARE(ApplicationSettings::dataFolderPath(), custom);
    const QStringList previous = treeListing(m_previous);

    UsersChoiceDlg dialog(nullptr, nullptr);
    QCOMPARE(WelcomePages::currentPage(dialog), QStringLiteral("wFirstTimeV3"));
    const QList<Box> boxes = migrate(dialog, QDialogButtonBox::Ok);
    // Makes sure that at(0) below has a box to read.
    QVERIFY(!boxes.isEmpty());
    QCOMPARE(boxes.at(0).informativeText,
             QStringLiteral("All Velloria v3 files will be copied to the v4 folder '%1'")
                 .arg(m_target + QLatin1Char('/')));

    QCOMPARE(treeListing(m_target), previous);
    QCOMPARE(treeListing(m_previous), previous);
    QCOMPARE(ApplicationSettings::dataFolderPath(), custom);
    QCOMPARE(TestFiles::entryNames(custom), QStringList());
    QCOMPARE(dialog.projectsModel()->rowCount(), 0);
    QCOMPARE(WelcomePages::currentPage(dialog), QStringLiteral("wFirstTimeV3"));
}

SETTINGS_TEST_MAIN(tst_PreviousVersionMigration)
#include "tst_PreviousVersionMigration.moc"
