/*
 * Runs the opener program as a child process for each address and reports through failed when it
 * is not found, does not start or ends badly. After install, QDesktopServices passes http and
 * https addresses to openUrl; the destructor withdraws that registration.
 */
#include "app/SystemUrlOpener.h"

#include <QDesktopServices>
#include <QProcess>
#include <QStandardPaths>
#include <QUrl>

namespace {

const QStringList webSchemes = {QStringLiteral("http"), QStringLiteral("https")};

} // namespace

SystemUrlOpener::SystemUrlOpener(const QString &program, QObject *parent)
    : QObject(parent)
    , m_program(program)
{}

SystemUrlOpener::~SystemUrlOpener()
{
    // An opener still running holds a browser that opened: its end reports nothing now.
    const QList<QProcess *> processes = findChildren<QProcess *>();
    // The QObject base deletes these child processes after this class's own part is gone, so their
    // signals must be cut off first.
    for (QProcess *process : processes)
        process->disconnect(this);
    if (!m_installed)
        return;
    for (const QString &scheme : webSchemes)
        QDesktopServices::unsetUrlHandler(scheme);
}

void SystemUrlOpener::install()
{
    // The handler is found by its name at run time: openUrl must remain a slot taking one QUrl,
    // and renaming it means changing this text.
    for (const QString &scheme : webSchemes)
        QDesktopServices::setUrlHandler(scheme, this, "openUrl");
    m_installed = true;
}

void SystemUrlOpener::openUrl(const QUrl &url)
{
    const QString address = url.toString();
    const QString program = QStandardPaths::findExecutable(m_program);
    if (program.isEmpty()) {
        emit failed(address);
        return;
    }
    auto *process = new QProcess(this);
    // Nothing reads what the opener or the browser prints.
    process->setStandardOutputFile(QProcess::nullDevice());
    process->setStandardErrorFile(QProcess::nullDevice());
    connect(process, &QProcess::finished, this,
            [this, process, address](int exitCode, QProcess::ExitStatus status) {
                if (status != QProcess::NormalExit || exitCode != 0)
                    emit failed(address);
                process->deleteLater();
            });
    connect(process, &QProcess::errorOccurred, this,
            [this, process, address](QProcess::ProcessError error) {
                // Other errors, such as a crash, are followed by finished, which reports them
                // once. A failed start never emits finished, so it is reported and the process
                // object released here.
                if (error != QProcess::FailedToStart)
                    return;
                emit failed(address);
                process->deleteLater();
            });
    // The address is one argument, whatever it holds.
    process->start(program, {address});
}
