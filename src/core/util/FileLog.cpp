/*
 * Appends text to a log file or starts it anew, opening and closing the file within each call,
 * while a process-wide atomic switch, off until setEnabled() turns it on, makes write() return at
 * once.
 */
#include "core/util/FileLog.h"

#include "core/util/FileSystemUtil.h"

#include <QFile>
#include <QFileInfo>
#include <QTextStream>

#include <atomic>

namespace {
std::atomic<bool> fileLoggingEnabled{false};
}

void FileLog::setEnabled(bool enabled)
{
    fileLoggingEnabled = enabled;
}

void FileLog::write(const QString &text, const QString &fileName, bool restart)
{
    if (!fileLoggingEnabled)
        return;
    const QString name = fileName.isEmpty() ? QStringLiteral("log.txt") : fileName;
    const QString path = QFileInfo(name).absoluteFilePath();
    QFile file(path);
    if (file.exists()) {
        if (restart && text.isEmpty()) {
            file.remove();
            return;
        }
    } else if (name.contains(QLatin1Char('/'))) {
        // Only a name with a '/' can need folders made; a bare one lies in the current folder.
        FileSystemUtil::makePath(path);
    }
    const QIODevice::OpenMode mode
        = QIODevice::WriteOnly | (restart ? QIODevice::Truncate : QIODevice::Append);
    if (!file.open(mode))
        return;
    QTextStream stream(&file);
    stream.setEncoding(QStringConverter::System);
    stream << text;
}
