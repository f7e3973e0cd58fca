#pragma once

#include <QString>
#include <QTemporaryDir>

// An interface archive for shopVersion (holding its vq/WInfo.php) added to the installer
// resources while it lives, so that the program carries that shop version beside its own.
class CarriedShopVersion
{
public:
    CarriedShopVersion(const QString &shopVersion, const QString &apiVersion);
    ~CarriedShopVersion();
    CarriedShopVersion(const CarriedShopVersion &) = delete;
    CarriedShopVersion &operator=(const CarriedShopVersion &) = delete;

    bool isRegistered() const { return m_registered; }

private:
    QTemporaryDir m_folder;
    QString m_rcc;
    bool m_registered = false;
};
