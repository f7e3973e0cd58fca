/*
 * Serves a temporary web root with PHP's built-in server and sends it blocking HTTP requests.
 * start() comes first, then uploadScripts() fills "autotests/", and writeToken() and
 * installStore() add what a service call may need. post(), postTo(), get() and service() all end
 * in send(), which waits for the reply and returns it as a plain Reply.
 */
#include "InstallerSite.h"

#include "PhpTool.h"

#include "shop/prestashop/UnzipThread.h"

#include <QDir>
#include <QDirIterator>
#include <QEventLoop>
#include <QJsonDocument>
#include <QNetworkReply>

QJsonObject InstallerSite::Reply::json() const
{
    // A body that isn't a JSON object gives an empty object, so check body itself when a script
    // may have printed an error.
    return QJsonDocument::fromJson(body).object();
}

bool InstallerSite::start(const QStringList &phpOptions)
{
    if (PhpTool::program().isEmpty() || !m_folder.isValid() || !QDir().mkpath(root()))
        return false;
    // PHP's server handles one request at a time by default. With several workers, a script can
    // request another page of this same server while its own request is still open.
    QStringList arguments{QStringLiteral("PHP_CLI_SERVER_WORKERS=4"), PhpTool::program()};
    arguments += phpOptions;
    arguments += PhpTool::serverArguments(root(), 0, m_sessions.path());
    return m_server.start(
        QStringLiteral("/usr/bin/env"), arguments,
        QRegularExpression(QStringLiteral("Development Server \\(http://127.0.0.1:(\\d+)\\)")));
}

bool InstallerSite::uploadScripts()
{
    const QString resources = QStringLiteral(":/prestashop/installer");
    QDirIterator it(resources, QDir::Files | QDir::Hidden, QDirIterator::Subdirectories);
    while (it.hasNext()) {
        const QFileInfo file(it.next());
        const QString suffix = file.suffix().toLower();
        if (suffix == QLatin1String("sh") || suffix == QLatin1String("xml"))
            continue;
        // Of the zip archives, only zip-test.zip is copied; one such as vq-api-1.5.2.0.zip stays
        // in the resources.
        if (suffix == QLatin1String("zip")
            && file.fileName().compare(QLatin1String("zip-test.zip"), Qt::CaseInsensitive) != 0)
            continue;
        // mid() keeps the slash after the prefix, so ":/prestashop/installer/lib/a.php" lands in
        // "autotests/lib/a.php".
        const QString target = scriptsFolder() + file.filePath().mid(resources.size());
        QDir().mkpath(QFileInfo(target).absolutePath());
        // QFile::copy refuses to overwrite, so an earlier copy is removed to let the upload be
        // repeated.
        QFile::remove(target);
        if (!QFile::copy(file.filePath(), target))
            return false;
        // Files copied out of Qt resources are read-only; this gives the owner write access again.
        QFile::setPermissions(target, QFile::ReadOwner | QFile::WriteOwner | QFile::ReadOther);
    }
    return true;
}

namespace {

bool writeFile(const QString &path, const QByteArray &data)
{
    QDir().mkpath(QFileInfo(path).absolutePath());
    QFile file(path);
    // Comparing the count makes a partial write a failure too.
    return file.open(QIODevice::WriteOnly) && file.write(data) == data.size();
}

} // namespace

bool InstallerSite::installStore(const QString &folder, quint16 databasePort,
                                 const QByteArray &securityToken)
{
    const QString shop = root() + QLatin1Char('/') + folder;
    const QByteArray settings = QStringLiteral("<?php\ndefine('_DB_SERVER_', '127.0.0.1:%1');\n"
                                               "define('_DB_NAME_', 'shop');\n"
                                               "define('_DB_USER_', 'shop');\n"
                                               "define('_DB_PASSWD_', 'secret');\n"
                                               "define('_DB_PREFIX_', 'ps_');\n"
                                               "define('_PS_VERSION_', '1.5.2.0');\n")
                                    .arg(databasePort)
                                    .toUtf8();
    // The archive is unpacked first, so the settings and the token written afterwards replace any
    // files it holds at those paths.
    return UnzipThread::unzip(QStringLiteral(":/prestashop/installer/vq-api-1.5.2.0.zip"), shop)
           && writeFile(shop + QStringLiteral("/config/settings.inc.php"), settings)
           && writeFile(shop + QStringLiteral("/vq/vq-security-token.php"),
                        "<?php\n$vqSecurityToken = '" + securityToken + "';\n");
}

bool InstallerSite::writeToken(const QString &token)
{
    // Opening a file doesn't create its folder, so the scripts folder must exist already, as it
    // does after uploadScripts().
    QFile file(scriptsFolder() + QStringLiteral("/vq-token.php"));
    if (!file.open(QIODevice::WriteOnly))
        return false;
    file.write(QStringLiteral("<?php\n$vqToken = '%1';\n?>\n").arg(token).toUtf8());
    return true;
}

namespace {

QByteArray encoded(const InstallerSite::Items &items)
{
    QByteArrayList pairs;
    // Names and values are encoded separately, so a "&" or "=" inside them can't split a pair: ("a
    // b", "1&2") becomes a%20b=1%262.
    for (const auto &item : items)
        pairs.append(QUrl::toPercentEncoding(item.first) + '='
                     + QUrl::toPercentEncoding(item.second));
    return pairs.join('&');
}

} // namespace

QString InstallerSite::address(const QString &path) const
{
    // The path has no leading slash. It is inserted last, so a percent sequence in it isn't taken
    // for a placeholder.
    return QStringLiteral("http://127.0.0.1:%1/%2").arg(m_server.port()).arg(path);
}

InstallerSite::Reply InstallerSite::send(const QString &path, const Items &query,
                                         const QByteArray *form)
{
    QUrl url(address(path));
    // The query is percent-encoded already, and StrictMode takes it in that form.
    if (!query.isEmpty())
        url.setQuery(QString::fromLatin1(encoded(query)), QUrl::StrictMode);
    QNetworkRequest request(url);
    request.setHeader(QNetworkRequest::ContentTypeHeader,
                      QStringLiteral("application/x-www-form-urlencoded"));
    // A null form means GET, while an empty form is still a POST with an empty body.
    QNetworkReply *reply = form ? m_network.post(request, *form) : m_network.get(request);
    QEventLoop loop;
    QObject::connect(reply, &QNetworkReply::finished, &loop, &QEventLoop::quit);
    // The reply arrives through the event loop, so this local loop makes the call blocking until
    // finished is emitted.
    loop.exec();
    Reply result;
    // With no HTTP response at all, such as a refused connection, the attribute is unset and
    // status is 0.
    result.status = reply->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt();
    result.contentType = reply->header(QNetworkRequest::ContentTypeHeader).toString();
    result.body = reply->readAll();
    reply->deleteLater();
    return result;
}

InstallerSite::Reply InstallerSite::post(const Items &form, const Items &query)
{
    return postTo(QStringLiteral("autotests/index.php"), form, query);
}

InstallerSite::Reply InstallerSite::postTo(const QString &path, const Items &form,
                                           const Items &query)
{
    const QByteArray body = encoded(form);
    return send(path, query, &body);
}

InstallerSite::Reply InstallerSite::get(const QString &path, const Items &query)
{
    return send(path, query, nullptr);
}

InstallerSite::Reply InstallerSite::service(const QString &name, const Items &parameters)
{
    // The parameters follow the job's own items. PHP keeps the last of two equal names, so a test
    // can pass its own "token" to replace the standard one.
    Items form{{QStringLiteral("service"), name}, {QStringLiteral("token"), token()}};
    return post(form + parameters);
}
