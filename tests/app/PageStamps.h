#pragma once

#include <QByteArray>
#include <QList>
#include <QRegularExpression>
#include <QString>
#include <QTest>

// The stored page without its save stamps (a mark and a time), which every save renews: two
// saves of the same page compare equal.
inline QByteArray withoutSaveStamps(const QByteArray &page)
{
    static const QRegularExpression stamp(
        QStringLiteral("<(sync_mod|time_modification) val=\"[^\"]*\"/>"));
    return QString::fromUtf8(page).remove(stamp).toUtf8();
}

// The first line where two stored pages part, with the line before it, for a failure message.
inline QString firstDifference(const QByteArray &actual, const QByteArray &expected)
{
    const QList<QByteArray> left = actual.split('\n');
    const QList<QByteArray> right = expected.split('\n');
    for (qsizetype line = 0; line < qMax(left.size(), right.size()); ++line) {
        const QByteArray a = left.value(line);
        const QByteArray b = right.value(line);
        if (a != b)
            return QStringLiteral("line %1 (after \"%2\"): \"%3\" in place of \"%4\"")
                .arg(line + 1)
                .arg(QString::fromUtf8(left.value(line - 1).trimmed()),
                     QString::fromUtf8(a.trimmed()), QString::fromUtf8(b.trimmed()));
    }
    return QString();
}

// Two stored pages are the same but for their save stamps.
#define COMPARE_PAGES(actual, expected)                                                            \
    QVERIFY2(withoutSaveStamps(actual) == withoutSaveStamps(expected),                             \
             qPrintable(firstDifference(withoutSaveStamps(actual), withoutSaveStamps(expected))))
