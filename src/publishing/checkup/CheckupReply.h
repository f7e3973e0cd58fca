#pragma once

#include <QList>
#include <QString>

// What the reply of the check-up's PHP script tells: the console lines it gives and the flags of
// the run's record it sets. Console texts are HTML fragments with the markers "[iconOK]",
// "[iconKO]" and "[iconWARNING]"; error texts are plain text.
class ServerCheckupInfos;

class CheckupReply
{
public:
    struct Line
    {
        QString text;
        bool lineBreak = true;
        bool error = false;
    };

    // text: the reply as fetched; marker: the run's marker. In the database variant a problem is
    // a failure ("[iconKO]"), else a warning.
    static CheckupReply evaluate(const QString &text, const QString &marker, bool checkSql);

    static QString okText() { return QStringLiteral("ok [iconOK]"); }

    QList<Line> lines;
    // The reply carried the marker.
    bool markerFound = false;
    bool phpVersionRead = false;
    bool phpVersionOk = false;
    bool sqlOk = false;

private:
    void message(const QString &text, bool lineBreak = true) { lines.append({text, lineBreak}); }
    void error(const QString &text) { lines.append({text, true, true}); }
    void evaluatePhpVersion(const QString &version, bool checkSql);
    void evaluateDatabase(const ServerCheckupInfos &reply);
};
