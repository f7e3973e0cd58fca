#pragma once

#include <QByteArray>
#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QList>
#include <QMap>
#include <QMultiMap>
#include <QString>
#include <QStringList>

// The processes below this program (children, their children, ...) whose command name starts
// with namePrefix; every one of them with an empty prefix. The kernel keeps the first 15
// characters of a command name ("QtWebEngineProc").
inline int descendantProcessCount(const QByteArray &namePrefix = QByteArray())
{
    QMultiMap<qint64, qint64> children;
    QMap<qint64, QByteArray> names;
    const QStringList entries = QDir(QStringLiteral("/proc")).entryList(QDir::Dirs);
    for (const QString &entry : entries) {
        bool ok = false;
        const qint64 pid = entry.toLongLong(&ok);
        if (!ok)
            continue;
        QFile stat(QStringLiteral("/proc/%1/stat").arg(pid));
        if (!stat.open(QIODevice::ReadOnly))
            continue;
        // The command name stands in parentheses; the parent id follows it.
        const QByteArray text = stat.readAll();
        const qsizetype open = text.indexOf('(');
        const qsizetype close = text.lastIndexOf(')');
        const QList<QByteArray> fields = text.mid(close + 2).split(' ');
        if (open < 0 || fields.size() < 2)
            continue;
        children.insert(fields.at(1).toLongLong(), pid);
        names.insert(pid, text.mid(open + 1, close - open - 1));
    }
    int count = 0;
    QList<qint64> pending{QCoreApplication::applicationPid()};
    while (!pending.isEmpty()) {
        const QList<qint64> below = children.values(pending.takeFirst());
        for (qint64 pid : below) {
            if (names.value(pid).startsWith(namePrefix))
                ++count;
        }
        pending += below;
    }
    return count;
}
