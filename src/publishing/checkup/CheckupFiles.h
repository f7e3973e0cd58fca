#pragma once

#include <QByteArray>
#include <QString>

class DatabaseSettings;

// The test files of one check-up run: the names they are uploaded under (carrying the run's
// identifier), the templates they are filled from and the marker by which a fetched page is
// recognised as the uploaded one.
class CheckupFiles
{
public:
    CheckupFiles() = default;
    CheckupFiles(const QString &runId, bool checkSql);

    QString runId() const { return m_runId; }
    // "velloria.checkup-<id>-.html".
    QString htmlFileName() const;
    // "velloria.sql.checkup-<id>-.php" in the database variant, else "velloria.checkup-<id>-.php".
    QString phpFileName() const;
    // ".velloria.id.checkup-<id>-.php": the database settings read by the database script.
    QString idFileName() const;
    // "velloria.checkup.php_" followed by the identifier.
    QString marker() const { return markerPrefix() + m_runId; }
    static QString markerPrefix() { return QStringLiteral("velloria.checkup.php_"); }

    // The filled HTML page and PHP script, and the filled database settings file.
    QByteArray htmlContent() const;
    QByteArray phpContent() const;
    static QByteArray idContent(const DatabaseSettings &database);

    // The folder of the templates, ending with "/".
    static QString templateFolder();
    // The template of an uploaded name: the part from its first "-" through the next one
    // removed (a name without two dashes stays as it is), with "_" before a hidden name.
    static QString templateName(const QString &uploadedName);
    // The template's text, one character per byte up to the first NUL; empty, with a line in the
    // debug view, when it cannot be read.
    static QString readTemplate(const QString &uploadedName);
    // The text as the content of a single-quoted PHP literal: "\" and "'" escaped.
    static QString phpSingleQuoted(const QString &text);

private:
    QString uploadedName(const QString &base, const QString &extension) const;

    QString m_runId;
    bool m_checkSql = false;
};
