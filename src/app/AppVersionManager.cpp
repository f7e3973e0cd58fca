/*
 * Runs one version check: start begins the download, and downloadFinished reads the answer,
 * compares its first valid version with the installed list and drives the notice. The two sides
 * meet through m_showDialog, m_pending and m_notice. With a dialog, start blocks in the notice's
 * own event loop, and the answer arrives while that runs. The local list is found by the file name
 * of the address the published one comes from.
 */
#include "app/AppVersionManager.h"

#include "app/UIUpdate.h"
#include "app/VersionList.h"

#include "core/util/AsyncUrlDownload.h"
#include "project/ApplicationSettings.h"
#include "widgets/QvAdvancedTextBrowser.h"

#include <QDateTime>
#include <QFile>
#include <QPixmap>
#include <QUrl>
#include <QWidget>

namespace {

QString versionAddress()
{
    return QvAdvancedTextBrowser::linkUrl(QStringLiteral("version"));
}

} // namespace

AppVersionManager::AppVersionManager(QWidget *parent)
    : QObject(parent)
    , m_parentWindow(parent)
    , m_newest(QString())
{}

QString AppVersionManager::installedListPath()
{
    return ApplicationSettings::productsFolder() + QStringLiteral("version_changes/")
           + QUrl(versionAddress()).fileName();
}

bool AppVersionManager::cachedVersion(AppVersion *out)
{
    if (!out)
        return false;
    QFile file(installedListPath());
    if (!file.open(QIODevice::ReadOnly))
        return false;
    VersionList list;
    return list.read(file.readAll()) && list.firstValidVersion(out);
}

QString AppVersionManager::installedVersionNumber()
{
    // The static lambda runs at the first call only; a list replaced later is not seen before the
    // next start.
    static const QString number = [] {
        AppVersion installed;
        return cachedVersion(&installed) ? installed.number() : QString();
    }();
    return number;
}

void AppVersionManager::start(bool showDialog)
{
    m_showDialog = showDialog;
    m_pending = true;
    auto *download = new AsyncUrlDownload(this, SLOT(downloadFinished(bool, QByteArray)), true);
    download->download(QUrl(versionAddress()));
    if (showDialog) {
        createNotice();
        m_notice->setMessage(tr("Searching available updates."));
        m_notice->exec();
    }
}

void AppVersionManager::createNotice()
{
    if (m_notice)
        return;
    m_notice = new UIUpdate(m_parentWindow);
    m_notice->setImage(true);
    connect(m_notice, &QDialog::accepted, this, &AppVersionManager::sig_have_to_close_app);
}

void AppVersionManager::downloadFinished(bool ok, const QByteArray &data)
{
    m_pending = false;
    VersionList published;
    if (!ok || !published.read(data)) {
        if (m_showDialog && m_notice) {
            m_notice->setImage(false, QPixmap(QStringLiteral(":/mod_update/warn.png")));
            m_notice->setMessage(tr("Can't contact update server !"));
            m_notice->loadChanges(true);
        }
        return;
    }
    AppVersion newest;
    AppVersion installed;
    if (!published.firstValidVersion(&newest) || !cachedVersion(&installed))
        return;

    // Only an answer that gave both versions counts as a successful check; a failed one leaves the
    // old time, so the check stays due.
    ApplicationSettings *settings = ApplicationSettings::instance();
    settings->setLastSuccessfulUpdateCheck(QDateTime::currentDateTime());
    if (!settings->save())
        qWarning("The time of the update check could not be written to %s",
                 qUtf8Printable(ApplicationSettings::settingsFilePath()));

    const bool newer = newest.isGreaterThan(installed);
    // An automatic check makes a notice only for a newer version that asks for it; without one,
    // the next test ends in silence.
    if (!m_showDialog && newest.autoNotification() && newer && !m_notice)
        createNotice();
    if (!m_notice)
        return;
    m_newest = newest;
    m_notice->setImage(false, QPixmap(QStringLiteral(":/mod_backup/ok.png")));
    if (newer) {
        m_notice->setMessage(tr("A new version is available (%1).\nClick on \"Details\" for more "
                                "informations.")
                                 .arg(newest.displayNumber()));
        m_notice->setDownloadEnabled(true);
        m_notice->loadChanges(false);
    } else {
        m_notice->setMessage(tr("You own the last version of tolvex!"));
        m_notice->loadChanges(true);
    }
    // A notice already shown by start only changes its content, since exec would nest a second
    // loop. One just made here, or closed meanwhile, is opened.
    if (!m_notice->isVisible())
        m_notice->exec();
}
