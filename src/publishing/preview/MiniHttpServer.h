#pragma once

#include <QObject>
#include <QString>

#include <memory>

struct mg_context;

// The small web server that shows a preview build in the user's browser. Asked to preview a
// file of a site's "$preview" folder, it serves that folder on the loopback interface, on the
// first free port of ten from the base port, and announces the address of the file through
// serverStarted. Later previews under the same folder only announce their address; a preview
// under another folder restarts the server. Used on the GUI thread only; requests are answered
// on the embedded server's own threads.
class MiniHttpServer : public QObject
{
    Q_OBJECT

public:
    static constexpr int DefaultBasePort = 8080;
    static constexpr int PortAttempts = 10;

    explicit MiniHttpServer(QObject *parent = nullptr);
    // Stops a server still running, so that no request thread outlives the object.
    ~MiniHttpServer() override;

    // The host name written into the announced addresses; empty means "127.0.0.1".
    void setHost(const QString &host);
    QString host() const { return m_host; }
    int port() const { return m_port; }
    // The first port tried at each restart.
    void setBasePort(int port) { m_basePort = port; }
    int basePort() const { return m_basePort; }
    bool isRunning() const { return m_context != nullptr; }
    bool startFailed() const { return m_startFailed; }
    QString documentRoot() const { return m_documentRoot; }
    QString urlPath() const { return m_urlPath; }

    // Serves the preview folder that holds path (a file or a folder) and announces its address.
    void previewUrl(const QString &path);
    // One start attempt on port; true on success.
    bool startServer(int port);
    // Up to ten start attempts from the current port; true on success.
    bool startOnFreePort();
    // Stops the server and forgets the root and the path.
    void stopServer();
    void stop();

signals:
    void serverStarted(const QString &serverAdress);
    void serverStartFailed(const QString &message);

private:
    struct ServedRoot;

    QString address() const;
    void fail(const QString &message);

    mg_context *m_context = nullptr;
    // What the request threads read; alive while m_context runs.
    std::unique_ptr<ServedRoot> m_served;
    QString m_documentRoot;
    QString m_urlPath;
    bool m_startFailed = false;
    int m_basePort = DefaultBasePort;
    int m_port = DefaultBasePort;
    QString m_host;
};
