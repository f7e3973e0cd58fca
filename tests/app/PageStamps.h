#pragma once

#include <QByteArray>
#include <QRegularExpression>
#include <QString>

// The stored page without its save stamps (a mark and a time), which every save renews: two
// saves of the same page compare equal.
inline QByteArray withoutSaveStamps(const QByteArray &page)
{
    static const QRegularExpression stamp(
        QStringLiteral("<(sync_mod|time_modification) val=\"[^\"]*\"/>"));
    return QString::fromUtf8(page).remove(stamp).toUtf8();
}
