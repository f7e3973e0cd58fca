#pragma once

#include <QString>
#include <QStringList>

// Looks for a secret (a password) where a leak from the program would land: the messages the
// program writes (qDebug, qWarning...) while the watch lives, the texts it reported (errors,
// console lines) and the files it stored. One watch at a time.
class SecretWatch
{
public:
    explicit SecretWatch(const QString &secret);
    ~SecretWatch();
    SecretWatch(const SecretWatch &) = delete;
    SecretWatch &operator=(const SecretWatch &) = delete;

    // Where the secret was found, one line each ("message: ...", "text: ...", "file: <path>");
    // empty when nowhere. folders are searched with every file below them.
    QStringList leaks(const QStringList &texts, const QStringList &folders = {}) const;

private:
    QString m_secret;
};
