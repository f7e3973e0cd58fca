#pragma once

#include "LoopbackPeer.h"

#include <QByteArray>
#include <QString>
#include <QStringList>
#include <QTemporaryDir>

// A folder served by PHP's built-in server on a loopback port, whose mail() hands every message
// to a stand-in for sendmail that keeps it: the peer of the tests that post to the forms' mail
// scripts.
class FormPostSite
{
public:
    struct Reply
    {
        int status = 0;
        QByteArray contentType;
        QByteArray body;
    };

    // Prepares the folders; start() starts the server.
    FormPostSite();

    bool isValid() const { return m_site.isValid() && m_mail.isValid() && m_sessions.isValid(); }
    QString sitePath() const { return m_site.path(); }
    QString filePath(const QString &name) const { return m_site.filePath(name); }
    // False with the server's output in error when it does not start.
    bool start(QString *error);
    QString url(const QString &name) const;
    // The header line of a request sent from a page of the site.
    QString originHeader() const { return QStringLiteral("Origin: ") + url(QString()).chopped(1); }
    // curl's answer to a request; the arguments come before the URL. Status 0 on failure, with
    // curl's message in error.
    Reply request(const QStringList &arguments, const QString &name, QString *error) const;

    int mailCount() const;
    // The arguments sendmail got and the message of mail n (line ends as LF).
    QStringList mailArguments(int n) const;
    QString mailHeaders(int n) const;
    QString mailBody(int n) const;
    // What the server wrote so far (its log, PHP's warnings included).
    QString serverOutput() { return m_server.readOutput(); }

private:
    QString message(int n) const;

    QTemporaryDir m_site;
    QTemporaryDir m_mail;
    QTemporaryDir m_sessions;
    QString m_sendmail;
    LoopbackPeer m_server;
};
