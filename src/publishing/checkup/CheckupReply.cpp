/*
 * Judges the fetched reply in stages, each looked at only when the one before it passed: the
 * marker, the parsed infos, a readable PHP version and, in the database variant, the SQL results.
 * Lines are collected in the order they are to be shown, and the flags of stages not reached stay
 * false. A PHP version that is readable but too old does not end the evaluation: the database
 * variant still goes on to the SQL lines.
 */
#include "publishing/checkup/CheckupReply.h"

#include "core/util/Util.h"
#include "publishing/checkup/ServerCheckupInfos.h"

namespace {

const QString minimumVersion = QStringLiteral("5.1");

} // namespace

CheckupReply CheckupReply::evaluate(const QString &text, const QString &marker, bool checkSql)
{
    CheckupReply reply;
    const QString problemIcon
        = checkSql ? QStringLiteral("[iconKO]") : QStringLiteral("[iconWARNING]");
    if (!text.contains(marker)) {
        reply.message(problemIcon);
        reply.message(
            QStringLiteral("Your server is unvailable or your server don't support PHP "));
        return reply;
    }
    reply.markerFound = true;
    reply.message(okText());
    ServerCheckupInfos infos;
    if (!infos.fromXmlString(text, QStringLiteral("infos"))) {
        // Added without a line break, so that the icon appended next stands on the same console
        // line.
        reply.message(QStringLiteral("Your server don't support PHP "), false);
        reply.message(problemIcon);
        return reply;
    }
    reply.evaluatePhpVersion(infos.php_version, checkSql);
    if (reply.phpVersionRead && checkSql)
        reply.evaluateDatabase(infos);
    return reply;
}

void CheckupReply::evaluatePhpVersion(const QString &version, bool checkSql)
{
    bool readable = false;
    // Positive when the minimum is the higher version: "5.0" gives a value above 0 and fails,
    // "5.1" gives 0 and passes. An unreadable version adds no line and leaves both flags false.
    const int belowMinimum = Util::compareVersions(minimumVersion, version, &readable);
    if (!readable)
        return;
    phpVersionRead = true;
    // Every version from the minimum on is supported: current servers run PHP 8.
    phpVersionOk = belowMinimum <= 0;
    if (phpVersionOk)
        message(QStringLiteral("php version >= ") + minimumVersion + QLatin1Char(' ') + okText());
    else
        message(QStringLiteral("php version &lt; ") + minimumVersion
                + (checkSql ? QStringLiteral(" [iconKO]") : QStringLiteral(" [iconWARNING]")));
}

void CheckupReply::evaluateDatabase(const ServerCheckupInfos &reply)
{
    message(QStringLiteral("SQL connexion to host ... "), false);
    // A connection reported without a server version counts as failed; the database selection is
    // then not judged and sqlOk stays false.
    if (!reply.sql_check1 || reply.sql_version.isEmpty()) {
        message(QStringLiteral("[iconKO]"));
    } else {
        message(okText());
        // An unreadable version is taken for a recent one.
        if (Util::compareVersions(minimumVersion, reply.sql_version) > 0)
            message(QStringLiteral("mysql version &lt; ") + minimumVersion
                    + QStringLiteral(" [iconWARNING]"));
        else
            message(QStringLiteral("mysql version >= ") + minimumVersion + QLatin1Char(' ')
                    + okText());
        message(QStringLiteral("SQL database selection ... "), false);
        sqlOk = reply.sql_check2;
        message(sqlOk ? okText() : QStringLiteral("[iconKO]"));
    }
    if (!reply.sql_error.isEmpty())
        error(reply.sql_error);
}
