/*
 * Finds installer and shop archives, derives names and paths from version numbers, and turns
 * autotest results into readable text. Paths into the compiled-in files start at installerPath,
 * which registers the resources before anything looks them up. The interface archives found there
 * define the installable versions; the lowest of them selects the downloaded shop archive, and the
 * folders for unpacked files are named beside that archive. Versions are passed in dotted form and
 * become underscore tokens inside names. Lookups report absence with an empty value, so callers
 * have to test for it.
 */
#include "shop/prestashop/PrestashopResources.h"

#include "core/util/AppVersion.h"
#include "project/ApplicationSettings.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QHash>
#include <QRegularExpression>

#include <quazip/quazip.h>
#include <quazip/quazipfile.h>

#include <algorithm>

// The installer files are compiled into this library; a static build must register them.
static void initInstallerResources()
{
    // The function-local static runs the lambda on the first call only. Q_INIT_RESOURCE can't be
    // used inside a namespace, so this helper has to stay outside the anonymous one below.
    static const bool registered = [] {
        Q_INIT_RESOURCE(prestashop_installer);
        return true;
    }();
    Q_UNUSED(registered);
}

namespace {

// Shared by the whole process, without a lock. The path appended to it begins with a slash, so the
// value should not end with one.
QString g_downloadServer = QStringLiteral("https://download.velloria.net");

// The advice shown for each failing autotest, translated when read.
const QHash<QString, const char *> &autoTestsTranslations()
{
    // QT_TRANSLATE_NOOP only marks a text for extraction, so the table is built once and still
    // follows a later language change. Its context has to equal the one autoTestsTranslationsValue
    // passes to translate, or no translation is found.
    static const QHash<QString, const char *> table = {
        {QStringLiteral("phpversion"),
         QT_TRANSLATE_NOOP("PrestashopResources", "Update your PHP version")},
        {QStringLiteral("upload"),
         QT_TRANSLATE_NOOP("PrestashopResources", "Configure your server to allow file uploads")},
        {QStringLiteral("system"),
         QT_TRANSLATE_NOOP("PrestashopResources", "Configure your server to allow the creation of "
                                                  "directories and files with write permissions")},
        {QStringLiteral("gd"),
         QT_TRANSLATE_NOOP("PrestashopResources", "Enable the GD library on your server")},
        {QStringLiteral("mysql_support"),
         QT_TRANSLATE_NOOP("PrestashopResources", "Enable the MySQL support on your server")},
        {QStringLiteral("config_dir"),
         QT_TRANSLATE_NOOP("PrestashopResources", "Set write permissions for \"config\" folder")},
        {QStringLiteral("cache_dir"),
         QT_TRANSLATE_NOOP("PrestashopResources", "Set write permissions for \"cache\" folder")},
        {QStringLiteral("sitemap"),
         QT_TRANSLATE_NOOP("PrestashopResources",
                           "Set write permissions for \"sitemap.xml\" file")},
        {QStringLiteral("img_dir"),
         QT_TRANSLATE_NOOP("PrestashopResources",
                           "Set write permissions for \"img\" folder and subfolders, recursively")},
        {QStringLiteral("mails_dir"),
         QT_TRANSLATE_NOOP(
             "PrestashopResources",
             "Set write permissions for \"mails\" folder and subfolders, recursively")},
        {QStringLiteral("module_dir"),
         QT_TRANSLATE_NOOP(
             "PrestashopResources",
             "Set write permissions for \"modules\" folder and subfolders, recursively")},
        {QStringLiteral("theme_lang_dir"),
         QT_TRANSLATE_NOOP("PrestashopResources",
                           "Set write permissions for \"themes/default/lang/\" folder and "
                           "subfolders, recursively")},
        {QStringLiteral("translations_dir"),
         QT_TRANSLATE_NOOP(
             "PrestashopResources",
             "Set write permissions for \"translations\" folder and subfolders, recursively")},
        {QStringLiteral("customizable_products_dir"),
         QT_TRANSLATE_NOOP(
             "PrestashopResources",
             "Set write permissions for \"upload\" folder and subfolders, recursively")},
        {QStringLiteral("virtual_products_dir"),
         QT_TRANSLATE_NOOP(
             "PrestashopResources",
             "Set write permissions for \"download\" folder and subfolders, recursively")},
        {QStringLiteral("fopen"),
         QT_TRANSLATE_NOOP("PrestashopResources", "Allow the PHP fopen() function on your server")},
        {QStringLiteral("register_globals"),
         QT_TRANSLATE_NOOP("PrestashopResources", "Set PHP \"register_global\" option to \"Off\"")},
        {QStringLiteral("gz"),
         QT_TRANSLATE_NOOP("PrestashopResources", "Enable GZIP compression on your server")},
        {QStringLiteral("log_dir"),
         QT_TRANSLATE_NOOP("PrestashopResources", "Set write permissions for \"log\" folder")},
        {QStringLiteral("magicquotes"),
         QT_TRANSLATE_NOOP("PrestashopResources", "Magicquotes are enabled, they should not")},
        {QStringLiteral("mcrypt"),
         QT_TRANSLATE_NOOP("PrestashopResources", "mcrypt library is not available")},
        {QStringLiteral("sql_server"),
         QT_TRANSLATE_NOOP("PrestashopResources", "Server name is not valid")},
        {QStringLiteral("sql_database"),
         QT_TRANSLATE_NOOP("PrestashopResources", "You must enter a database name")},
        {QStringLiteral("sql_login"),
         QT_TRANSLATE_NOOP("PrestashopResources", "You must enter a database login")},
        {QStringLiteral("sql_prefix"),
         QT_TRANSLATE_NOOP("PrestashopResources", "Tables prefix is invalid")},
        {QStringLiteral("sql_engine"),
         QT_TRANSLATE_NOOP("PrestashopResources", "Wrong engine chosen for MySQL")},
        {QStringLiteral("sql_test_utf8"),
         QT_TRANSLATE_NOOP("PrestashopResources", "Cannot convert database data to utf-8")},
        {QStringLiteral("sql_test_prefix"),
         QT_TRANSLATE_NOOP("PrestashopResources",
                           "At least one table with same prefix was already found, please change "
                           "your prefix or drop your database")},
        {QStringLiteral("sql_test_server"),
         QT_TRANSLATE_NOOP(
             "PrestashopResources",
             "Database Server is not found. Please verify the login, password and server fields")},
        {QStringLiteral("sql_test_database"),
         QT_TRANSLATE_NOOP("PrestashopResources",
                           "Connection to MySQL server succeeded, but database not found")},
        {QStringLiteral("sql_test_engine"),
         QT_TRANSLATE_NOOP(
             "PrestashopResources",
             "Engine innoDB is not supported by your MySQL server, please use MyISAM")},
        {QStringLiteral("admin_email_test"),
         QT_TRANSLATE_NOOP("PrestashopResources", "Your email is not valid")},
        {QStringLiteral("curl_test"),
         QT_TRANSLATE_NOOP("PrestashopResources",
                           "The server is not capable of downloading files")},
        {QStringLiteral("zip_test"),
         QT_TRANSLATE_NOOP("PrestashopResources", "The server is not able to unzip contents")},
        {QStringLiteral("can_install"),
         QT_TRANSLATE_NOOP("PrestashopResources",
                           "An installation for this version already exists")},
        {QStringLiteral("safe_mode"),
         QT_TRANSLATE_NOOP("PrestashopResources",
                           "The safe mode is activated and is incompatible with the installer")},
    };
    return table;
}

// The first file of the folder with that name, newest first.
QFileInfo newestFile(const QString &folder, const QString &fileName)
{
    // QDir takes an empty path for the current directory, so without this test a failure in
    // localPrestaShopArchivePath would make the search run there.
    if (folder.isEmpty())
        return QFileInfo();
    // The name serves as a wildcard filter, and QDir::Time puts the most recently modified match
    // first. Without a match the caller gets a default QFileInfo, recognizable by its empty
    // filePath.
    const QFileInfoList found = QDir(folder).entryInfoList({fileName}, QDir::Files, QDir::Time);
    return found.isEmpty() ? QFileInfo() : found.first();
}

// The folder "name" beside the local archive of the installable version; null without one.
QString besideLocalArchive(const QString &name)
{
    // The installable version is the lowest one carried, so a downloaded archive of a higher
    // version alone yields no path. Only a path is composed; the folder itself need not exist.
    const QFileInfo archive
        = PrestashopResources::localPrestaShopArchive(PrestashopResources::installableVersion());
    // An absent archive has an empty absolutePath, which would turn "api" into "/api", a folder at
    // the file system root.
    if (archive.filePath().isEmpty())
        return QString();
    return QStringLiteral("%1/%2").arg(archive.absolutePath(), name);
}

void appendSection(QStringList &lines, const QVariantMap &tests, int flags, const char *format)
{
    for (auto it = tests.constBegin(); it != tests.constEnd(); ++it) {
        const QString value = it.value().toString();
        const bool ok = value.toLower() == QLatin1String("ok");
        // Any value but "ok", in whatever letter case, counts as failed, an empty one included.
        // With flags 5 (ReportFailed 1 + ReportRequired 4), "OK" is skipped and "fail" is listed;
        // with neither ReportFailed nor ReportPassed no line is added.
        if ((ok && (flags & PrestashopResources::ReportPassed))
            || (!ok && (flags & PrestashopResources::ReportFailed))) {
            // The three-argument arg fills the places in one pass, so a "%1" inside a server value
            // is not taken for a placeholder. Key gd with value fail gives "Required (fail - gd):
            // Enable the GD library on your server".
            lines.append(QCoreApplication::translate("PSInstallerWidget", format)
                             .arg(PrestashopResources::autoTestsTranslationsValue(it.key()), value,
                                  it.key()));
        }
    }
}

} // namespace

// Go through this method rather than writing the path by hand, since it registers the resources
// first. QFile and QDir need the colon form; the qrc form is for code that takes URLs.
QString PrestashopResources::installerPath(bool asUrl)
{
    initInstallerResources();
    const QString path = QStringLiteral("/prestashop/installer");
    return asUrl ? QStringLiteral("%1://%2").arg(QStringLiteral("qrc"), path)
                 : QStringLiteral(":") + path;
}

QString PrestashopResources::dataXmlPath(const QString &fileName)
{
    return QStringLiteral("%1/data/xml/%2").arg(installerPath(true), fileName);
}

QString PrestashopResources::namePrefix()
{
    return QStringLiteral("vq_ps");
}

QString PrestashopResources::installDirectoryName()
{
    return QString();
}

QString PrestashopResources::autoTestsDirectoryName(bool forImport)
{
    return forImport ? QStringLiteral("autotestsImport") : QStringLiteral("autotests");
}

QString PrestashopResources::localPrestaShopArchivePath()
{
    const QString path = ApplicationSettings::internalFolderPath();
    // mkpath also succeeds when the folder is already there, so only a real failure ends here; the
    // null result then makes newestFile find nothing.
    if (!QDir().mkpath(path)) {
        qWarning("%s: Can't create path '%s'", Q_FUNC_INFO, qPrintable(path));
        return QString();
    }
    return path;
}

QString PrestashopResources::downloadServer()
{
    return g_downloadServer;
}

void PrestashopResources::setDownloadServer(const QString &server)
{
    g_downloadServer = server;
}

QUrl PrestashopResources::prestaShopDownloadUrl(const QString &version)
{
    return QUrl(
        g_downloadServer
        + QStringLiteral("/download/VQ/v4/presta_installer/prestashop_%1.zip").arg(version));
}

// Takes what follows the last slash: a URL ending in a slash gives an empty name, and a query
// stays part of the name.
QString PrestashopResources::fileNameFromUrl(const QUrl &url)
{
    return url.toString().section(QLatin1Char('/'), -1);
}

QFileInfo PrestashopResources::localPrestaShopArchive(const QString &version)
{
    return newestFile(localPrestaShopArchivePath(),
                      QStringLiteral("prestashop_%1.zip").arg(version));
}

// First the archive, then the folder to unpack into, which is the archive's own. Both are empty
// when that version has no local archive.
QPair<QString, QString> PrestashopResources::localPrestaShopUnzipPaths(const QString &version)
{
    const QFileInfo archive = localPrestaShopArchive(version);
    return {archive.absoluteFilePath(), archive.absolutePath()};
}

QString PrestashopResources::localPrestaShopFolder()
{
    return besideLocalArchive(QStringLiteral("prestashop"));
}

QString PrestashopResources::localApiFolder()
{
    return besideLocalArchive(QStringLiteral("api"));
}

QFileInfo PrestashopResources::apiArchive(const QString &version, bool update)
{
    const QString name = update ? QStringLiteral("vq-apiUpdate-%1.zip").arg(version)
                                : QStringLiteral("vq-api-%1.zip").arg(version);
    return newestFile(installerPath(), name);
}

// The source is a read-only resource, so the target lies beside the downloaded shop archive. That
// folder depends on the installable version, not on the version passed here, and is null while its
// shop archive is absent.
QPair<QString, QString> PrestashopResources::apiUnzipPaths(const QString &version, bool update)
{
    return {apiArchive(version, update).absoluteFilePath(), localApiFolder()};
}

QStringList PrestashopResources::installableVersions()
{
    // The hyphen after "api" keeps the vq-apiUpdate archives out, so a version that has only an
    // update archive isn't listed.
    const QStringList names
        = QDir(installerPath()).entryList({QStringLiteral("vq-api-*.zip")}, QDir::Files);
    QList<AppVersion> versions;
    // "vq-api-" is 7 characters and ".zip" is 4: vq-api-1.6.1.0.zip becomes 1.6.1.0.zip and then
    // 1.6.1.0. A change of the name pattern has to change both counts.
    for (const QString &name : names)
        versions.append(AppVersion(name.mid(7).chopped(4)));
    std::stable_sort(versions.begin(), versions.end(),
                     [](const AppVersion &a, const AppVersion &b) { return a.isLessThan(b); });
    QStringList result;
    for (const AppVersion &version : versions)
        result.append(version.number());
    return result;
}

QString PrestashopResources::installableVersion()
{
    const QStringList versions = installableVersions();
    return versions.isEmpty() ? QString() : versions.first();
}

QString PrestashopResources::extractVersion(const QString &name)
{
    static const QRegularExpression tokenForm(QStringLiteral("([0-9]_[0-9]_[0-9]_[0-9])_?$"));
    static const QRegularExpression dottedForm(
        QStringLiteral("([0-9]\\.[0-9]\\.[0-9]\\.[0-9])_?$"));
    QRegularExpressionMatch match = tokenForm.match(name);
    if (match.hasMatch())
        return match.captured(1).replace(QLatin1Char('_'), QLatin1Char('.'));
    match = dottedForm.match(name);
    if (match.hasMatch())
        return match.captured(1);
    return QString();
}

int PrestashopResources::compareVersions(const QString &a, const QString &b)
{
    // Every number counts: a shop whose fourth number is higher than the carried one's is the
    // newer, and offering to "upgrade" it to the carried one would install an older shop.
    const QStringList first = a.split(QLatin1Char('.'));
    const QStringList second = b.split(QLatin1Char('.'));
    for (qsizetype i = 0; i < std::max(first.size(), second.size()); ++i) {
        const int left = i < first.size() ? first.at(i).toInt() : 0;
        const int right = i < second.size() ? second.at(i).toInt() : 0;
        if (left != right)
            return left < right ? -1 : 1;
    }
    return 0;
}

QString PrestashopResources::versionToken(const QString &version)
{
    // An empty version stands for the installable one; the token is empty too if there is none.
    QString token = version.isEmpty() ? installableVersion() : version;
    return token.replace(QLatin1Char('.'), QLatin1Char('_'));
}

QString PrestashopResources::versionedName(const QString &name, const QString &version)
{
    const QString token = versionToken(version);
    QString text = name.contains(token) ? name : QStringLiteral("%1_%2_").arg(name, token);
    // Repeated because one replace pass doesn't rescan its output: "____" becomes "__" first and
    // "_" in the next pass. A double underscore arises when the name already ended in one.
    while (text.contains(QLatin1String("__")))
        text.replace(QLatin1String("__"), QLatin1String("_"));
    if (text.startsWith(QLatin1Char('_')))
        text.remove(0, 1);
    if (!text.endsWith(QLatin1Char('_')))
        text.append(QLatin1Char('_'));
    return text;
}

QString PrestashopResources::replaceVersion(const QString &text, const QString &fromVersion,
                                            const QString &toVersion)
{
    if (fromVersion.size() != toVersion.size())
        return text;
    return QString(text).replace(versionToken(fromVersion), versionToken(toVersion));
}

QString PrestashopResources::getLocalApiVersion(const QString &version)
{
    const QString source = QStringLiteral("%1/vq-api-%2.zip").arg(installerPath(), version);
    if (!QFileInfo::exists(source)) {
        qWarning("%s: Source file path does not exists '%s'", Q_FUNC_INFO, qPrintable(source));
        return QString();
    }
    // The archive is read where it lies, resource or not: no copy in a shared folder.
    const QString entryName = QStringLiteral("vq/WInfo.php");
    // Each object holds a pointer to the one before it, so the order of declaration matters:
    // destruction runs in reverse, and the early return below leaves the closing to it.
    QFile archive(source);
    QuaZip zip(&archive);
    QuaZipFile entry(&zip);
    if (!zip.open(QuaZip::mdUnzip) || !zip.setCurrentFile(entryName)
        || !entry.open(QIODevice::ReadOnly)) {
        qWarning("%s: Can't open file '%s'", Q_FUNC_INFO, qPrintable(entryName));
        return QString();
    }
    const QString text = QString::fromUtf8(entry.readAll());
    entry.close();
    zip.close();

    QString result;
    static const QRegularExpression apiVersion(
        QStringLiteral("public\\s+static\\s+\\$apiVersion\\s+=\\s+\"([0-9.]+)\";"));
    static const QRegularExpression forPrestaVersion(
        QStringLiteral("public\\s+static\\s+\\$forPrestaVersion\\s+=\\s+\"([0-9.]+)\";"));
    const QRegularExpressionMatch match = apiVersion.match(text);
    if (match.hasMatch())
        result = match.captured(1);
    else
        qWarning("%s: Can't find api variable", Q_FUNC_INFO);
    // This variable is only checked for presence; its absence is logged but doesn't change the
    // result.
    if (!forPrestaVersion.match(text).hasMatch())
        qWarning("%s: Can't find forPrestaShop variable", Q_FUNC_INFO);
    return result;
}

QString PrestashopResources::autoTestsTranslationsValue(const QString &key)
{
    // An unknown key falls back to the empty text: the gap is logged, and the report line is still
    // written, without advice.
    const char *text = autoTestsTranslations().value(key, "");
    const QString value = QCoreApplication::translate("PrestashopResources", text);
    if (value.isEmpty())
        qWarning("%s: No translations for '%s'", Q_FUNC_INFO, qPrintable(key));
    return value;
}

// ReportRequired and ReportOptional choose the sections, ReportFailed and ReportPassed the lines
// in them. Flags 13 (1 + 4 + 8) list the failures of both sections.
QString PrestashopResources::autoTestsReport(const QVariantMap &results, int flags)
{
    QStringList lines;
    if (flags & ReportRequired) {
        const QVariantMap required = results.value(QStringLiteral("testsRequired")).toMap();
        // A missing safe_mode entry counts as not ok too, so an empty result map ends here. The
        // message replaces the whole report, optional section included, whatever ReportFailed and
        // ReportPassed say.
        if (required.value(QStringLiteral("safe_mode")).toString().toLower()
            != QLatin1String("ok")) {
            return QCoreApplication::translate(
                "PSInstallerWidget",
                "Your server is in safe mode and this is not compatible with the shop "
                "installer.\nPlease contact your hoster to disable this mode.");
        }
        appendSection(lines, required, flags,
                      QT_TRANSLATE_NOOP("PSInstallerWidget", "Required (%2 - %3): %1"));
        // A blank line parts the two sections; trimmed removes it at the end when either section
        // has no lines.
        if (flags & ReportOptional)
            lines.append(QString());
    }
    if (flags & ReportOptional) {
        appendSection(lines, results.value(QStringLiteral("testsOptional")).toMap(), flags,
                      QT_TRANSLATE_NOOP("PSInstallerWidget", "Optional (%2 - %3): %1"));
    }
    return lines.join(QLatin1Char('\n')).trimmed();
}
