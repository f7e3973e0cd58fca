#pragma once

#include <QByteArray>
#include <QString>
#include <QStringList>

// PHP's command-line program, for tests that run generated PHP: its path, a run that collects
// the output, the syntax check and the built-in web server's arguments.
class PhpTool
{
public:
    struct Result
    {
        int exitCode = -1;
        QByteArray output;
        QByteArray errors;
    };

    // The path of "php", empty when it is not installed.
    static QString program();
    // Runs php with arguments in folder and waits for it (30 s at most).
    static Result run(const QStringList &arguments, const QString &folder);
    // True when "php -l" finds no syntax error in the file; message holds what php said.
    static bool lint(const QString &path, QString *message);
    // The arguments that serve root on 127.0.0.1:port with the server-side sessions kept in
    // sessionFolder.
    static QStringList serverArguments(const QString &root, quint16 port,
                                       const QString &sessionFolder);
};
