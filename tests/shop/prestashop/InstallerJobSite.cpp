/*
 * Runs a web space over HTTP and FTP on one shared root folder and exchanges files with the PHP
 * router through the state folder. Tests place replies and delays there with reply() and sleep(),
 * and read back the logged calls with requests() and services(). Call start() before rootUrl() or
 * parameters(), because both use ports of the running servers.
 */
#include "InstallerJobSite.h"

#include "PhpTool.h"
#include "TestFiles.h"

#include <QDir>
#include <QFile>
#include <QJsonDocument>

// m_ftp takes paths from m_folder, which works because m_folder is declared first and so is
// constructed first and destroyed last.
InstallerJobSite::InstallerJobSite()
    : m_ftp(m_folder.filePath(QStringLiteral("root")), m_folder.filePath(QStringLiteral("ftp.log")),
            FtpPeer::defaultUser(), FtpPeer::defaultPassword())
{}

bool InstallerJobSite::start(const QStringList &phpOptions)
{
    const QString php = PhpTool::program();
    if (php.isEmpty() || !m_folder.isValid() || !QDir().mkpath(root()) || !QDir().mkpath(state())
        || !QDir().mkpath(data()))
        return false;
    // A child process takes its environment when it starts, so both variables must be settled
    // before m_http.start().
    qputenv("SHOP_INSTALLER_STATE", QFile::encodeName(state()));
    // One process: forked workers would outlive the server when it is stopped.
    qunsetenv("PHP_CLI_SERVER_WORKERS");
    return m_http.start(php,
                        phpOptions
                            + QStringList{QStringLiteral("-S"), QStringLiteral("127.0.0.1:0"),
                                          QStringLiteral("-t"), root(),
                                          QStringLiteral(VELLORIA_FIXTURES_DIR
                                                         "/shop-installer/router.php")},
                        QRegularExpression(QStringLiteral("Development Server \\(http://"
                                                          "127\\.0\\.0\\.1:(\\d+)\\) started")),
                        root())
           && m_ftp.start();
}

QString InstallerJobSite::rootUrl() const
{
    return QStringLiteral("http://127.0.0.1:%1/").arg(m_http.port());
}

void InstallerJobSite::reply(const QString &service, const QJsonObject &reply)
{
    TestFiles::writeFile(state() + QStringLiteral("/reply-") + service + QStringLiteral(".json"),
                         QJsonDocument(reply).toJson());
}

void InstallerJobSite::sleep(const QString &service)
{
    // The file is empty; its name alone carries the message.
    TestFiles::writeFile(state() + QStringLiteral("/sleep-") + service, QByteArray());
}

QList<QJsonObject> InstallerJobSite::requests() const
{
    return TestFiles::readJsonLines(state() + QStringLiteral("/requests.log"));
}

QStringList InstallerJobSite::services() const
{
    QStringList result;
    // A request without a service adds an empty string, so positions here match those in
    // requests().
    for (const QJsonObject &request : requests())
        result.append(request.value(QStringLiteral("post"))
                          .toObject()
                          .value(QStringLiteral("service"))
                          .toString());
    return result;
}

MapStringString InstallerJobSite::parameters(int mode) const
{
    MapStringString map = PSBaseBlockingThread::defaultParameters();
    map.insert(QStringLiteral("_WebSpaceRootUrl"), rootUrl());
    map.insert(QStringLiteral("_CacheFilePath"), m_folder.filePath(QStringLiteral("cache")));
    map.insert(QStringLiteral("protocol"), QStringLiteral("0"));
    map.insert(QStringLiteral("hostname"), QStringLiteral("127.0.0.1"));
    map.insert(QStringLiteral("port"), QString::number(m_ftp.port()));
    // Passive, as the program's FTP settings are at first: in active mode libcurl now and then
    // waits a whole second for the server's data connection of an upload.
    map.insert(QStringLiteral("passive"), QStringLiteral("1"));
    map.insert(QStringLiteral("username"), FtpPeer::defaultUser());
    map.insert(QStringLiteral("password"), FtpPeer::defaultPassword());
    // The mode is a set of bits, one per flag. Mode 4 gives 4 & 1 = 0, (4 >> 1) & 1 = 0 and (4 >>
    // 2) & 1 = 1, so just updating_api is set.
    map.insert(QStringLiteral("is_installing"), QString::number(mode & 1));
    map.insert(QStringLiteral("is_uninstalling"), QString::number((mode >> 1) & 1));
    map.insert(QStringLiteral("updating_api"), QString::number((mode >> 2) & 1));
    return map;
}
