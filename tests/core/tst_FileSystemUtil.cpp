/*
 * Checks the FileSystemUtil functions, and with them FileIdentity and WholeFileBytes, against real
 * files in a temporary folder. Most tests build a small tree with writeEntry, call one function
 * and compare the sorted listing from tree and the bytes from readEntry, so that leftovers show as
 * well as wrong results. Links to a folder outside the tree appear throughout, to prove that
 * nothing behind them is copied, counted or deleted. Checks that depend on missing write
 * permission go through runAs, which forks and drops to an unprivileged user when the test runs as
 * root; the files must be given to that user first. Language, locale, umask and size limits belong
 * to the whole process, so tests that change them put them back.
 */
#include "TestMain.h"
#include "core/language/LanguageManager.h"
#include "core/util/FileIdentity.h"
#include "core/util/FileSystemUtil.h"
#include "core/util/WholeFileBytes.h"

#include <QDateTime>
#include <QDeadlineTimer>
#include <QDirIterator>
#include <QLocale>
#include <QRandomGenerator>
#include <QTemporaryDir>
#include <QTest>
#include <QThread>

#include <algorithm>
#include <csignal>
#include <functional>
#include <pwd.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

namespace {

// Makes the folders above path first, then truncates or creates the file. If the folders could not
// be made, open fails and the result is false; empty contents count as written, since 0 bytes
// equal 0.
bool writeEntry(const QString &path, const QByteArray &contents = QByteArray())
{
    FileSystemUtil::makePath(path);
    QFile file(path);
    return file.open(QIODevice::WriteOnly) && file.write(contents) == contents.size();
}

// Bytes of every value, the same for the same size.
QByteArray randomBytes(qint64 size)
{
    QByteArray bytes(size, Qt::Uninitialized);
    // The size is the seed, so a test gets the same bytes on each run and a failure can be
    // repeated.
    QRandomGenerator random{quint32(size)};
    for (char &c : bytes)
        c = char(random.bounded(256));
    return bytes;
}

// The marker keeps a file that cannot be opened apart from an empty one, and shows up readably in
// a failed comparison.
QByteArray readEntry(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("<missing>");
}

// Every entry below root (hidden ones included, links not followed), relative and sorted.
QStringList tree(const QString &root)
{
    QStringList entries;
    // Links are not followed: a link to a folder appears as one entry without its content.
    QDirIterator it(root, QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot,
                    QDirIterator::Subdirectories);
    while (it.hasNext())
        entries.append(QDir(root).relativeFilePath(it.next()));
    entries.sort();
    return entries;
}

// Keeps the order of infos, unlike tree, so that callers can check the order in which a function
// lists its files.
QStringList paths(const QFileInfoList &infos, const QString &root)
{
    QStringList result;
    for (const QFileInfo &info : infos)
        result.append(QDir(root).relativeFilePath(info.absoluteFilePath()));
    return result;
}

// Sets the whole permission set to read for owner, group and others, which also takes away any
// execute permission.
void makeReadOnly(const QString &path)
{
    QFile::setPermissions(path,
                          QFileDevice::ReadOwner | QFileDevice::ReadGroup | QFileDevice::ReadOther);
}

// Write permissions mean nothing to root, so checks about them run as the unprivileged user
// "nobody" when the test runs as root.
const passwd *unprivilegedUser()
{
    // Null has two causes: the test does not run as root, or the system has no user "nobody". In
    // both cases runAs stays in this process. The entry belongs to the C library and is not to be
    // freed.
    return ::geteuid() == 0 ? ::getpwnam("nobody") : nullptr;
}

bool giveTo(const passwd *user, const QString &path)
{
    // lchown changes a link itself and not the file it points to. Without a user there is nothing
    // to do, which counts as success.
    return !user || ::lchown(QFile::encodeName(path).constData(), user->pw_uid, user->pw_gid) == 0;
}

// Hands over what lies below root first and root last, and stops at the first failure. Links are
// handed over but not entered.
bool giveTreeTo(const passwd *user, const QString &root)
{
    QDirIterator it(root, QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot,
                    QDirIterator::Subdirectories);
    while (it.hasNext()) {
        if (!giveTo(user, it.next()))
            return false;
    }
    return giveTo(user, root);
}

// Runs check in a child process as user (in this process when there is none); returns its exit
// code.
int runAs(const passwd *user, const std::function<int()> &check)
{
    // Without a user the check runs here and its value is returned as it is. In a child only the
    // low eight bits of the value survive, so checks return small numbers.
    if (!user)
        return check();
    const pid_t pid = ::fork();
    // The group is changed before the user, because after setuid the process no longer has the
    // right to change it. _exit ends the child without running the exit handlers or flushing the
    // output buffers it inherited from the test.
    if (pid == 0) {
        if (::setgid(user->pw_gid) != 0 || ::setuid(user->pw_uid) != 0)
            ::_exit(255);
        ::_exit(check());
    }
    int status = 0;
    ::waitpid(pid, &status, 0);
    // A child ended by a signal has no exit code; -1 keeps it apart from the codes 0 to 255.
    return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

} // namespace

// QtTest runs init before and cleanup after each test and each data row; a slot whose name ends in
// _data supplies the rows for the slot of the same name without it.
class tst_FileSystemUtil : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();
    void sizeText_data();
    void sizeText();
    void makePath_data();
    void makePath();
    void copyFile();
    void copyFileKeepsDestinationOnFailure();
    void copyFileOntoItself();
    void workFiles_data();
    void workFiles();
    void workFileFailures();
    void linkedWorkFiles();
    void uniqueFileName();
    void isBareName_data();
    void isBareName();
    void isInside_data();
    void isInside();
    void copyFolder();
    void isFolderEmptyAndSize();
    void findFiles();
    void removeEmptyFolders();
    void countReadOnlyFiles();
    void fileEntryLists();
    void listFilesAsQDir_data();
    void listFilesAsQDir();
    void fileListProcessesEvents();
    void imageNameFilters();
    void removeFolder();
    void removeFolderLeavesLinkedFolder();
    void removeFolderReportsFailures();
    void removeFiles();
    void fileChecksum();
    void equalFiles();
    void wholeFileBytes_data();
    void wholeFileBytes();
    void readFile_data();
    void readFile();
    void readFileRefusals();
    void settledIdentity_data();
    void settledIdentity();
    void settledLookShowsTheNextChange();

private:
    // Joins by text alone: the entry need not exist, and parts such as "/./" or a trailing slash
    // reach the tested function unchanged.
    QString path(const QString &relative) const { return m_dir->filePath(relative); }

    QScopedPointer<QTemporaryDir> m_dir;
};

void tst_FileSystemUtil::init()
{
    m_dir.reset(new QTemporaryDir);
    QVERIFY(m_dir->isValid());
}

// Puts the language and the default locale back, which sizeText changes for the whole process, and
// deletes the folder. It also runs after a failed test.
void tst_FileSystemUtil::cleanup()
{
    LanguageManager::setCurrentLanguage(QString());
    QLocale::setDefault(QLocale::c());
    m_dir.reset();
}

void tst_FileSystemUtil::sizeText_data()
{
    QTest::addColumn<QString>("language");
    QTest::addColumn<qint64>("size");
    QTest::addColumn<QString>("text");
    QTest::newRow("negative") << "" << qint64(-5) << "-5 B";
    QTest::newRow("zero") << "" << qint64(0) << "0 B";
    QTest::newRow("1024") << "" << qint64(1024) << "1024 B";
    QTest::newRow("1025") << "" << qint64(1025) << "1.00 kB";
    QTest::newRow("1536") << "en" << qint64(1536) << "1.50 kB";
    QTest::newRow("1 MiB") << "" << qint64(1048576) << "1024.00 kB";
    QTest::newRow("1 MiB + 1") << "" << qint64(1048577) << "1.00 MB";
    QTest::newRow("1 GiB") << "" << qint64(1073741824) << "1024.00 MB";
    QTest::newRow("1 GiB + 1") << "" << qint64(1073741825) << "1.00 GB";
    QTest::newRow("5 GiB") << "" << qint64(5368709120) << "5.00 GB";
    QTest::newRow("fr bytes") << "fr" << qint64(12) << "12 octets";
    QTest::newRow("fr kilo") << "fr" << qint64(2048) << "2.00 Ko";
    QTest::newRow("fr decimals") << "fr" << qint64(1536) << "1.50 Ko";
    QTest::newRow("fr mega") << "fr" << qint64(3145728 + 1) << "3.00 Mo";
    QTest::newRow("fr giga") << "fr" << qint64(5368709120) << "5.00 Go";
    // The language code is compared with its letter case, so "FR" gets the default units.
    QTest::newRow("FR is not fr") << "FR" << qint64(12) << "12 B";
}

void tst_FileSystemUtil::sizeText()
{
    QFETCH(QString, language);
    QFETCH(qint64, size);
    QFETCH(QString, text);
    // The decimal point stays "." whatever the locale.
    QLocale::setDefault(QLocale(QLocale::French, QLocale::France));
    LanguageManager::setCurrentLanguage(language);
    QCOMPARE(FileSystemUtil::sizeText(size), text);
}

// Expected are the folders up to the last slash: "x/y" makes x alone, because y is taken for a
// file, while "x/y/" makes both.
void tst_FileSystemUtil::makePath_data()
{
    QTest::addColumn<QString>("target");
    QTest::addColumn<QStringList>("created");
    QTest::newRow("file in two folders") << "a/b/page.xml" << QStringList{"a", "a/b"};
    QTest::newRow("last part is a file") << "x/y" << QStringList{"x"};
    QTest::newRow("trailing slash") << "x/y/" << QStringList{"x", "x/y"};
    QTest::newRow("doubled slash") << "x//y/z" << QStringList{"x", "x/y"};
    // A file stands where a folder is needed, so nothing is made. The test still expects true from
    // makePath for this row.
    QTest::newRow("below a file") << "file/y/z" << QStringList();
}

void tst_FileSystemUtil::makePath()
{
    QFETCH(QString, target);
    QFETCH(QStringList, created);
    QVERIFY(writeEntry(path("file")));
    QVERIFY(FileSystemUtil::makePath(path(target)));
    // Every row starts with this file in the folder, so it belongs to each expected listing, which
    // must be sorted as tree sorts.
    created.append(QStringLiteral("file"));
    created.sort();
    QCOMPARE(tree(m_dir->path()), created);

    // A path without "/" is a bare file name: nothing is made, not even in the current folder.
    const QString current = QDir::currentPath();
    QDir::setCurrent(m_dir->path());
    QVERIFY(FileSystemUtil::makePath(QStringLiteral("loose")));
    QDir::setCurrent(current);
    QCOMPARE(tree(m_dir->path()), created);
}

// First a copy into a folder that is not there yet, then one over an existing file.
void tst_FileSystemUtil::copyFile()
{
    QVERIFY(writeEntry(path("in/a.png"), "png data"));
    QFile::setPermissions(path("in/a.png"),
                          QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
    // A destination ending in a slash names a folder: it is made, and the copy keeps the name
    // a.png.
    QVERIFY(FileSystemUtil::copyFile(path("in/a.png"), path("out/deeper/")));
    QCOMPARE(readEntry(path("out/deeper/a.png")), QByteArray("png data"));
    // The mask 0x7077 keeps the bits for owner, group and others and drops Qt's "user" bits
    // (0x0700), which depend on who runs the test. Read, write and execute for the owner give
    // 0x7000.
    QCOMPARE(QFileInfo(path("out/deeper/a.png")).permissions() & 0x7077,
             QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);

    QVERIFY(writeEntry(path("in/b.txt"), "new"));
    // The old content is longer than the new, so a copy that wrote over it without shortening the
    // file would leave a tail.
    QVERIFY(writeEntry(path("out/b.txt"), "older and longer"));
    QVERIFY(FileSystemUtil::copyFile(path("in/b.txt"), path("out/b.txt")));
    QCOMPARE(readEntry(path("out/b.txt")), QByteArray("new"));
    // The listing would also show a temporary file left beside the copies.
    QCOMPARE(tree(path("out")), QStringList({"b.txt", "deeper", "deeper/a.png"}));
}

void tst_FileSystemUtil::copyFileKeepsDestinationOnFailure()
{
    QVERIFY(writeEntry(path("out/b.txt"), "keep me"));
    QVERIFY(!FileSystemUtil::copyFile(path("missing.txt"), path("out/b.txt")));
    QCOMPARE(readEntry(path("out/b.txt")), QByteArray("keep me"));

    // A folder in the way cannot be replaced by a file; no temporary copy is left behind.
    QVERIFY(writeEntry(path("in/c.txt"), "data"));
    // The folder has content, so it cannot be taken away by simply removing an empty folder
    // either.
    QVERIFY(QDir().mkpath(path("out/c.txt/inside")));
    QVERIFY(!FileSystemUtil::copyFile(path("in/c.txt"), path("out/c.txt")));
    QCOMPARE(tree(path("out")), QStringList({"b.txt", "c.txt", "c.txt/inside"}));
}

// Copying a file onto itself must succeed and change nothing, even when the two paths differ as
// text. Opening the destination for writing first would empty the source.
void tst_FileSystemUtil::copyFileOntoItself()
{
    QVERIFY(writeEntry(path("d/a.txt"), "same"));
    const QDateTime modified = QFileInfo(path("d/a.txt")).lastModified();
    // A moment passes so that a rewrite of the file would show as a later modification time.
    QTest::qSleep(20);
    QVERIFY(FileSystemUtil::copyFile(path("d/a.txt"), path("d/./a.txt")));
    QVERIFY(FileSystemUtil::copyFile(path("d/a.txt"), path("d/")));
    QCOMPARE(readEntry(path("d/a.txt")), QByteArray("same"));
    QCOMPARE(QFileInfo(path("d/a.txt")).lastModified(), modified);
    QCOMPARE(tree(path("d")), QStringList{"a.txt"});
    // The same file under another name, through a link or a second name of it: the names stay
    // as they are, the link a link.
    QVERIFY(QFile::link(path("d/a.txt"), path("d/link.txt")));
    QVERIFY(::link(QFile::encodeName(path("d/a.txt")).constData(),
                   QFile::encodeName(path("d/twin.txt")).constData())
            == 0);
    QVERIFY(FileSystemUtil::copyFile(path("d/a.txt"), path("d/link.txt")));
    // Source and destination are now a link and a second hard name. Neither path equals the other
    // as text, yet both lead to the same file.
    QVERIFY(FileSystemUtil::copyFile(path("d/link.txt"), path("d/twin.txt")));
    QVERIFY(QFileInfo(path("d/link.txt")).isSymLink());
    QCOMPARE(QFileInfo(path("d/twin.txt")).lastModified(), modified);
    QCOMPARE(readEntry(path("d/twin.txt")), QByteArray("same"));
}

// The writes of a pass's work folder, through the file new to its folder and through the one
// that replaces an earlier file, a link or the source itself, under a process mask that takes
// away permissions asked for, one that takes away others and none. A copy from the source read
// once for several copies gives what the copy from its path gives.
void tst_FileSystemUtil::workFiles_data()
{
    // "how" picks the function, "before" says what stands at the target, and "entries" is the
    // whole tree expected afterwards, in the sorted order of tree.
    QTest::addColumn<QString>("how");
    QTest::addColumn<QString>("before");
    QTest::addColumn<QString>("target");
    QTest::addColumn<QStringList>("entries");
    QTest::addColumn<uint>("mask");
    const QStringList deeper{"in", "in/source.bin", "out", "out/deeper", "out/deeper/t.bin"};
    const QStringList beside{"in", "in/source.bin", "out", "out/t.bin"};
    // kept.bin is the file the link points to; it must still be there after the link has been
    // replaced.
    const QStringList linked{"in", "in/source.bin", "kept.bin", "out", "out/t.bin"};
    // A write asks for 0644 and a copy for the source's 0740. Mask 0077 would cut these to 0600
    // and 0700 and so reveal a function that lets the mask in. Three masks, three ways and three
    // starting states make 27 rows, and the two below make 29.
    for (const uint mask : {0077u, 0022u, 0u}) {
        for (const char *how : {"write", "copy", "held copy"}) {
            QTest::addRow("%s, new in new folders, mask %o", how, mask)
                << how << ""
                << "out/deeper/t.bin" << deeper << mask;
            QTest::addRow("%s, over a longer file, mask %o", how, mask)
                << how << "file"
                << "out/t.bin" << beside << mask;
            QTest::addRow("%s, over a link, mask %o", how, mask) << how << "link"
                                                                 << "out/t.bin" << linked << mask;
        }
    }
    // A source copied onto itself is left as it is.
    for (const char *how : {"copy", "held copy"}) {
        QTest::addRow("%s onto itself", how)
            << how << ""
            << "in/source.bin" << QStringList{"in", "in/source.bin"} << 0077u;
    }
}

void tst_FileSystemUtil::workFiles()
{
    QFETCH(QString, how);
    QFETCH(QString, before);
    QFETCH(QString, target);
    QFETCH(QStringList, entries);
    QFETCH(uint, mask);
    // More than one block of a copy, with bytes that no text would hold.
    QByteArray data;
    // 7 and 256 have no common factor, so each run of 256 bytes holds every value once: 0, 7, 14
    // and so on up to 252, then 3.
    for (int i = 0; i < 200000; ++i)
        data.append(char(i * 7 % 256));
    QVERIFY(writeEntry(path("in/source.bin"), data));
    const auto sourcePermissions = QFileDevice::ReadOwner | QFileDevice::WriteOwner
                                   | QFileDevice::ExeOwner | QFileDevice::ReadGroup;
    QVERIFY(QFile::setPermissions(path("in/source.bin"), sourcePermissions));
    // The earlier file is 100000 bytes longer than the data, so a leftover tail would be noticed.
    if (before == QLatin1String("file"))
        QVERIFY(writeEntry(path(target), QByteArray(300000, 'x')));
    if (before == QLatin1String("link")) {
        QVERIFY(writeEntry(path("kept.bin"), "kept"));
        QVERIFY(QDir().mkpath(path("out")));
        QVERIFY(QFile::link(path("kept.bin"), path(target)));
    }
    // Read in advance, while the mask is still the process's own. The maximum equals the size of
    // the file, which is allowed.
    const std::optional<FileSystemUtil::CopySource> held
        = FileSystemUtil::readCopySource(path("in/source.bin"), data.size());
    QVERIFY(held);
    // The process's mask takes no part in the permissions given.
    const mode_t processMask = ::umask(mode_t(mask));
    const bool copy = how != QLatin1String("write");
    const bool done
        = how == QLatin1String("held copy")
              ? FileSystemUtil::copyToWorkFile(*held, path("in/source.bin"), path(target))
          : copy ? FileSystemUtil::copyToWorkFile(path("in/source.bin"), path(target))
                 : FileSystemUtil::writeWorkFile(path(target), data);
    ::umask(processMask);
    // Checked only now that the mask is back: a failed QVERIFY returns at once and would leave the
    // changed mask to the tests that follow.
    QVERIFY(done);
    QCOMPARE(tree(m_dir->path()), entries);
    QCOMPARE(readEntry(path(target)), data);
    // The link itself is replaced. Writing through it would change kept.bin, which the next check
    // rules out.
    QVERIFY(!QFileInfo(path(target)).isSymLink());
    if (before == QLatin1String("link"))
        QCOMPARE(readEntry(path("kept.bin")), QByteArray("kept"));
    const auto readableByAll = QFileDevice::ReadOwner | QFileDevice::WriteOwner
                               | QFileDevice::ReadGroup | QFileDevice::ReadOther;
    // A copy takes over the permissions of its source, while a written file is readable by all and
    // writable by its owner, whichever mask was set.
    QCOMPARE(QFileInfo(path(target)).permissions() & 0x7077,
             copy ? sourcePermissions : readableByAll);
}

// Goes through refused sources, a folder in the way and a write that breaks off. In each case the
// listing shows that nothing was added.
void tst_FileSystemUtil::workFileFailures()
{
    // No source: nothing is made, not even the folders.
    QVERIFY(!FileSystemUtil::copyToWorkFile(path("missing.bin"), path("out/t.bin")));
    // A folder as source is refused like a missing file, before any folder of the destination is
    // made.
    QVERIFY(!FileSystemUtil::copyToWorkFile(m_dir->path(), path("out/t.bin")));
    QVERIFY(!FileSystemUtil::readCopySource(path("missing.bin"), 100));
    QVERIFY(!FileSystemUtil::readCopySource(m_dir->path(), 100));
    QCOMPARE(tree(m_dir->path()), QStringList());

    // A folder in the way stays, with nothing beside it.
    QVERIFY(QDir().mkpath(path("out/t.bin/inside")));
    QVERIFY(writeEntry(path("in/source.bin"), "data"));
    QVERIFY(!FileSystemUtil::writeWorkFile(path("out/t.bin"), "data"));
    QVERIFY(!FileSystemUtil::copyToWorkFile(path("in/source.bin"), path("out/t.bin")));
    // The file has exactly 4 bytes, so a maximum of 4 is enough, while 3 is refused further down.
    const std::optional<FileSystemUtil::CopySource> held
        = FileSystemUtil::readCopySource(path("in/source.bin"), 4);
    QVERIFY(held);
    QCOMPARE(held->bytes, QByteArray("data"));
    QVERIFY(!FileSystemUtil::copyToWorkFile(*held, path("in/source.bin"), path("out/t.bin")));
    // A source larger than asked for is not held.
    QVERIFY(!FileSystemUtil::readCopySource(path("in/source.bin"), 3));
    QCOMPARE(tree(path("out")), QStringList({"t.bin", "t.bin/inside"}));

    // A file that cannot be written whole is not left half written: writes past the process's
    // size limit fail.
    const QByteArray large(100000, 'l');
    QVERIFY(writeEntry(path("in/large.bin"), large));
    // Held in memory before the limit is set, so that the later failure comes from writing the
    // copy.
    const std::optional<FileSystemUtil::CopySource> heldLarge
        = FileSystemUtil::readCopySource(path("in/large.bin"), large.size());
    QVERIFY(heldLarge);
    rlimit limit;
    QVERIFY(::getrlimit(RLIMIT_FSIZE, &limit) == 0);
    // Only the soft limit goes down. The hard limit stays, which lets the process raise the soft
    // one again.
    rlimit small = limit;
    small.rlim_cur = 4096;
    // By default SIGXFSZ ends the process when a write passes the limit. Ignored, it lets the
    // write fail with an error that the functions can report.
    const auto previousSignal = std::signal(SIGXFSZ, SIG_IGN);
    QVERIFY(::setrlimit(RLIMIT_FSIZE, &small) == 0);
    // The 100000 bytes do not fit under the limit of 4096. Results are kept in variables, because
    // a failed check here would return with the limit and the signal setting still changed.
    const bool written = FileSystemUtil::writeWorkFile(path("out/large.bin"), large);
    const bool copied = FileSystemUtil::copyToWorkFile(path("in/large.bin"), path("out/copy.bin"));
    const bool copiedHeld
        = FileSystemUtil::copyToWorkFile(*heldLarge, path("in/large.bin"), path("out/held.bin"));
    ::setrlimit(RLIMIT_FSIZE, &limit);
    std::signal(SIGXFSZ, previousSignal);
    QVERIFY(!written);
    QVERIFY(!copied);
    QVERIFY(!copiedHeld);
    // Neither the three targets nor any temporary file beside them remains.
    QCOMPARE(tree(path("out")), QStringList({"t.bin", "t.bin/inside"}));
}

// linkWorkFile gives a file a second hard name. That is sound only as long as later writers
// replace a file and do not write into it, which the last part checks.
void tst_FileSystemUtil::linkedWorkFiles()
{
    QVERIFY(writeEntry(path("work/a/first.png"), "first bytes"));
    // The further name gets its folders, and the same bytes without a copy of them.
    QVERIFY(FileSystemUtil::linkWorkFile(path("work/a/first.png"), path("work/b/c/second.png")));
    QCOMPARE(readEntry(path("work/b/c/second.png")), QByteArray("first bytes"));
    QVERIFY(!QFileInfo(path("work/b/c/second.png")).isSymLink());
    struct stat first;
    struct stat second;
    QVERIFY(::stat(QFile::encodeName(path("work/a/first.png")).constData(), &first) == 0);
    QVERIFY(::stat(QFile::encodeName(path("work/b/c/second.png")).constData(), &second) == 0);
    // An equal inode number within the same file system means one file with two names.
    QCOMPARE(second.st_ino, first.st_ino);

    // A name that is there is left as it is; a missing file makes nothing, not even folders.
    QVERIFY(writeEntry(path("work/b/kept.png"), "kept"));
    QVERIFY(!FileSystemUtil::linkWorkFile(path("work/a/first.png"), path("work/b/kept.png")));
    QCOMPARE(readEntry(path("work/b/kept.png")), QByteArray("kept"));
    QVERIFY(!FileSystemUtil::linkWorkFile(path("work/missing.png"), path("work/d/third.png")));
    QVERIFY(!QFileInfo::exists(path("work/d")));

    // Each writer of a work folder replaces a file that is there: a later change under one name
    // never reaches the other.
    QVERIFY(FileSystemUtil::writeWorkFile(path("work/a/first.png"), "rebuilt"));
    QCOMPARE(readEntry(path("work/b/c/second.png")), QByteArray("first bytes"));
    QVERIFY(writeEntry(path("in/source.png"), "copied"));
    // fourth.png starts as a second name of first.png with "rebuilt". The copy onto it must give
    // it a file of its own, so first.png still reads "rebuilt" at the end.
    QVERIFY(FileSystemUtil::linkWorkFile(path("work/a/first.png"), path("work/e/fourth.png")));
    QVERIFY(FileSystemUtil::copyToWorkFile(path("in/source.png"), path("work/e/fourth.png")));
    const std::optional<FileSystemUtil::CopySource> held
        = FileSystemUtil::readCopySource(path("in/source.png"), 100);
    QVERIFY(held);
    // The copy from held bytes has to keep the same rule as the copy from a path.
    QVERIFY(
        FileSystemUtil::copyToWorkFile(*held, path("in/source.png"), path("work/b/c/second.png")));
    QCOMPARE(readEntry(path("work/a/first.png")), QByteArray("rebuilt"));
    QCOMPARE(readEntry(path("work/e/fourth.png")), QByteArray("copied"));
    QCOMPARE(readEntry(path("work/b/c/second.png")), QByteArray("copied"));
}

// The plain name is tried first, then numbers from 0 are put before the extension. The files set
// up here differ from the wanted names in letter case, in extension or in being a folder.
void tst_FileSystemUtil::uniqueFileName()
{
    QVERIFY(writeEntry(path("f/photo.jpg")));
    QVERIFY(writeEntry(path("f/Photo0.jpg")));
    QVERIFY(writeEntry(path("f/photo0.png")));
    QVERIFY(QDir().mkpath(path("f/photo1.jpg")));
    // photo.jpg is taken, so 0 is tried. Photo0.jpg does not block it, since letter case counts,
    // and neither does photo0.png.
    QCOMPARE(FileSystemUtil::uniqueFileName(path("f"), "photo", "jpg"),
             QStringLiteral("photo0.jpg"));
    // Names in the list count as taken although no such file exists, which rules out photo0.jpg.
    // The folder photo1.jpg does not count, so that name is given out.
    QCOMPARE(FileSystemUtil::uniqueFileName(path("f"), "photo", "jpg", {"photo0.jpg", "x.jpg"}),
             QStringLiteral("photo1.jpg"));
    QCOMPARE(FileSystemUtil::uniqueFileName(path("f"), "photo", "png"),
             QStringLiteral("photo.png"));
    // Nothing can be taken in a missing folder, so the plain name comes back.
    QCOMPARE(FileSystemUtil::uniqueFileName(path("missing"), "photo", "jpg"),
             QStringLiteral("photo.jpg"));
}

// A bare name is not empty, is neither "." nor "..", and holds no slash, backslash, colon or NUL.
// Everything else is accepted, blanks and control characters included.
void tst_FileSystemUtil::isBareName_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<bool>("bare");
    QTest::newRow("name") << "index.wpml" << true;
    QTest::newRow("dots and blanks") << "a b..c" << true;
    QTest::newRow("hidden") << ".hidden" << true;
    QTest::newRow("empty") << "" << false;
    QTest::newRow("dot") << "." << false;
    QTest::newRow("dot dot") << ".." << false;
    QTest::newRow("parent") << "../a" << false;
    QTest::newRow("absolute") << "/etc/passwd" << false;
    QTest::newRow("sub-folder") << "a/b" << false;
    QTest::newRow("backslash") << "..\\a" << false;
    QTest::newRow("drive") << "C:a" << false;
    // The NUL is put in through arg(), because a plain C string would end at it and the row would
    // test "a" alone.
    QTest::newRow("nul") << QStringLiteral("a%1b").arg(QChar(0)) << false;
    QTest::newRow("nul alone") << QString(QChar(0)) << false;
    QTest::newRow("trailing slash") << "a/" << false;
    QTest::newRow("trailing backslash") << "a\\" << false;
    QTest::newRow("colon at end") << "a:" << false;
    QTest::newRow("slash alone") << "/" << false;
    // Only the exact names "." and ".." are special. Three dots, or dots with a blank, are
    // ordinary names.
    QTest::newRow("three dots") << "..." << true;
    QTest::newRow("trailing dot") << "a." << true;
    QTest::newRow("dot blank") << ". " << true;
    QTest::newRow("blank dot dot") << " .." << true;
    QTest::newRow("blank") << " " << true;
    QTest::newRow("leading and trailing blanks") << " a " << true;
    QTest::newRow("tab and new line") << "a\tb\n" << true;
    QTest::newRow("control character") << QStringLiteral("a%1b").arg(QChar(1)) << true;
    QTest::newRow("delete") << QStringLiteral("a%1").arg(QChar(0x7f)) << true;
    QTest::newRow("accents") << QStringLiteral("\u00e9t\u00e9.wpml") << true;
    // These characters look like separators but are other code points, which the file system takes
    // as part of a name.
    QTest::newRow("fullwidth solidus") << QStringLiteral("a\uff0fb") << true;
    QTest::newRow("division slash") << QStringLiteral("a\u2215b") << true;
    QTest::newRow("fullwidth colon") << QStringLiteral("a\uff1ab") << true;
    QTest::newRow("surrogate pair") << QStringLiteral("a\U0001F600") << true;
    QTest::newRow("lone surrogate") << QString(QChar(0xd800)) << true;
    // Broken UTF-16 must not hide a separator behind it.
    QTest::newRow("lone surrogate and slash") << QString(QChar(0xd800)) + "/a" << false;
    QTest::newRow("lone surrogate and colon") << QString(QChar(0xdc00)) + ":" << false;
    QTest::newRow("nul after slash") << QStringLiteral("/%1").arg(QChar(0)) << false;
}

void tst_FileSystemUtil::isBareName()
{
    QFETCH(QString, name);
    QFETCH(bool, bare);
    QCOMPARE(FileSystemUtil::isBareName(name), bare);
}

// The paths are judged by where they lead after links and ".." are resolved, not by their text.
void tst_FileSystemUtil::isInside_data()
{
    QTest::addColumn<QString>("relative");
    QTest::addColumn<bool>("inside");
    QTest::newRow("the folder") << "site" << true;
    QTest::newRow("file") << "site/a/file.txt" << true;
    // Entries that do not exist yet are judged too, so that a destination can be checked before it
    // is made.
    QTest::newRow("not yet there") << "site/new/deeper/x.txt" << true;
    // "site2" begins with the text "site", so comparing beginnings without the separator would let
    // it through.
    QTest::newRow("sibling") << "site2/x.txt" << false;
    // Going up twice from site/a leaves the site, so this leads to outside/x.txt although the text
    // begins with "site/".
    QTest::newRow("dot dot") << "site/a/../../outside/x.txt" << false;
    QTest::newRow("link out") << "site/out/x.txt" << false;
    QTest::newRow("file link out") << "site/a/link.txt" << false;
    // The target nowhere.txt does not exist but would lie beside the site, so creating a file
    // through this link would write outside.
    QTest::newRow("dangling link") << "site/a/dangling.txt" << false;
    // Leads back to site/a, which shows that a link is no reason for refusal by itself.
    QTest::newRow("link in") << "site/a/back/file.txt" << true;
}

void tst_FileSystemUtil::isInside()
{
    QFETCH(QString, relative);
    QFETCH(bool, inside);
    QVERIFY(writeEntry(path("site/a/file.txt")));
    QVERIFY(writeEntry(path("outside/x.txt")));
    QVERIFY(QDir().mkpath(path("site2")));
    QVERIFY(QFile::link(path("outside"), path("site/out")));
    QVERIFY(QFile::link(path("outside/x.txt"), path("site/a/link.txt")));
    QVERIFY(QFile::link(path("nowhere.txt"), path("site/a/dangling.txt")));
    QVERIFY(QFile::link(path("site/a"), path("site/a/back")));
    QCOMPARE(FileSystemUtil::isInside(path(relative), path("site")), inside);
    // The answer must not depend on whether the folder is given with a trailing slash.
    QCOMPARE(FileSystemUtil::isInside(path(relative), path("site") + QLatin1Char('/')), inside);
}

void tst_FileSystemUtil::copyFolder()
{
    // Each file holds its own path, so a copy shows which source it came from.
    for (const char *file :
         {"src/a.txt", "src/.hidden", "src/img1/x.png", "src/img1/sub/y.png", "src/img1/img3/w.png",
          "src/Img2/z.png", "src/other/o.txt", "outside/secret.txt"})
        QVERIFY(writeEntry(path(file), file));
    QVERIFY(QFile::link(path("outside"), path("src/img_link")));

    // The pattern selects folders, not files, and is applied again at each level: img1 and
    // img1/img3 pass, while img1/sub, other and Img2 do not. a.txt is copied whatever the pattern.
    // img_link would match, but links to folders are left out, as is the hidden file.
    QVERIFY(FileSystemUtil::copyFolder(path("src"), path("dst/"), QStringLiteral("img*")));
    QCOMPARE(tree(path("dst")),
             QStringList({"a.txt", "img1", "img1/img3", "img1/img3/w.png", "img1/x.png"}));
    QCOMPARE(readEntry(path("dst/img1/x.png")), QByteArray("src/img1/x.png"));

    // Without a pattern each visible folder is taken; the hidden file and the link still stay out.
    QVERIFY(FileSystemUtil::copyFolder(path("src"), path("all")));
    QCOMPARE(tree(path("all")),
             QStringList({"Img2", "Img2/z.png", "a.txt", "img1", "img1/img3", "img1/img3/w.png",
                          "img1/sub", "img1/sub/y.png", "img1/x.png", "other", "other/o.txt"}));

    // A missing source copies nothing but still makes the destination.
    QVERIFY(FileSystemUtil::copyFolder(path("missing"), path("made/here")));
    QVERIFY(QFileInfo(path("made/here")).isDir());
}

// A hidden file makes a folder not empty and counts towards its size, but a linked folder adds
// nothing.
void tst_FileSystemUtil::isFolderEmptyAndSize()
{
    QVERIFY(QDir().mkpath(path("empty")));
    QVERIFY(writeEntry(path("hidden/.only"), "12345"));
    QVERIFY(writeEntry(path("tree/a"), "123"));
    QVERIFY(writeEntry(path("tree/.b"), "1234567"));
    QVERIFY(writeEntry(path("tree/sub/c"), QByteArray(1000, 'c')));
    QVERIFY(writeEntry(path("outside/big"), QByteArray(5000, 'x')));
    QVERIFY(QFile::link(path("outside"), path("tree/linked")));

    QVERIFY(FileSystemUtil::isFolderEmpty(path("empty")));
    QVERIFY(FileSystemUtil::isFolderEmpty(path("empty/")));
    QVERIFY(!FileSystemUtil::isFolderEmpty(path("hidden")));
    // A missing path and a path to a file both count as empty folders, so true does not prove that
    // the folder exists.
    QVERIFY(FileSystemUtil::isFolderEmpty(path("missing")));
    QVERIFY(FileSystemUtil::isFolderEmpty(path("tree/a")));

    // 3 bytes in a, 7 in .b and 1000 in sub/c give 1010. The 5000 bytes behind the link are left
    // out.
    QCOMPARE(FileSystemUtil::folderSize(path("tree")), qint64(1010));
    QCOMPARE(FileSystemUtil::folderSize(path("tree/a")), qint64(0));
    QCOMPARE(FileSystemUtil::folderSize(path("missing")), qint64(0));
}

// findFiles adds to the list it is given and returns how many it added. Hidden files and linked
// folders are passed over.
void tst_FileSystemUtil::findFiles()
{
    for (const char *file : {"res/x.png", "res/B.txt", "res/.hidden", "res/c/d.txt", "res/cc/e.txt",
                             "res/A/f.txt", "outside/o.txt"})
        QVERIFY(writeEntry(path(file)));
    QVERIFY(QFile::link(path("outside"), path("res/c2")));

    // The entry already in the list must survive the call and not be counted: five files are
    // found, and the list then holds six names.
    QStringList files{"kept"};
    QCOMPARE(FileSystemUtil::findFiles(path("res"), files, true, QRegularExpression(),
                                       QStringLiteral("res/")),
             5);
    // The given prefix stands before each found name. Capital letters sort before small ones, so A
    // and B come before c.
    QCOMPARE(files, QStringList({"kept", "res/A/f.txt", "res/B.txt", "res/c/d.txt", "res/cc/e.txt",
                                 "res/x.png"}));

    // The expression must match a whole folder name; files are listed whatever their names.
    files.clear();
    // "c|A" admits the folders c and A. Folder cc contains a c but does not match as a whole, so
    // res/cc/e.txt is missing.
    QCOMPARE(FileSystemUtil::findFiles(path("res/"), files, true,
                                       QRegularExpression(QStringLiteral("c|A"))),
             4);
    QCOMPARE(files, QStringList({"A/f.txt", "B.txt", "c/d.txt", "x.png"}));

    files.clear();
    // Without recursion only B.txt and x.png are found. The missing folder then adds nothing and
    // leaves the list as it was.
    QCOMPARE(FileSystemUtil::findFiles(path("res"), files, false), 2);
    QCOMPARE(FileSystemUtil::findFiles(path("missing"), files, true), 0);
    QCOMPARE(files, QStringList({"B.txt", "x.png"}));
}

void tst_FileSystemUtil::removeEmptyFolders()
{
    QVERIFY(QDir().mkpath(path("a/b/c")));
    // Not recursive, a is only looked at itself, and it holds b, so nothing goes.
    QCOMPARE(FileSystemUtil::removeEmptyFolders(path("a"), false), 0);
    // Works from the inside out: c goes first, which empties b, then a. The count includes the
    // starting folder.
    QCOMPARE(FileSystemUtil::removeEmptyFolders(path("a"), true), 3);
    QVERIFY(!QFileInfo::exists(path("a")));

    // A hidden sub-folder is not entered but keeps its parent; a file keeps its folder.
    QVERIFY(QDir().mkpath(path("p/.h/inner")));
    QVERIFY(QDir().mkpath(path("p/empty")));
    QVERIFY(writeEntry(path("p/full/f.txt")));
    // Only p/empty goes. The folder p itself stays because .h and full are still in it.
    QCOMPARE(FileSystemUtil::removeEmptyFolders(path("p"), true), 1);
    QCOMPARE(tree(path("p")), QStringList({".h", ".h/inner", "full", "full/f.txt"}));
}

// The two flags mean going into sub-folders and giving write permission. When permission is given,
// the result is the number of files still read-only.
void tst_FileSystemUtil::countReadOnlyFiles()
{
    for (const char *file : {"p/one", "p/two", "p/writable", "p/sub/three", "p/.hidden"})
        QVERIFY(writeEntry(path(file)));
    for (const char *file : {"p/one", "p/two", "p/sub/three", "p/.hidden"})
        makeReadOnly(path(file));
    QVERIFY(writeEntry(path("outside/locked")));
    makeReadOnly(path("outside/locked"));
    QVERIFY(QFile::link(path("outside/locked"), path("p/link")));
    QCOMPARE(FileSystemUtil::countReadOnlyFiles(path("missing"), true, true), 0);

    // The root is copied into the lambda as a string, so the check needs nothing of the test
    // object in the child.
    const QString root = path("p");
    const passwd *user = unprivilegedUser();
    // The user must own the files, since only the owner or root may change permissions.
    QVERIFY(giveTreeTo(user, m_dir->path()));
    // Each step has its own code, so the exit code tells which one went wrong. The order matters:
    // the third call makes the files writable, and the last one confirms it by counting 0.
    const int code = runAs(user, [root] {
        // Counts one and two. With sub-folders three joins them, which gives 3 in the next step.
        // The hidden file and the link are left out of both.
        if (FileSystemUtil::countReadOnlyFiles(root, false, false) != 2)
            return 1;
        if (FileSystemUtil::countReadOnlyFiles(root, true, false) != 3)
            return 2;
        if (FileSystemUtil::countReadOnlyFiles(root, true, true) != 0)
            return 3;
        return FileSystemUtil::countReadOnlyFiles(root, true, false) == 0 ? 0 : 4;
    });
    QCOMPARE(code, 0);
    // The owner alone gained write permission; hidden files and linked files were not touched.
    QCOMPARE(QFileInfo(path("p/one")).permissions() & 0x7077,
             QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ReadGroup
                 | QFileDevice::ReadOther);
    QCOMPARE(QFileInfo(path("p/.hidden")).permissions() & 0x7077,
             QFileDevice::ReadOwner | QFileDevice::ReadGroup | QFileDevice::ReadOther);
    QCOMPARE(QFileInfo(path("outside/locked")).permissions() & 0x7077,
             QFileDevice::ReadOwner | QFileDevice::ReadGroup | QFileDevice::ReadOther);
}

// Compares the lists unsorted, because the order is part of what is promised.
void tst_FileSystemUtil::fileEntryLists()
{
    for (const char *file : {"t/z.txt", "t/.hidden", "t/Y.png", "t/sub/a.TXT", "t/sub/deeper/b.txt",
                             "t/.git/c.txt", "outside/o.txt"})
        QVERIFY(writeEntry(path(file)));
    QVERIFY(QFile::link(path("outside"), path("t/linked")));
    const QString root = path("t");

    // The files of sub-folders come before those of the folder itself, at each depth:
    // sub/deeper/b.txt, then sub/a.TXT, then z.txt. Hidden files and folders are included, and the
    // link to a folder is not entered.
    QCOMPARE(
        paths(FileSystemUtil::fileList(root), root),
        QStringList({".git/c.txt", "sub/deeper/b.txt", "sub/a.TXT", ".hidden", "Y.png", "z.txt"}));
    // The pattern ignores letter case, as a.TXT shows, and hidden files and folders are left out
    // here.
    QCOMPARE(paths(FileSystemUtil::filesMatching(root, {"*.txt"}, true), root),
             QStringList({"sub/deeper/b.txt", "sub/a.TXT", "z.txt"}));
    QCOMPARE(paths(FileSystemUtil::filesMatching(QDir(root), {"*.png", "z*"}, false), root),
             QStringList({"Y.png", "z.txt"}));
    QCOMPARE(paths(FileSystemUtil::fileInfoList(root, QDir::Files, QDir::Name | QDir::Reversed,
                                                QStringList(), true, false),
                   root),
             QStringList({"z.txt", "Y.png"}));
    QVERIFY(FileSystemUtil::fileInfoList(QStringLiteral("relative/t"), QDir::Files | QDir::AllDirs,
                                         QDir::Name, QStringList(), true, false)
                .isEmpty());
}

// The rows need no expected names, since the test takes them from QDir for the same patterns. An
// empty list stands for every file.
void tst_FileSystemUtil::listFilesAsQDir_data()
{
    QTest::addColumn<QStringList>("patterns");
    QTest::newRow("pages") << QStringList{"*.wpml"};
    QTest::newRow("two patterns") << QStringList{"*.wtml", "b*"};
    QTest::newRow("every file") << QStringList{};
    QTest::newRow("star") << QStringList{"*"};
    QTest::newRow("bracket") << QStringList{"[^$]*"};
    QTest::newRow("question mark") << QStringList{"?.wpml"};
    QTest::newRow("letter case of the pattern") << QStringList{"*.WpMl"};
    QTest::newRow("star within") << QStringList{"*.w*ml"};
    QTest::newRow("whole name") << QStringList{"*t.wtml"};
}

// listFiles must name the same files as QDir::entryList, which serves as the measure here. The
// tree holds whatever could make the two differ.
void tst_FileSystemUtil::listFilesAsQDir()
{
    // Every kind of entry a folder of pages may hold, and names that differ only in case.
    QFETCH(QStringList, patterns);
    // The folder sub.wpml matches some of the patterns but is not a file. B.WPML and b.wpml can
    // stand side by side only on a file system that tells letter case apart.
    for (const char *file : {"f/a.wpml", "f/B.WPML", "f/b.wpml", "f/c d.wpml", "f/.hidden.wpml",
                             "f/$aside.wpml", "f/t.wtml", "f/notes.txt", "f/\xc3\xa9t\xc3\xa9.wpml",
                             "f/sub.wpml/inner.wpml", "out/o.wpml", "out/dir.wpml/x"})
        QVERIFY(writeEntry(path(QString::fromUtf8(file))));
    // Links of each kind follow: to a file inside, to one outside, to a folder, to nothing, and to
    // another link. Whether each is listed is left to QDir to say.
    QVERIFY(QFile::link(path("f/a.wpml"), path("f/inside.wpml")));
    QVERIFY(QFile::link(path("out/o.wpml"), path("f/outside.wpml")));
    QVERIFY(QFile::link(path("out/dir.wpml"), path("f/folder.wpml")));
    QVERIFY(QFile::link(path("f/missing.wpml"), path("f/dangling.wpml")));
    QVERIFY(QFile::link(path("f/inside.wpml"), path("f/chained.wpml")));

    const QString folder = path("f");
    const QList<FileSystemUtil::ListedFile> listed = FileSystemUtil::listFiles(folder, patterns);
    QStringList names;
    for (const FileSystemUtil::ListedFile &file : listed) {
        names.append(file.name);
        // The flag speaks of the entry itself, so it must also be set for a link that leads to a
        // file.
        QCOMPARE(file.link, QFileInfo(folder + QLatin1Char('/') + file.name).isSymLink());
    }
    QStringList expected
        = QDir(folder).entryList(patterns, QDir::Files | QDir::NoDotAndDotDot, QDir::NoSort);
    // Listed in the folder's order.
    names.sort();
    expected.sort();
    QCOMPARE(names, expected);
    // Two empty lists would be equal as well, so this guards against a row that compares nothing.
    QVERIFY(!names.isEmpty());
    // A missing folder gives an empty list, not an error.
    QVERIFY(FileSystemUtil::listFiles(path("none"), patterns).isEmpty());
}

void tst_FileSystemUtil::fileListProcessesEvents()
{
    QVERIFY(writeEntry(path("t/a.txt")));
    bool delivered = false;
    // A queued call is delivered only when events are processed, so the flag tells whether a
    // function did so while it ran.
    QMetaObject::invokeMethod(
        this, [&delivered] { delivered = true; }, Qt::QueuedConnection);
    // Returns without processing events, so a caller need not expect other code to run in between.
    // fileList below does process them.
    FileSystemUtil::filesMatching(path("t"), QStringList(), true);
    QVERIFY(!delivered);
    QCOMPARE(FileSystemUtil::fileList(path("t")).size(), 1);
    QVERIFY(delivered);
}

// The set of formats depends on the system, so only two of them are named. The rest is checked by
// form: sorted, without duplicates, in small letters and starting with "*.".
void tst_FileSystemUtil::imageNameFilters()
{
    const QStringList filters = FileSystemUtil::imageNameFilters();
    QVERIFY(filters.contains(QStringLiteral("*.png")));
    QVERIFY(filters.contains(QStringLiteral("*.jpg")));
    QStringList sorted = filters;
    sorted.removeDuplicates();
    sorted.sort(Qt::CaseSensitive);
    QCOMPARE(filters, sorted);
    for (const QString &filter : filters)
        QVERIFY2(filter.startsWith(QLatin1String("*.")) && filter == filter.toLower(),
                 qPrintable(filter));
    // A second call must give the same list, also if the first one is kept for reuse.
    QCOMPARE(FileSystemUtil::imageNameFilters(), filters);
}

// Recursive removal has to cope with hidden entries, a read-only file and a link that leads
// nowhere.
void tst_FileSystemUtil::removeFolder()
{
    for (const char *file : {"r/a.txt", "r/.hidden", "r/sub/.deep/b.txt", "r/sub/c.txt"})
        QVERIFY(writeEntry(path(file)));
    makeReadOnly(path("r/sub/c.txt"));
    QVERIFY(QFile::link(path("r/nowhere"), path("r/sub/dangling")));
    QStringList errors;
    QVERIFY(FileSystemUtil::removeFolder(path("r"), true, &errors));
    QVERIFY(errors.isEmpty());
    QVERIFY(!QFileInfo::exists(path("r")));

    // A folder that is not there counts as removed and adds no error.
    QVERIFY(FileSystemUtil::removeFolder(path("missing"), true, &errors));
    QVERIFY(errors.isEmpty());

    QVERIFY(writeEntry(path("n/sub/x.txt")));
    QVERIFY(writeEntry(path("n/y.txt")));
    // Without recursion the files of the folder go, but its sub-folder stays, so the folder cannot
    // be removed: one error, and n/y.txt is gone all the same.
    QVERIFY(!FileSystemUtil::removeFolder(path("n"), false, &errors));
    QCOMPARE(errors.size(), 1);
    // Only the part before the reason is compared, because the text in brackets comes from the
    // system.
    QVERIFY2(errors.first().startsWith(
                 QStringLiteral("Failed to remove directory: %1 (").arg(path("n"))),
             qPrintable(errors.first()));
    QCOMPARE(tree(path("n")), QStringList({"sub", "sub/x.txt"}));
}

// Links inside the tree and links given as the tree are removed as links. The folder behind them
// must keep each of its entries.
void tst_FileSystemUtil::removeFolderLeavesLinkedFolder()
{
    QVERIFY(writeEntry(path("outside/keep.txt"), "precious"));
    QVERIFY(writeEntry(path("outside/inner/keep2.txt"), "precious"));
    QVERIFY(writeEntry(path("tree/own.txt")));
    QVERIFY(QDir().mkpath(path("tree/sub")));
    QVERIFY(QFile::link(path("outside"), path("tree/sub/link")));
    QVERIFY(QFile::link(path("outside/keep.txt"), path("tree/file-link")));

    QVERIFY(FileSystemUtil::removeFolder(path("tree"), true));
    QVERIFY(!QFileInfo::exists(path("tree")));
    QCOMPARE(tree(path("outside")), QStringList({"inner", "inner/keep2.txt", "keep.txt"}));
    QCOMPARE(readEntry(path("outside/keep.txt")), QByteArray("precious"));

    // A link given as the folder is removed itself, however its path is spelt.
    for (const QString &suffix : {QString(), QStringLiteral("/"), QStringLiteral("//"),
                                  QStringLiteral("/."), QStringLiteral("/./")}) {
        QVERIFY(QFile::link(path("outside"), path("top-link")));
        // The results are not looked at: what counts is that the link is gone and the outside tree
        // is whole. With a trailing slash or "/." the system would resolve the link, so the path
        // has to be cleaned before it is judged.
        for (bool recursive : {true, false})
            FileSystemUtil::removeFolder(path("top-link") + suffix, recursive);
        QVERIFY2(!QFileInfo(path("top-link")).isSymLink(), qPrintable(suffix));
        QCOMPARE(tree(path("outside")), QStringList({"inner", "inner/keep2.txt", "keep.txt"}));
    }

    // Nor is an empty folder behind a link removed as an empty folder of the tree.
    QVERIFY(QDir().mkpath(path("outside/empty")));
    QVERIFY(QFile::link(path("outside"), path("top-link")));
    // The path ends in a slash, which makes the system follow the link. A count of 0 shows that
    // the folders behind it were not visited.
    QCOMPARE(FileSystemUtil::removeEmptyFolders(path("top-link") + QLatin1Char('/'), true), 0);
    QVERIFY(QFileInfo(path("outside/empty")).isDir());
}

void tst_FileSystemUtil::removeFolderReportsFailures()
{
    // Also skips when root finds no user "nobody", because the function then gives null as well.
    if (!unprivilegedUser())
        QSKIP("needs a folder owned by another user, which only root can arrange");
    // The child runs as nobody; "locked" stays root's, so nobody cannot delete what it holds.
    QVERIFY(writeEntry(path("r/locked/file.txt")));
    QVERIFY(writeEntry(path("r/free.txt")));
    // A temporary folder is open to its owner alone. The child needs execute permission to reach
    // r, and write permission so that removing r fails for being not empty and not for a missing
    // right.
    QVERIFY(QFile::setPermissions(
        m_dir->path(), QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner
                           | QFileDevice::WriteOther | QFileDevice::ExeOther));
    const QString root = path("r");
    const QString locked = path("r/locked");
    const passwd *user = unprivilegedUser();
    QVERIFY(user);
    // Only r and free.txt are handed over. Deleting a file takes write permission on its folder,
    // so locked/file.txt stays out of reach.
    QVERIFY(giveTo(user, root));
    QVERIFY(giveTo(user, path("r/free.txt")));
    // Code 1 means that the removal claimed success, 2 that the messages differ. They come from
    // the inside out: the file fails, therefore its folder, therefore the root.
    const int code = runAs(user, [root, locked] {
        QStringList errors;
        if (FileSystemUtil::removeFolder(root, true, &errors))
            return 1;
        const QStringList expected{
            QStringLiteral("Failed to remove file: %1/file.txt (Permission denied)").arg(locked),
            QStringLiteral("Failed to remove directory: %1 (Directory not empty)").arg(locked),
            QStringLiteral("Failed to remove directory: %1 (Directory not empty)").arg(root)};
        return errors == expected ? 0 : 2;
    });
    QCOMPARE(code, 0);
    // The walk went on after the failure.
    QCOMPARE(tree(root), QStringList({"locked", "locked/file.txt"}));
}

// The pattern selects the folders to enter as well as the files to remove, whatever their letter
// case.
void tst_FileSystemUtil::removeFiles()
{
    for (const char *file : {"f/a.tmp", "f/B.TMP", "f/keep.txt", "f/.hidden.tmp", "f/cache/c.tmp",
                             "f/dir.tmp/d.tmp", "f/locked.tmp"})
        QVERIFY(writeEntry(path(file)));
    makeReadOnly(path("f/locked.tmp"));
    const QString root = path("f");
    const passwd *user = unprivilegedUser();
    QVERIFY(giveTreeTo(user, m_dir->path()));
    // The number of removed files travels back as the exit code, which is enough for a count this
    // small.
    const int code = runAs(user, [root] {
        return FileSystemUtil::removeFiles(root + QStringLiteral("/"), QStringLiteral("*.tmp"),
                                           true);
    });
    // Removed are a.tmp, B.TMP and dir.tmp/d.tmp. The folder cache does not match and so is not
    // entered, the read-only file stays, and dir.tmp itself remains as an empty folder.
    QCOMPARE(code, 3);
    QCOMPARE(tree(path("f")), QStringList({".hidden.tmp", "cache", "cache/c.tmp", "dir.tmp",
                                           "keep.txt", "locked.tmp"}));
}

void tst_FileSystemUtil::fileChecksum()
{
    QVERIFY(writeEntry(path("check"), "123456789"));
    QVERIFY(writeEntry(path("empty")));
    // Starts at 1 so that the 0 expected for the empty file later has to be written by the
    // function.
    quint16 checksum = 1;
    QVERIFY(FileSystemUtil::fileChecksum(path("check"), checksum));
    QCOMPARE(checksum, quint16(0x906e));
    QVERIFY(FileSystemUtil::fileChecksum(path("empty"), checksum));
    QCOMPARE(checksum, quint16(0));
    // On failure the variable must keep its value, so a caller has to look at the result before
    // using the checksum.
    checksum = 7;
    QVERIFY(!FileSystemUtil::fileChecksum(path("missing"), checksum));
    QCOMPARE(checksum, quint16(7));
}

// Covers two empty files, equal bytes, a difference of the last byte at equal size, and a file
// that begins with the whole of the other.
void tst_FileSystemUtil::equalFiles()
{
    QVERIFY(writeEntry(path("e1")));
    QVERIFY(writeEntry(path("e2")));
    QVERIFY(writeEntry(path("a"), "abc"));
    QVERIFY(writeEntry(path("b"), "abc"));
    QVERIFY(writeEntry(path("c"), "abd"));
    QVERIFY(writeEntry(path("d"), "abcd"));
    QVERIFY(FileSystemUtil::equalFiles(path("e1"), path("e2")));
    QVERIFY(FileSystemUtil::equalFiles(path("a"), path("b")));
    QVERIFY(!FileSystemUtil::equalFiles(path("a"), path("c")));
    QVERIFY(!FileSystemUtil::equalFiles(path("a"), path("d")));
    // Has to stand before the call. It also makes the test fail if the message does not appear.
    QTest::ignoreMessage(
        QtDebugMsg,
        qPrintable(
            QStringLiteral("FileSystemUtil::equalFiles(error): \"%1\"").arg(path("missing"))));
    QVERIFY(!FileSystemUtil::equalFiles(path("a"), path("missing")));
}

void tst_FileSystemUtil::wholeFileBytes_data()
{
    QTest::addColumn<qint64>("size");
    QTest::addColumn<qint64>("from");

    constexpr qint64 hugePage = 2 * 1024 * 1024;
    // The sizes stand one byte below, on and above 2097152, and at two and a half times that plus
    // 123, which is 5243003. An error at the edge of such a block shows in one of them.
    for (const qint64 size :
         {qint64(0), qint64(100), hugePage - 1, hugePage, hugePage + 1, 5 * hugePage / 2 + 123}) {
        for (const qint64 from : {qint64(0), qint64(7)}) {
            // Leaves out reading an empty file from byte 7, which leaves eleven rows.
            if (from <= size)
                QTest::addRow("%lld bytes from %lld", size, from) << size << from;
        }
    }
}

void tst_FileSystemUtil::wholeFileBytes()
{
    // Small files and large ones, read into memory of their own, give the file's bytes from
    // where it was read on.
    QFETCH(qint64, size);
    QFETCH(qint64, from);
    const QByteArray contents = randomBytes(size);
    QVERIFY(writeEntry(path("data"), contents));
    QFile file(path("data"));
    QVERIFY(file.open(QIODevice::ReadOnly));
    // The object reads from where the file stands: of 100 bytes read from 7 on, 93 are expected.
    QVERIFY(file.seek(from));
    const WholeFileBytes read(file);
    // Checked apart from the bytes, since an empty result may be right, as for an empty file.
    QVERIFY(read.isRead());
    QCOMPARE(read.bytes().size(), size - from);
    QVERIFY(read.bytes() == contents.mid(from));
}

void tst_FileSystemUtil::readFile_data()
{
    QTest::addColumn<qint64>("size");
    QTest::addColumn<qint64>("maximum");
    // Empty, a single byte, one below and exactly 4096, and a size far above it. Each is read once
    // with room to spare and once with a maximum equal to the size.
    for (const qint64 size : {qint64(0), qint64(1), qint64(4095), qint64(4096), qint64(300000)}) {
        QTest::addRow("%lld bytes", size) << size << size + 10;
        QTest::addRow("%lld bytes, as many allowed", size) << size << size;
    }
}

void tst_FileSystemUtil::readFile()
{
    // A plain file's bytes, whatever its size, as a file object reads them.
    QFETCH(qint64, size);
    QFETCH(qint64, maximum);
    const QByteArray contents = randomBytes(size);
    QVERIFY(writeEntry(path("data"), contents));
    // Starts at -1 so that the 0 of an empty file can be told from a size that was not reported.
    qint64 seen = -1;
    const std::optional<QByteArray> read = FileSystemUtil::readFile(path("data"), maximum, &seen);
    // An empty file gives an empty array and not an empty optional, which would mean that reading
    // failed.
    QVERIFY(read);
    QCOMPARE(seen, size);
    QVERIFY(*read == contents);
    QFile file(path("data"));
    QVERIFY(file.open(QIODevice::ReadOnly));
    QVERIFY(*read == file.readAll());
}

void tst_FileSystemUtil::readFileRefusals()
{
    // Nothing is read from a missing file, a folder or a file above the size allowed, whose size
    // is told.
    QVERIFY(!FileSystemUtil::readFile(path("missing"), 100));
    QVERIFY(QDir(m_dir->path()).mkdir("folder"));
    QVERIFY(!FileSystemUtil::readFile(path("folder"), 100));
    QVERIFY(writeEntry(path("large"), QByteArray(101, 'x')));
    qint64 size = -1;
    // One byte too many is enough for a refusal. The size is still reported, so a caller can tell
    // this case from a missing file.
    QVERIFY(!FileSystemUtil::readFile(path("large"), 100, &size));
    QCOMPARE(size, qint64(101));
#if defined(Q_OS_UNIX)
    // A link is followed to its file, whose 101 bytes are exactly as many as allowed here.
    QVERIFY(QFile::link(path("large"), path("link")));
    const std::optional<QByteArray> linked = FileSystemUtil::readFile(path("link"), 101);
    QVERIFY(linked);
    QCOMPARE(*linked, QByteArray(101, 'x'));
#endif
}

// The first column tells how long before the look the change was made, the second how coarsely the
// file system keeps times, both in nanoseconds. A time may be trusted as settled only if a further
// change could not carry the same one.
void tst_FileSystemUtil::settledIdentity_data()
{
    QTest::addColumn<qint64>("changedBeforeLook");
    QTest::addColumn<qint64>("rounding");
    QTest::addColumn<bool>("settled");
    constexpr qint64 ms = 1'000'000;
    // Nanosecond times come from the clock the look read: settled once it passed them.
    QTest::newRow("nanoseconds, a tick before") << 4 * ms << qint64(1) << true;
    QTest::newRow("nanoseconds, this tick") << qint64(0) << qint64(1) << false;
    // A negative distance puts the change after the look, as when the file's clock runs ahead.
    QTest::newRow("nanoseconds, after the clock") << -ms << qint64(1) << false;
    // A tenth of a microsecond's rounding (NTFS) puts a time of this tick before the clock.
    QTest::newRow("tenths of microseconds, a tick before") << 4 * ms << qint64(100) << true;
    QTest::newRow("tenths of microseconds, this tick") << qint64(0) << qint64(100) << false;
    // Rounded times settle only long after.
    QTest::newRow("microseconds, lately") << 10 * ms << qint64(1000) << false;
    // Sixty milliseconds are enough for times kept in microseconds, ten are not.
    QTest::newRow("microseconds, long before") << 60 * ms << qint64(1000) << true;
    // Even five seconds do not settle a time kept in whole seconds.
    QTest::newRow("whole seconds") << 5000 * ms << 1000 * ms << false;
}

void tst_FileSystemUtil::settledIdentity()
{
    QFETCH(qint64, changedBeforeLook);
    QFETCH(qint64, rounding);
    QFETCH(bool, settled);
    const qint64 look = FileIdentity::settledTime();
    FileIdentity identity;
    // Whole-number division cuts the time down as the file system would: with a rounding of 100, a
    // time ending in 4567 becomes 4500. If the cut time ends in 5000, the step below turns it into
    // 4900, so that it does not look like one kept in microseconds.
    identity.changed = (look - changedBeforeLook) / rounding * rounding;
    // A time finer than a microsecond that falls on a whole one by chance.
    if (rounding < 1000 && identity.changed % 1000 == 0)
        identity.changed -= rounding;
    QCOMPARE(identity.isSettled(look), settled);
}

void tst_FileSystemUtil::settledLookShowsTheNextChange()
{
    // A look at a folder judged settled stands for the folder while its identity holds: a change
    // made right after the look, within the same tick of the system's coarse clock, gives the
    // folder another identity. Each round looks as soon as the last change has settled. (A
    // system that gives a change after a look a finer time shows it anyway; the rows of
    // settledIdentity hold the rule itself.)
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    const QByteArray folder = QFile::encodeName(dir.path());
    // If the folder cannot be read, the result is a default identity, not one of the folder.
    const auto identity = [&folder] {
        struct stat status = {};
        return ::stat(folder.constData(), &status) == 0 ? FileIdentity::of(status) : FileIdentity();
    };
    const QByteArray entry = folder + "/entry";
    for (int round = 0; round < 100; ++round) {
        // Changes the folder and so gives it a new time, which the loop below then waits to see
        // settled.
        QVERIFY(::mkdir(entry.constData(), 0700) == 0);
        FileIdentity looked;
        const QDeadlineTimer deadline(5000);
        for (;;) {
            // The clock is read before the folder. The other way round, a change between the two
            // could slip in behind the look and still be judged settled.
            const qint64 before = FileIdentity::settledTime();
            looked = identity();
            if (looked.isSettled(before))
                break;
            // Ends the wait after five seconds, so that a file system with coarse times fails the
            // test with a message and does not hang it.
            QVERIFY2(!deadline.hasExpired(), "the folder never settled");
            QThread::yieldCurrentThread();
        }
        // What the rule stands on: a change carries a time no earlier than the clock read
        // before it.
        const qint64 beforeChange = FileIdentity::settledTime();
        QVERIFY(::rmdir(entry.constData()) == 0);
        const FileIdentity changed = identity();
        // Names the round on failure. Whether the change falls into the same tick as the look is a
        // matter of chance, which is why there are a hundred rounds.
        QVERIFY2(changed != looked, qPrintable(QString::number(round)));
        QVERIFY2(changed.changed >= beforeChange, qPrintable(QString::number(round)));
    }
}

VELLORIA_TEST_GUILESS_MAIN(tst_FileSystemUtil)
#include "tst_FileSystemUtil.moc"
