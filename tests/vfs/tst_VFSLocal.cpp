#include "vfs/VFSLocal.h"

#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>
#include <QThread>

#include <csignal>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

namespace {

bool writeFile(const QString &path, const QByteArray &content)
{
    QDir().mkpath(QFileInfo(path).absolutePath());
    QFile file(path);
    return file.open(QIODevice::WriteOnly) && file.write(content) == content.size();
}

QByteArray readFile(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

QStringList entryNames(const QString &folder)
{
    return QDir(folder).entryList(
        QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot, QDir::Name);
}

// A file of that many bytes, written in blocks so that a large one costs no large buffer.
bool writeSizedFile(const QString &path, qint64 size)
{
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly))
        return false;
    const QByteArray block(1 << 20, 'v');
    for (qint64 left = size; left > 0; left -= block.size()) {
        const QByteArray part = block.left(int(qMin<qint64>(left, block.size())));
        if (file.write(part) != part.size())
            return false;
    }
    return true;
}

} // namespace

class tst_VFSLocal : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void listsAbsolutePathsWithFolderSlash();
    void listOfMissingFolderFails();
    void putDataRefusesExistingTargetWithoutForce();
    void putDataReplacesAndCreatesFolders();
    void putDataOnFullDiskKeepsOldFile();
    void putFileCopyPaths_data();
    void putFileCopyPaths();
    void putFileFailures();
    void largeCopyEndsWhileOwnerThreadIsBlocked();
    void abortDuringLargeCopy();
    void removeResource();
    void removeFolderLeavesLinkedOutsideFiles();
    void getDataAndExistence();
    void createDirectory();

private:
    QScopedPointer<QTemporaryDir> m_dir;
};

void tst_VFSLocal::init()
{
    m_dir.reset(new QTemporaryDir);
    QVERIFY(m_dir->isValid());
}

void tst_VFSLocal::listsAbsolutePathsWithFolderSlash()
{
    const QString root = m_dir->path();
    QVERIFY(writeFile(root + "/a", "a"));
    QVERIFY(writeFile(root + "/.hidden", "h"));
    QVERIFY(QDir().mkpath(root + "/b"));
    VFSLocal local;
    const VirtualFileList files = local.list(root);
    QVERIFY(local.errorMessage().isEmpty());
    QStringList names;
    for (const VirtualFile &file : files)
        names.append(file.name());
    names.sort();
    QCOMPARE(names, QStringList({root + "/.hidden", root + "/a", root + "/b/"}));
    for (const VirtualFile &file : files) {
        if (file.name() == root + "/a") {
            QVERIFY(file.isFile() && !file.isDir());
            QCOMPARE(file.size(), qint64(1));
            QVERIFY(file.permissions() & UrlInfo::ReadOwner);
            QVERIFY(!(file.permissions() & ~0777));
        }
    }
}

void tst_VFSLocal::listOfMissingFolderFails()
{
    VFSLocal local;
    const QString missing = m_dir->filePath("missing");
    QVERIFY(local.list(missing).isEmpty());
    QCOMPARE(local.errorCode(), 1);
    QCOMPARE(local.errorMessage(), QStringLiteral("Folder don't exists: %1").arg(missing));
    QVERIFY(local.listRemote(m_dir->path()).isEmpty());
    QVERIFY(local.errorMessage().isEmpty());
}

void tst_VFSLocal::putDataRefusesExistingTargetWithoutForce()
{
    const QString target = m_dir->filePath("index.html");
    QVERIFY(writeFile(target, "old"));
    VFSLocal local;
    QSignalSpy progress(&local, &VirtualFileSystem::progressUpload);
    QVERIFY(!local.putData("new", target, false));
    QCOMPARE(local.errorCode(), 1);
    QCOMPARE(local.errorMessage(),
             QStringLiteral("Target exists, and want not to force: %1").arg(target));
    QCOMPARE(readFile(target), QByteArray("old"));
    QCOMPARE(progress.count(), 0);
}

void tst_VFSLocal::putDataReplacesAndCreatesFolders()
{
    const QString target = m_dir->filePath("index.html");
    QVERIFY(writeFile(target, "old"));
    VFSLocal local;
    QSignalSpy progress(&local, &VirtualFileSystem::progressUpload);
    QVERIFY(local.putData("new content", target, true));
    QVERIFY(local.errorMessage().isEmpty());
    QCOMPARE(readFile(target), QByteArray("new content"));
    QCOMPARE(progress.count(), 1);
    QCOMPARE(progress.at(0), QVariantList({target, qint64(11), qint64(11)}));

    const QString deep = m_dir->filePath("a/b/c.txt");
    QVERIFY(local.putData(QByteArray(), deep, false));
    QVERIFY(QFileInfo(deep).isFile());
    QCOMPARE(entryNames(m_dir->path()), QStringList({"a", "index.html"}));
}

void tst_VFSLocal::putDataOnFullDiskKeepsOldFile()
{
    const QString target = m_dir->filePath("site/page.html");
    const QByteArray old(5000, 'o');
    QVERIFY(writeFile(target, old));
    int pipeEnds[2];
    QCOMPARE(pipe(pipeEnds), 0);
    const pid_t child = fork();
    QVERIFY(child >= 0);
    if (child == 0) {
        close(pipeEnds[0]);
        // The file-size limit stands in for a full disk: writes beyond it fail with EFBIG.
        const rlimit limit{16384, 16384};
        setrlimit(RLIMIT_FSIZE, &limit);
        signal(SIGXFSZ, SIG_IGN);
        VFSLocal local;
        const bool written = local.putData(QByteArray(100000, 'n'), target, true);
        const QByteArray report
            = QByteArray::number(local.errorCode()) + '\n' + local.errorMessage().toUtf8();
        if (write(pipeEnds[1], report.constData(), size_t(report.size())) != report.size())
            _exit(3);
        _exit(written ? 0 : 1);
    }
    close(pipeEnds[1]);
    QByteArray report;
    char buffer[256];
    for (ssize_t count; (count = read(pipeEnds[0], buffer, sizeof buffer)) > 0;)
        report.append(buffer, count);
    close(pipeEnds[0]);
    int status = 0;
    QCOMPARE(waitpid(child, &status, 0), child);
    QVERIFY(WIFEXITED(status));
    QCOMPARE(WEXITSTATUS(status), 1);
    QCOMPARE(report, QByteArray("1\nAn error occur while writing datas for page.html"));
    QCOMPARE(readFile(target), old);
    QCOMPARE(entryNames(m_dir->filePath("site")), QStringList{"page.html"});
}

void tst_VFSLocal::putFileCopyPaths_data()
{
    QTest::addColumn<qint64>("size");
    QTest::addColumn<bool>("plain");
    QTest::newRow("limit: one plain copy") << qint64(102400) << true;
    QTest::newRow("one byte more: the copier") << qint64(102401) << false;
    QTest::newRow("empty") << qint64(0) << true;
}

void tst_VFSLocal::putFileCopyPaths()
{
    QFETCH(qint64, size);
    QFETCH(bool, plain);
    const QString source = m_dir->filePath("source.bin");
    const QString target = m_dir->filePath("out/deeper/target.bin");
    QVERIFY(writeSizedFile(source, size));
    VFSLocal local;
    QSignalSpy progress(&local, &VirtualFileSystem::progressUpload);
    QVERIFY(local.putFile(source, target, false));
    QVERIFY(local.errorMessage().isEmpty());
    QCOMPARE(readFile(target), readFile(source));
    QVERIFY(!progress.isEmpty());
    const QVariantList last = progress.last();
    QCOMPARE(last, QVariantList({target, size, size}));
    if (plain)
        QCOMPARE(progress.count(), 1);
    // Only the copied file stands in the target folder: no temporary file is left.
    QCOMPARE(entryNames(m_dir->filePath("out/deeper")), QStringList{"target.bin"});
}

void tst_VFSLocal::putFileFailures()
{
    VFSLocal local;
    const QString missing = m_dir->filePath("missing.bin");
    const QString target = m_dir->filePath("target.bin");
    QVERIFY(!local.putFile(missing, target, true));
    QCOMPARE(local.errorCode(), 1);
    QCOMPARE(local.errorMessage(), QStringLiteral("Source %1 not exists").arg(missing));
    QVERIFY(!QFileInfo::exists(target));

    const QString source = m_dir->filePath("source.bin");
    QVERIFY(writeSizedFile(source, 200000));
    QVERIFY(writeFile(target, "old"));
    QVERIFY(!local.putFile(source, target, false));
    QCOMPARE(local.errorMessage(),
             QStringLiteral("Target exists, and want not to force: %1").arg(target));
    QCOMPARE(readFile(target), QByteArray("old"));
    QVERIFY(local.putFile(source, target, true));
    QCOMPARE(QFileInfo(target).size(), qint64(200000));
}

void tst_VFSLocal::largeCopyEndsWhileOwnerThreadIsBlocked()
{
    const QString source = m_dir->filePath("source.bin");
    const QString target = m_dir->filePath("target.bin");
    QVERIFY(writeSizedFile(source, 3 << 20));
    VFSLocal local;
    bool copied = false;
    // The backend belongs to this thread, which blocks in wait() while a worker drives it.
    QScopedPointer<QThread> worker(
        QThread::create([&]() { copied = local.putFile(source, target, false); }));
    worker->start();
    QVERIFY(worker->wait(30000));
    QVERIFY(copied);
    QCOMPARE(QFileInfo(target).size(), qint64(3 << 20));
}

void tst_VFSLocal::abortDuringLargeCopy()
{
    const QString source = m_dir->filePath("source.bin");
    const QString target = m_dir->filePath("site/target.bin");
    QVERIFY(writeSizedFile(source, 50 << 20));
    VFSLocal local;
    QElapsedTimer sinceAbort;
    bool aborted = false;
    QObject::connect(
        &local, &VirtualFileSystem::progressUpload, &local,
        [&]() {
            if (!aborted) {
                aborted = true;
                sinceAbort.start();
                local.abort();
            }
        },
        Qt::DirectConnection);
    // Progress comes every 125 ms: the copy is still running when the first one aborts it.
    QVERIFY(!local.putFile(source, target, false));
    QVERIFY(aborted);
    QVERIFY2(sinceAbort.elapsed() < 500, qPrintable(QString::number(sinceAbort.elapsed())));
    QCOMPARE(local.errorCode(), 1);
    QCOMPARE(local.errorMessage(), QStringLiteral("An error occur while copying file: target.bin"));
    QCOMPARE(entryNames(m_dir->filePath("site")), QStringList());
    // Operations other than the copy go on working after an abort.
    QVERIFY(local.putData("after", target, false));
    QCOMPARE(readFile(target), QByteArray("after"));
}

void tst_VFSLocal::removeResource()
{
    const QString tree = m_dir->filePath("tree");
    QVERIFY(writeFile(tree + "/a/b/c.txt", "c"));
    QVERIFY(writeFile(tree + "/.hidden", "h"));
    QVERIFY(writeFile(m_dir->filePath("file.txt"), "f"));
    VFSLocal local;
    QVERIFY(local.removeResource(tree));
    QVERIFY(!QFileInfo::exists(tree));
    QVERIFY(local.removeResource(m_dir->filePath("file.txt")));
    QVERIFY(!QFileInfo::exists(m_dir->filePath("file.txt")));
    const QString missing = m_dir->filePath("missing");
    QVERIFY(!local.removeResource(missing));
    QCOMPARE(local.errorCode(), 1);
    QCOMPARE(local.errorMessage(), QStringLiteral("Resource not exists: %1").arg(missing));
}

void tst_VFSLocal::removeFolderLeavesLinkedOutsideFiles()
{
    const QString outside = m_dir->filePath("outside");
    QVERIFY(writeFile(outside + "/keep.txt", "keep"));
    const QString site = m_dir->filePath("site");
    QVERIFY(writeFile(site + "/index.html", "i"));
    QVERIFY(QFile::link(outside, site + "/linked"));
    QVERIFY(QFile::link(outside + "/keep.txt", site + "/linked-file"));
    VFSLocal local;
    // A link named with a final "/" is still only the link.
    QVERIFY(local.removeResource(site + "/linked-file"));
    QVERIFY(local.removeResource(site));
    QVERIFY(!QFileInfo::exists(site));
    QCOMPARE(readFile(outside + "/keep.txt"), QByteArray("keep"));

    QVERIFY(QDir().mkpath(site));
    QVERIFY(QFile::link(outside, site + "/linked"));
    QVERIFY(local.removeResource(site + "/linked"));
    QVERIFY(!QFileInfo(site + "/linked").isSymLink());
    QCOMPARE(readFile(outside + "/keep.txt"), QByteArray("keep"));
}

void tst_VFSLocal::getDataAndExistence()
{
    const QString file = m_dir->filePath("data.bin");
    QVERIFY(writeFile(file, QByteArray("\0bytes", 6)));
    VFSLocal local;
    QCOMPARE(local.getData(file), QByteArray("\0bytes", 6));
    QVERIFY(local.errorMessage().isEmpty());
    QVERIFY(local.getData(m_dir->filePath("missing")).isEmpty());
    QCOMPARE(local.errorCode(), 1);
    QVERIFY(!local.errorMessage().isEmpty());
    QVERIFY(local.resourceExists(file));
    QVERIFY(local.errorMessage().isEmpty());
    QVERIFY(local.resourceExists(m_dir->path()));
    QVERIFY(!local.resourceExists(m_dir->filePath("missing")));
    QVERIFY(local.connect());
    QVERIFY(local.getInformations().valid());
}

void tst_VFSLocal::createDirectory()
{
    VFSLocal local;
    QVERIFY(local.createDirectory(m_dir->filePath("x/y/z")));
    QVERIFY(QFileInfo(m_dir->filePath("x/y/z")).isDir());
    QVERIFY(writeFile(m_dir->filePath("file"), "f"));
    QVERIFY(!local.createDirectory(m_dir->filePath("file/sub")));
    QCOMPARE(local.errorMessage(),
             QStringLiteral("Can't create folder: %1").arg(m_dir->filePath("file/sub")));
}

QTEST_GUILESS_MAIN(tst_VFSLocal)
#include "tst_VFSLocal.moc"
