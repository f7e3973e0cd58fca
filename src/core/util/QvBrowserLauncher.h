#pragma once

#include <QObject>
#include <QPointer>

class QProcess;

// Opens web addresses and local files in the chosen browser, else the default one, else through
// the system's URL handler. A launcher keeps the browser it started last, so that opening again
// first stops it.
class QvBrowserLauncher : public QObject
{
    Q_OBJECT

public:
    explicit QvBrowserLauncher(QObject *parent = nullptr);

    // True when a browser was started or the system handler accepted the address. The last
    // argument is accepted for callers that pass it and changes nothing.
    bool openUrl(const QString &address, const QString &browserPath, bool = false);
    bool openWithDefaultBrowser(const QString &address);
    // Opens a one-off address with the default browser; the browser outlives the call.
    static void open(const QString &address, bool = false);
    // The path itself when it names an executable file, else the default browser.
    static QString resolveBrowser(const QString &browserPath);

    void stop();
    void setTerminateFirst(bool terminate) { m_terminateFirst = terminate; }

private:
    static bool isUsable(const QString &browserPath);
    static bool openWithSystemHandler(const QString &address);

    QPointer<QProcess> m_process;
    QString m_programPath;
    bool m_terminateFirst = true;
};
