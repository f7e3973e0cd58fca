#pragma once

#include <QByteArray>
#include <QFile>
#include <QtGlobal>

// A field of /proc/self/status in kB ("VmRSS", "VmHWM"); 0 when it cannot be read.
inline qint64 statusKilobytes(const QByteArray &field)
{
    QFile status(QStringLiteral("/proc/self/status"));
    if (!status.open(QIODevice::ReadOnly))
        return 0;
    const QList<QByteArray> lines = status.readAll().split('\n');
    for (const QByteArray &line : lines) {
        if (line.startsWith(field + ':'))
            return line.mid(field.size() + 1).trimmed().split(' ').value(0).toLongLong();
    }
    return 0;
}
