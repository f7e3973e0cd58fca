#pragma once

#include "shop/prestashop/PSBaseBlockingThread.h"

#include <functional>

// A worker as the installer and importer are made: its run() creates the network manager and
// the backend, emits started(), runs the steps the test gives and ends with finished().
class ShopTaskWorker : public PSBaseBlockingThread
{
    Q_OBJECT

public:
    using Steps = std::function<bool(ShopTaskWorker *worker, const MapStringString &parameters)>;

    explicit ShopTaskWorker(Steps steps, QObject *parent = nullptr);
    ~ShopTaskWorker() override;

    bool execute(const MapStringString &parameters) override;
    IOObjects ioObjects() const override;

protected:
    void run() override;

private:
    Steps m_steps;
    MapStringString m_parameters;
    VFSCurl *m_vfs = nullptr;
    PrestaShopNetworkManager *m_network = nullptr;
};
