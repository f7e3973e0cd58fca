/*
 * Builds the names and contents of the test files a check-up uploads, from templates on the local
 * disk. A name carries the run identifier, and readTemplate() has it taken out again to find the
 * template, so naming and lookup depend on the same pattern. In the HTML and PHP files the
 * identifier then replaces a placeholder, while the database file gets the site's access data
 * instead.
 */
#include "publishing/checkup/CheckupFiles.h"

#include "core/util/DebugWidget.h"
#include "project/ApplicationSettings.h"
#include "project/DatabaseSettings.h"

#include <QFile>
#include <QRegularExpression>

CheckupFiles::CheckupFiles(const QString &runId, bool checkSql)
    : m_runId(runId)
    , m_checkSql(checkSql)
{}

QString CheckupFiles::uploadedName(const QString &base, const QString &extension) const
{
    // The identifier stands between two dashes: run 42 gives velloria.checkup-42-.html.
    // templateName() cuts at the first two dashes, so neither the base nor the identifier may hold
    // one.
    return base + QLatin1Char('-') + m_runId + QLatin1Char('-') + extension;
}

QString CheckupFiles::htmlFileName() const
{
    return uploadedName(QStringLiteral("velloria.checkup"), QStringLiteral(".html"));
}

QString CheckupFiles::phpFileName() const
{
    return uploadedName(m_checkSql ? QStringLiteral("velloria.sql.checkup")
                                   : QStringLiteral("velloria.checkup"),
                        QStringLiteral(".php"));
}

QString CheckupFiles::idFileName() const
{
    return uploadedName(QStringLiteral(".velloria.id.checkup"), QStringLiteral(".php"));
}

QByteArray CheckupFiles::htmlContent() const
{
    return readTemplate(htmlFileName()).replace(QStringLiteral("<RANDID>"), m_runId).toUtf8();
}

QByteArray CheckupFiles::phpContent() const
{
    return readTemplate(phpFileName()).replace(QStringLiteral("<RANDID>"), m_runId).toUtf8();
}

QByteArray CheckupFiles::idContent(const DatabaseSettings &database)
{
    // The order must match that of names below, whose index picks the value; the pattern admits
    // just those four words, so the lookup always finds one.
    const QString values[] = {
        database.sqlHost + QLatin1Char(':') + QString::number(database.sqlPort),
        database.sqlLogin,
        database.sqlPassword.value(),
        database.sqlDatabase,
    };
    // One pass, so that a value holding a placeholder's text is never filled in turn.
    static const QRegularExpression placeholders(
        QStringLiteral("<(sql_host|sql_user|sql_pwd|sql_base)>"));
    static const QStringList names{"sql_host", "sql_user", "sql_pwd", "sql_base"};
    const QString text = readTemplate(QStringLiteral(".velloria.id.checkup.php"));
    QString filled;
    qsizetype from = 0;
    for (auto it = placeholders.globalMatch(text); it.hasNext();) {
        const QRegularExpressionMatch match = it.next();
        filled += text.mid(from, match.capturedStart() - from);
        filled += phpSingleQuoted(values[names.indexOf(match.captured(1))]);
        from = match.capturedEnd();
    }
    filled += text.mid(from);
    return filled.toUtf8();
}

QString CheckupFiles::templateFolder()
{
    const QString folder
        = ApplicationSettings::runsFromSourceTree()
              ? ApplicationSettings::applicationDatasPath() + QStringLiteral("resources_project/")
              : ApplicationSettings::resourcesProjectFolder();
    return folder + QStringLiteral("checkup_template/");
}

QString CheckupFiles::templateName(const QString &uploadedName)
{
    QString name = uploadedName;
    const qsizetype first = name.indexOf(QLatin1Char('-'));
    const qsizetype second = first < 0 ? -1 : name.indexOf(QLatin1Char('-'), first + 1);
    // velloria.checkup-42-.html becomes velloria.checkup.html; a name without two dashes, as
    // idContent() passes, stays whole. A leading dot then gets an underscore, so
    // .velloria.id.checkup.php is read from _.velloria.id.checkup.php.
    if (second >= 0)
        name.remove(first, second - first + 1);
    if (name.startsWith(QLatin1Char('.')))
        name.prepend(QLatin1Char('_'));
    return name;
}

QString CheckupFiles::readTemplate(const QString &uploadedName)
{
    const QString path = templateFolder() + templateName(uploadedName);
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        const QString text = QStringLiteral("error ") + path + QStringLiteral(" doesn't exist !!");
        DebugWidget::log(
            text, QStringLiteral("QString AsyncConnectionTest::getContent_PHP_Template(const "
                                 "QString&)"));
        qWarning("%s", qPrintable(text));
        // The content functions get an empty text, not an error, and go on to build an empty file
        // from it.
        return QString();
    }
    QByteArray bytes = file.readAll();
    const qsizetype nul = bytes.indexOf('\0');
    if (nul >= 0)
        bytes.truncate(nul);
    return QString::fromLatin1(bytes);
}

QString CheckupFiles::phpSingleQuoted(const QString &text)
{
    QString quoted = text;
    // Backslashes go first, or those added before quotes would be doubled: a\b'c becomes a\\b'c
    // and then a\\b\'c. The enclosing quotes aren't added.
    quoted.replace(QLatin1Char('\\'), QStringLiteral("\\\\"));
    quoted.replace(QLatin1Char('\''), QStringLiteral("\\'"));
    return quoted;
}
