#include "core/util/QvBrowserLauncher.h"

#include "core/util/BrowserProgram.h"
#include "core/util/SystemUtil.h"

#include <QApplication>
#include <QDesktopServices>
#include <QFileInfo>
#include <QProcess>
#include <QUrl>
#include <QWidget>

namespace {

bool isWebAddress(const QString &address)
{
    return address.startsWith(QLatin1String("http"), Qt::CaseInsensitive);
}

} // namespace

QvBrowserLauncher::QvBrowserLauncher(QObject *parent)
    : QObject(parent)
{}

bool QvBrowserLauncher::isUsable(const QString &browserPath)
{
    if (browserPath.isEmpty())
        return false;
    const QFileInfo info(browserPath);
    return info.isFile() && info.isExecutable();
}

QString QvBrowserLauncher::resolveBrowser(const QString &browserPath)
{
    return isUsable(browserPath) ? browserPath : SystemUtil::defaultBrowser();
}

bool QvBrowserLauncher::openUrl(const QString &address, const QString &browserPath, bool)
{
    if (!isUsable(browserPath))
        return openWithDefaultBrowser(address);

    BrowserProgram browser;
    browser.program = browserPath;
    const QString program = browser.program;
    stop();
    m_programPath = program;

    // Owned by the active window, or by the application when none is active, so that a launcher
    // that goes away at once leaves the browser running and the process object is still freed.
    QObject *owner = QApplication::activeWindow();
    auto *process = new QProcess(owner ? owner : QCoreApplication::instance());
    m_process = process;
    // Nothing reads what the browser prints: keep it from piling up in memory.
    process->setStandardOutputFile(QProcess::nullDevice());
    process->setStandardErrorFile(QProcess::nullDevice());

    // The address is always one argument, whatever it holds, so no file name adds options.
    QStringList arguments;
    const bool safari = program.contains(QLatin1String("safari"), Qt::CaseInsensitive);
    if (isWebAddress(address)) {
        if (safari)
            arguments << QStringLiteral("-url");
        arguments << address;
    } else if (program.contains(QLatin1String("woobrowser"), Qt::CaseInsensitive)) {
        arguments << address;
    } else {
        if (safari)
            arguments << QStringLiteral("-url");
        arguments << QUrl::fromLocalFile(address).toString();
    }
    process->start(program, arguments);

    // A program that cannot be executed is known at once; hand the address on instead.
    if (!process->waitForStarted()) {
        qWarning("dev error: QvBrowserLauncher::openUrl: cannot start %s (%s)", qPrintable(program),
                 qPrintable(process->errorString()));
        process->deleteLater();
        m_process = nullptr;
        // The default browser may be the very program that failed.
        if (program == SystemUtil::defaultBrowser())
            return openWithSystemHandler(address);
        return openWithDefaultBrowser(address);
    }
    return true;
}

bool QvBrowserLauncher::openWithDefaultBrowser(const QString &address)
{
    const QString browser = SystemUtil::defaultBrowser();
    if (isUsable(browser))
        return openUrl(address, browser);
    return openWithSystemHandler(address);
}

bool QvBrowserLauncher::openWithSystemHandler(const QString &address)
{
    const QUrl target
        = isWebAddress(address) ? QUrl(address, QUrl::TolerantMode) : QUrl::fromLocalFile(address);
    return QDesktopServices::openUrl(target);
}

void QvBrowserLauncher::open(const QString &address, bool)
{
    auto *launcher = new QvBrowserLauncher;
    launcher->openUrl(address, QString());
    launcher->deleteLater();
}

void QvBrowserLauncher::stop()
{
    if (!m_process)
        return;
    if (m_terminateFirst)
        m_process->terminate();
    m_process->close();
    m_process->deleteLater();
}
