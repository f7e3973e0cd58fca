/*
 * Marks the account information as available and renders it as text, one "Name: value" line per
 * field.
 */
#include "vfs/VFSInformations.h"

void VFSInformations::setAvailable()
{
    m_valid = true;
    m_haveDisk = true;
    m_haveWebHosting = true;
}

QString VFSInformations::toString() const
{
    const auto flag = [](bool value) {
        return QString::number(value ? 1 : 0);
    };
    // Flags print as 1 or 0. Each line fills its own placeholder before being joined, so a "%1"
    // inside the user name can't take a later value.
    return QStringLiteral("Valid: %1\n").arg(flag(m_valid))
           + QStringLiteral("UserName: %1\n").arg(m_userName)
           + QStringLiteral("DaysLeft: %1\n").arg(m_daysLeft)
           + QStringLiteral("HaveDisk: %1\n").arg(flag(m_haveDisk))
           + QStringLiteral("DiskSpace: %1\n").arg(m_diskSpace)
           + QStringLiteral("UsedDiskSpace: %1\n").arg(m_usedDiskSpace)
           + QStringLiteral("HaveEmail: %1\n").arg(flag(m_haveEmail))
           + QStringLiteral("HaveWebHosting: %1\n").arg(flag(m_haveWebHosting))
           + QStringLiteral("HaveDiskSync: %1\n").arg(flag(m_haveDiskSync))
           + QStringLiteral("BuyMoreSpaceLink: %1\n").arg(m_buyMoreSpaceLink);
}
