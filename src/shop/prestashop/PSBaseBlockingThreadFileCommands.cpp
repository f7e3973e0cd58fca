// The file commands that a step's reply prescribes: carried out by the shop interface with the
// server's own rights and, when that fails, through the file-system backend; and the local
// unzipping of downloaded archives.
#include "shop/prestashop/PSBaseBlockingThread.h"

#include "core/util/FileSystemUtil.h"
#include "shop/prestashop/UnzipThread.h"

#include <QDir>
#include <QFileInfo>
#include <QPair>

#include <functional>

namespace {

using CommandKeys = QList<QPair<QString, QString>>;

// The step's address with its "service" replaced by the command's and the command's keys
// added; the query keeps its encoding ("+" stays "%2B").
QUrl commandUrl(const QUrl &stepUrl, const QString &service, const CommandKeys &keys)
{
    // Example: "token=a%2Bb&service=step" with service "rm" and one key gives
    // "token=a%2Bb&service=rm&rm-sourceFilePath=a%20b%2Fc" for the path "a b/c". Working on the
    // encoded bytes avoids a decode that would have to be undone exactly.
    QByteArrayList items;
    const QByteArray query = stepUrl.query(QUrl::FullyEncoded).toLatin1();
    for (const QByteArray &item : query.split('&')) {
        // Splitting an empty query yields one empty item; dropping it keeps a stray "&" out of the
        // result.
        if (!item.isEmpty() && item.split('=').constFirst() != "service")
            items.append(item);
    }
    items.append("service=" + QUrl::toPercentEncoding(service));
    for (const auto &key : keys)
        items.append(QUrl::toPercentEncoding(key.first) + '='
                     + QUrl::toPercentEncoding(key.second));
    QUrl url(stepUrl);
    // The items are percent-encoded already, so the query is parsed strictly, without any attempt
    // to correct it.
    url.setQuery(QString::fromLatin1(items.join('&')), QUrl::StrictMode);
    return url;
}

// Tries the shop interface first and calls backend only when that gives no success. Each call
// needs its own record: the request's address is rewritten here, and a second command on the same
// record would still carry the keys of the first.
bool runCommand(PSBaseBlockingThread::IOObjects &io, const QString &service,
                const CommandKeys &keys, const std::function<bool(VFSCurl *)> &backend)
{
    // A record without a network manager or with an invalid address goes straight to the backend.
    if (io.network && io.request.url().isValid()) {
        io.request.setUrl(commandUrl(io.request.url(), service, keys));
        // A reply that lacks "success" reads as false, so a garbled answer also leads to the
        // backend.
        if (PSBaseBlockingThread::synchroneJsonTask(io).value(QStringLiteral("success")).toBool())
            return true;
    }
    if (!io.vfs)
        return false;
    if (backend(io.vfs))
        return true;
    // Two signals are sent, message first and then detail, both escaped because error texts are
    // shown as rich text.
    if (io.thread) {
        emit io.thread->error(io.vfs->errorMessage().toHtmlEscaped());
        emit io.thread->error(io.vfs->errorDetail().toHtmlEscaped());
    }
    return false;
}

// A path from a reply that the backend may act on: relative, and below the connection's root
// once cleaned. The interface confines itself on the server side.
bool staysBelowRoot(const QString &path)
{
    // Refuses absolute paths of either slash style and drive letters: in "C:/www" the second
    // character is the colon.
    if (path.isEmpty() || path.startsWith(QLatin1Char('/')) || path.startsWith(QLatin1Char('\\'))
        || path.mid(1, 1) == QLatin1String(":"))
        return false;
    // Cleaning resolves inner steps before the test: "a/../../b" becomes "../b" and is refused,
    // "a/.." becomes "." and is refused as the root itself, while "a/../b" becomes "b" and passes.
    const QString cleaned = QDir::cleanPath(path);
    return cleaned != QLatin1String(".") && cleaned != QLatin1String("..")
           && !cleaned.startsWith(QLatin1String("../"));
}

QString number(int value)
{
    return QString::number(value);
}

// The record of one entry of a batch: the thread's own objects, the step's address, errors
// left to the batch. A path that leaves the connection's root is never given to the backend.
PSBaseBlockingThread::IOObjects batchObjects(const PSBaseBlockingThread *thread,
                                             const QUrl &stepUrl, const QStringList &paths)
{
    PSBaseBlockingThread::IOObjects io = thread->ioObjects();
    // Otherwise synchroneJsonTask would report a refused command although the backend may still
    // carry it out.
    io.emitErrors = false;
    io.request.setUrl(stepUrl);
    // One bad path is enough to take the backend away, so a move needs both its source and its
    // target below the root. The interface is still asked.
    for (const QString &path : paths) {
        if (!staysBelowRoot(path))
            io.vfs = nullptr;
    }
    return io;
}

// The entry's own text from the reply wins over the fallback.
bool failBatch(PSBaseBlockingThread *thread, const QString &own, const QString &fallback)
{
    // Always false, so that a batch can report and return in one statement.
    emit thread->error((own.isEmpty() ? fallback : own).toHtmlEscaped());
    return false;
}

} // namespace

// As in the other remote commands, the interface gets the path as scriptRelativePath gives it and
// the backend gets it unchanged. The lambda may capture by reference because runCommand calls it
// before returning. Numbers travel in decimal: permissions of 0755 are sent as "493".
bool PSBaseBlockingThread::remoteChmod(IOObjects &io, const QString &path, int permissions,
                                       VFSCurl::IOMode mode)
{
    return runCommand(io, QStringLiteral("chmod"),
                      {{QStringLiteral("chmod-sourceFilePath"), scriptRelativePath(path)},
                       {QStringLiteral("chmod-permissions"), number(permissions)},
                       {QStringLiteral("chmod-iomode"), number(mode)}},
                      [&](VFSCurl *vfs) { return vfs->chmod(path, permissions, mode); });
}

bool PSBaseBlockingThread::remoteMkdir(IOObjects &io, const QString &path, int permissions)
{
    return runCommand(io, QStringLiteral("mkdir"),
                      {{QStringLiteral("mkdir-targetFilePath"), scriptRelativePath(path)},
                       {QStringLiteral("mkdir-permissions"), number(permissions)}},
                      [&](VFSCurl *vfs) { return vfs->mkdir(path, permissions); });
}

bool PSBaseBlockingThread::remoteMv(IOObjects &io, const QString &source, const QString &target)
{
    return runCommand(io, QStringLiteral("mv"),
                      {{QStringLiteral("mv-sourceFilePath"), scriptRelativePath(source)},
                       {QStringLiteral("mv-targetFilePath"), scriptRelativePath(target)}},
                      [&](VFSCurl *vfs) { return vfs->mv(source, target); });
}

bool PSBaseBlockingThread::remoteRm(IOObjects &io, const QString &path, VFSCurl::IOMode mode)
{
    return runCommand(io, QStringLiteral("rm"),
                      {{QStringLiteral("rm-sourceFilePath"), scriptRelativePath(path)},
                       {QStringLiteral("rm-iomode"), number(mode)}},
                      [&](VFSCurl *vfs) { return vfs->rm(path, mode); });
}

// Works through the archives in order and stops at the first failure; those already unpacked stay.
bool PSBaseBlockingThread::unzipLocalArchives(IOObjects &io)
{
    const auto fail = [&io](const QString &text) {
        if (io.thread)
            emit io.thread->error(text.toHtmlEscaped());
        return false;
    };
    for (const UnzipEntry &item : std::as_const(io.unzipItems)) {
        const QString &replaced = item.folderToRemove;
        // The old folder has to go before unpacking, or its leftover files would mix with the new
        // ones. An empty folderToRemove or a folder that doesn't exist skips this step.
        if (!replaced.isEmpty() && QFileInfo::exists(replaced)
            && !FileSystemUtil::removeFolder(replaced, true))
            return fail(tr("Can't unzip file '%1' into '%2' (A folder already exists in '%3' and "
                           "can't be deleted)")
                            .arg(item.archiveFilePath, item.targetFolderPath, replaced));
        if (!UnzipThread::unzip(item.archiveFilePath, item.targetFolderPath))
            return fail(tr("Can't unzip file '%1' into '%2'")
                            .arg(item.archiveFilePath, item.targetFolderPath));
    }
    return true;
}

// Each key is a path and its value the error text for that path. The map runs in ascending key
// order, whatever order the reply had, and the first failure ends the batch without undoing
// earlier removals. An empty map succeeds.
bool PSBaseBlockingThread::removeFiles(const QVariantMap &paths, const QUrl &stepUrl)
{
    for (auto it = paths.constBegin(); it != paths.constEnd(); ++it) {
        // A fresh record per entry starts again from the step's address, so keys of the previous
        // command don't pile up.
        IOObjects io = batchObjects(this, stepUrl, {it.key()});
        if (!remoteRm(io, it.key(), VFSCurl::IOModeRecursiveFilesAndFolders))
            return failBatch(this, it.value().toString(),
                             QStringLiteral("Can not delete: %1").arg(it.key()));
    }
    return true;
}

bool PSBaseBlockingThread::moveFiles(const QVariantMap &paths, const QUrl &stepUrl)
{
    for (auto it = paths.constBegin(); it != paths.constEnd(); ++it) {
        // The value is a list of target and error text. A missing target becomes an empty string,
        // which staysBelowRoot refuses, so the backend never gets it.
        const QVariantList values = it.value().toList();
        const QString target = values.value(0).toString();
        IOObjects io = batchObjects(this, stepUrl, {it.key(), target});
        if (!remoteMv(io, it.key(), target))
            return failBatch(this, values.value(1).toString(),
                             QStringLiteral("Can not move: %1 to %2").arg(it.key(), target));
    }
    return true;
}

bool PSBaseBlockingThread::chmodFiles(const QVariantMap &paths, const QUrl &stepUrl)
{
    for (auto it = paths.constBegin(); it != paths.constEnd(); ++it) {
        // The list holds permissions, mode and error text. A missing or non-numeric entry reads as
        // 0. Permissions are plain integers, so 0755 has to arrive as 493.
        const QVariantList values = it.value().toList();
        const int permissions = values.value(0).toInt();
        const int mode = values.value(1).toInt();
        IOObjects io = batchObjects(this, stepUrl, {it.key()});
        if (!remoteChmod(io, it.key(), permissions, VFSCurl::IOMode(mode)))
            return failBatch(this, values.value(2).toString(),
                             QStringLiteral("Can not chmod: %1 (%2 - %3)")
                                 .arg(it.key(), number(permissions), number(mode)));
    }
    return true;
}
