/*
 * Serves a temporary folder with PHP's built-in server, sends requests to it through curl and
 * reads back the mail its scripts sent. The constructor writes the shell script that start() names
 * to PHP as sendmail_path. Each mail then leaves two numbered files in the mail folder, and the
 * readers below open them by that number. URLs need the port, so start() comes before request().
 */
#include "FormPostSite.h"

#include "PhpTool.h"
#include "TestFiles.h"
#include "core/util/FileSystemUtil.h"

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QRegularExpression>

FormPostSite::FormPostSite()
{
    // Each call stores its arguments and its message as "arguments.N" and "message.N" beside
    // the script.
    m_sendmail = m_mail.filePath(QStringLiteral("sendmail.sh"));
    // N is the count of message files already there: the first mail is 0, the third is 2.
    FileSystemUtil::writeFile(m_sendmail, "#!/bin/sh\n"
                                          "dir=$(dirname \"$0\")\n"
                                          "n=$(ls \"$dir\" | grep -c '^message\\.')\n"
                                          "for argument in \"$@\"; do printf '%s\\n' "
                                          "\"$argument\"; done > \"$dir/arguments.$n\"\n"
                                          "cat > \"$dir/message.$n\"\n");
    QFile::setPermissions(m_sendmail, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
}

bool FormPostSite::start(QString *error)
{
    // The group in the pattern captures the port from the line PHP prints once it listens.
    const bool started = m_server.start(
        PhpTool::program(),
        QStringList{"-d", "sendmail_path=" + m_sendmail, "-d", "display_errors=1"}
            + PhpTool::serverArguments(m_site.path(), 0, m_sessions.path()),
        QRegularExpression(QStringLiteral("Development Server \\(http://127.0.0.1:(\\d+)\\)")));
    if (!started)
        *error = m_server.output();
    return started;
}

QString FormPostSite::url(const QString &name) const
{
    return QStringLiteral("http://127.0.0.1:%1/").arg(m_server.port()) + name;
}

FormPostSite::Reply FormPostSite::request(const QStringList &arguments, const QString &name,
                                          QString *error) const
{
    QProcess curl;
    // The -w text adds one line after the body, such as "200 text/html; charset=UTF-8".
    curl.start(QStringLiteral("curl"),
               QStringList{"-s", "-o", "-", "-w", "\n%{http_code} %{content_type}"} + arguments
                   + QStringList{url(name)});
    Reply reply;
    // Without -f, curl exits with 0 on an HTTP error too, so a 404 comes back as a reply with that
    // status.
    if (!curl.waitForFinished(30000) || curl.exitCode() != 0) {
        *error = QString::fromUtf8(curl.readAllStandardError());
        return reply;
    }
    const QByteArray output = curl.readAllStandardOutput();
    // The last newline is the one -w wrote, so newlines within the body stay in it.
    const qsizetype last = output.lastIndexOf('\n');
    reply.body = output.left(last);
    const QList<QByteArray> status = output.mid(last + 1).split(' ');
    reply.status = status.value(0).toInt();
    // The type may hold spaces itself: "text/html; charset=UTF-8" was split in two and is joined
    // again.
    reply.contentType = status.mid(1).join(' ');
    return reply;
}

int FormPostSite::mailCount() const
{
    return int(QDir(m_mail.path()).entryList({"message.*"}, QDir::Files).size());
}

QStringList FormPostSite::mailArguments(int n) const
{
    return QString::fromUtf8(
               TestFiles::readFile(m_mail.filePath(QStringLiteral("arguments.%1").arg(n))))
        .split('\n', Qt::SkipEmptyParts);
}

QString FormPostSite::message(int n) const
{
    // With line ends as LF, the blank line that ends the headers can be found as two newlines.
    return QString::fromUtf8(
               TestFiles::readFile(m_mail.filePath(QStringLiteral("message.%1").arg(n))))
        .replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
}

QString FormPostSite::mailHeaders(int n) const
{
    const QString text = message(n);
    return text.left(text.indexOf(QStringLiteral("\n\n")));
}

QString FormPostSite::mailBody(int n) const
{
    const QString text = message(n);
    return text.mid(text.indexOf(QStringLiteral("\n\n")) + 2);
}
