/*
 * Downloads the web-font catalogue in two steps and stores it for later runs. checkForUpdate()
 * requests the descriptor; its finished slot parses the reply, checks the address in it and
 * requests the catalogue, whose own slot counts the items and writes both files. Either step can
 * end the chain, and the stored files then stay as they were. The path functions at the end also
 * serve WebFontCatalog, which reads whichever catalogue googleCatalogPath() selects.
 */
#include "themes/WebFontVersionManager.h"

#include "core/util/AsyncUrlDownload.h"
#include "project/ApplicationSettings.h"
#include "themes/WebFontCatalog.h"

#include <QDateTime>
#include <QDir>
#include <QFileInfo>
#include <QPointer>
#include <QSaveFile>

namespace {

// Set by the constructor, so the manager created last is the one that instance() returns.
WebFontVersionManager *managerInstance = nullptr;

// The refresh period: three days.
constexpr qint64 updatePeriodSeconds = 3 * 24 * 3600;

QString &downloadBase()
{
    static QString base = QStringLiteral("https://download.quorvel.net");
    return base;
}

} // namespace

WebFontVersionManager::WebFontVersionManager(QObject *parent)
    : QObject(parent)
{
    managerInstance = this;
}

// The pointer is cleared only by the manager it names; a newer manager stays reachable when an
// older one is destroyed.
WebFontVersionManager::~WebFontVersionManager()
{
    if (managerInstance == this)
        managerInstance = nullptr;
}

WebFontVersionManager *WebFontVersionManager::instance()
{
    return managerInstance;
}

void WebFontVersionManager::checkForUpdate()
{
    WebFontVersionManager *manager = instance();
    if (!manager)
        return;
    // An invalid time means that no update is recorded, so the download starts. After two days,
    // 172800 seconds are below the 259200 of the period and nothing is requested.
    const QDateTime last = ApplicationSettings::instance()->lastWebFontUpdate();
    if (last.isValid() && last.secsTo(QDateTime::currentDateTime()) < updatePeriodSeconds)
        return;
    manager->startDownload(descriptorUrl(), SLOT(downloadDescriptionFinished(bool, QByteArray)),
                           maximumDescriptorSize);
}

// The size limit also tells the two requests apart: a limit equal to maximumDescriptorSize marks
// the descriptor request. The two limits must therefore stay different.
void WebFontVersionManager::startDownload(const QUrl &url, const char *finishedSlot,
                                          qint64 maximumSize)
{
    auto *download = new AsyncUrlDownload(this, finishedSlot, true);
    const QPointer<AsyncUrlDownload> guarded(download);
    const bool descriptorRequest = maximumSize == maximumDescriptorSize;
    connect(download, &AsyncUrlDownload::dataReadProgress, this,
            [this, guarded, maximumSize, descriptorRequest](qint64 read, qint64 total) {
                // Both counts are tested, so a reply is stopped as soon as its announced size is
                // too large, or once the bytes read pass the limit. A reply of exactly maximumSize
                // bytes passes.
                if (!guarded || (read <= maximumSize && total <= maximumSize))
                    return;
                qWarning().noquote()
                    << "web font download refused: larger than" << maximumSize << "bytes";
                // An aborted download reports nothing and no longer deletes itself.
                guarded->abortDownload();
                // A QThread must not be destroyed while it runs, so deletion waits for finished()
                // if the thread is still active.
                if (guarded->isRunning())
                    connect(guarded, &QThread::finished, guarded, &QObject::deleteLater);
                else
                    guarded->deleteLater();
                // Since the abort reports nothing, the descriptor's slot is told of the failure
                // here. A refused catalogue ends with the warning above.
                if (descriptorRequest)
                    downloadDescriptionFinished(false, QByteArray());
            });
    download->download(url);
}

void WebFontVersionManager::downloadDescriptionFinished(bool b, const QByteArray &datas)
{
    if (!b || datas.size() > maximumDescriptorSize) {
        qWarning().noquote() << "con't download webfont description";
        return;
    }
    ApplicationSettings *settings = ApplicationSettings::instance();
    // The time is saved before the content is examined, so a descriptor refused below also waits
    // for the next period.
    settings->setLastWebFontUpdate(QDateTime::currentDateTime());
    settings->save();

    if (QFileInfo::exists(descriptorPath()))
        m_descriptor.loadFromFile(descriptorPath(), WebFontVersionDescriptor::rootName());
    // Only the text before the first zero byte is parsed; without one, the whole reply is used.
    const qsizetype zero = datas.indexOf('\0');
    const QString text = QString::fromUtf8(zero >= 0 ? datas.left(zero) : datas);
    WebFontVersionDescriptor received;
    received.fromXmlString(text, WebFontVersionDescriptor::rootName());
    if (!received.isValid()) {
        qWarning().noquote() << "con't download webfont dinstant description";
        return;
    }
    qWarning().noquote() << "webfont update required";
    m_descriptor.fromXmlString(text, WebFontVersionDescriptor::rootName());
    const QUrl catalogUrl(received.url());
    if (!isAcceptedCatalogUrl(catalogUrl)) {
        qWarning().noquote() << "web font catalogue address refused:" << received.url();
        return;
    }
    startDownload(catalogUrl, SLOT(downloadWebFontFinished(bool, QByteArray)), maximumCatalogSize);
}

// Nothing is written until size and item count have passed: 300 items are refused, 301 are stored.
void WebFontVersionManager::downloadWebFontFinished(bool b, const QByteArray &datas)
{
    if (!b || datas.size() > maximumCatalogSize)
        return;
    const int count = WebFontCatalog::itemCount(datas);
    if (count < minimumCatalogItems)
        return;
    qWarning().noquote() << count << "webfonts downloaded !";
    // The catalogue is replaced whole or not at all, and the descriptor names only a catalogue
    // that was stored.
    QDir().mkpath(QFileInfo(downloadedCatalogPath()).absolutePath());
    // QSaveFile writes to a temporary file and replaces the target only in commit(). It does not
    // create folders, hence the mkpath() before it.
    QSaveFile file(downloadedCatalogPath());
    if (!file.open(QIODevice::WriteOnly) || file.write(datas) != datas.size() || !file.commit()) {
        qWarning().noquote() << "web font catalogue not stored:" << file.errorString();
        return;
    }
    m_descriptor.saveToFile(descriptorPath(), WebFontVersionDescriptor::rootName());
}

bool WebFontVersionManager::isAcceptedCatalogUrl(const QUrl &url)
{
    if (!url.isValid() || url.host().isEmpty())
        return false;
    if (url.scheme() == QLatin1String("https"))
        return true;
    const QUrl origin = descriptorUrl();
    return url.scheme() == origin.scheme() && url.host() == origin.host()
           && url.port(-1) == origin.port(-1);
}

// Both files are read and counted on each call. A tie goes to the downloaded file, also when
// neither can be read and both count 0.
QString WebFontVersionManager::googleCatalogPath()
{
    const QString installed = installedCatalogPath();
    const QString downloaded = downloadedCatalogPath();
    return WebFontCatalog::itemCount(installed) > WebFontCatalog::itemCount(downloaded)
               ? installed
               : downloaded;
}

QString WebFontVersionManager::installedCatalogPath()
{
    return ApplicationSettings::webFontsFolder() + QStringLiteral("google.json");
}

// No separator is inserted, so the path relies on dataFolderPath() ending with one.
QString WebFontVersionManager::downloadedCatalogPath()
{
    return ApplicationSettings::dataFolderPath() + QStringLiteral("#vq_datas/webfont_google.json");
}

QString WebFontVersionManager::descriptorPath()
{
    return ApplicationSettings::dataFolderPath() + QStringLiteral("#vq_datas/webfonts.xml");
}

QString WebFontVersionManager::downloadBaseUrl()
{
    return downloadBase();
}

void WebFontVersionManager::setDownloadBaseUrl(const QString &url)
{
    downloadBase() = url;
}

QUrl WebFontVersionManager::descriptorUrl()
{
    return QUrl(downloadBase() + QStringLiteral("/download/webfonts/webfonts.xml"));
}
