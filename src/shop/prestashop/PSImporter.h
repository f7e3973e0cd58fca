#pragma once

#include "shop/prestashop/PSBaseBlockingThread.h"

#include <QVariantMap>

// Takes over a shop installed on the user's web space without the program, on its own thread,
// in two runs. The discover run uploads the installer scripts into their own folder and reports
// the shops they find; the import run has the scripts import one of them and carries out the
// moves that put it in the program's layout. The scripts' token stays on the server between the
// two runs only when shops were found.
class PSImporter : public PSBaseBlockingThread
{
    Q_OBJECT

public:
    explicit PSImporter(QObject *parent = nullptr);
    // Aborts and waits for the run's end.
    ~PSImporter() override;

    bool execute(const MapStringString &parameters) override;
    IOObjects ioObjects() const override;

    // The run's parameters; read after the end.
    MapStringString settings() const;
    // The uploads of the discover run: the scripts, then the token file.
    RemoteTaskQueue importerQueue() const;

signals:
    // The importable shops by folder name, each with "_PS_VERSION_" and "_FILE_PATH_".
    void shopsDiscovered(const QVariantMap &shops);
    // The imported shop; "_FILE_PATH_" is its folder after the moves.
    void shopImported(const QVariantMap &shop);

protected:
    void run() override;

private:
    bool uploadImporter();
    bool discoverShops(QVariantMap &result);
    bool importShop(QVariantMap &result);
    QVariantMap post(IOObjects &io, int state);
    // Reports a failed step on one line, also in the debug view; false.
    bool fail(const QString &head, const QVariantMap &reply, const QString &detail,
              const QString &context);
    // Nobody may post to the scripts once the token is no longer needed. Without mayConnect,
    // only over the run's open connection (a discover run that could not connect uploaded
    // nothing).
    void removeTokenFile(bool mayConnect);

    PrestaShopNetworkManager *m_network = nullptr;
    VFSCurl *m_vfs = nullptr;
    MapStringString m_settings;
};
