/*
 * Installs a Qt message handler that stores every message before passing it on, then searches the
 * stored messages, the caller's texts and the files on disk for the secret. The list and the
 * earlier handler are shared by the whole program, which is why two watches cannot overlap.
 */
#include "SecretWatch.h"

#include <QDirIterator>
#include <QFile>
#include <QMutex>
#include <QMutexLocker>

namespace {

QMutex messagesMutex;
QStringList messages;
QtMessageHandler previousHandler = nullptr;

void recordMessage(QtMsgType type, const QMessageLogContext &context, const QString &text)
{
    {
        // Messages can come from any thread. The lock ends before the earlier handler is called,
        // so a message written by that handler cannot deadlock here.
        QMutexLocker locker(&messagesMutex);
        messages.append(text);
    }
    if (previousHandler)
        previousHandler(type, context, text);
}

} // namespace

SecretWatch::SecretWatch(const QString &secret)
    : m_secret(secret)
{
    {
        QMutexLocker locker(&messagesMutex);
        messages.clear();
    }
    previousHandler = qInstallMessageHandler(recordMessage);
}

SecretWatch::~SecretWatch()
{
    qInstallMessageHandler(previousHandler);
    previousHandler = nullptr;
}

QStringList SecretWatch::leaks(const QStringList &texts, const QStringList &folders) const
{
    QStringList found;
    {
        QMutexLocker locker(&messagesMutex);
        for (const QString &message : std::as_const(messages)) {
            if (message.contains(m_secret))
                found.append(QStringLiteral("message: ") + message);
        }
    }
    for (const QString &text : texts) {
        if (text.contains(m_secret))
            found.append(QStringLiteral("text: ") + text);
    }
    // Files are compared as raw bytes, so the secret is converted to UTF-8 once, before the walk.
    const QByteArray secret = m_secret.toUtf8();
    for (const QString &folder : folders) {
        QDirIterator it(folder, QDir::Files | QDir::Hidden | QDir::System,
                        QDirIterator::Subdirectories);
        while (it.hasNext()) {
            const QString path = it.next();
            QFile file(path);
            if (file.open(QIODevice::ReadOnly) && file.readAll().contains(secret))
                found.append(QStringLiteral("file: ") + path);
        }
    }
    return found;
}
