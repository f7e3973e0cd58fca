#pragma once

#include <QMetaType>
#include <QString>

// Account information of a web space as a backend reports it; -1 marks a number that is not
// available.
class VFSInformations
{
public:
    QString userName() const { return m_userName; }
    bool valid() const { return m_valid; }
    int daysLeft() const { return m_daysLeft; }
    bool haveEmail() const { return m_haveEmail; }
    bool haveDisk() const { return m_haveDisk; }
    qint64 diskSpace() const { return m_diskSpace; }
    qint64 usedDiskSpace() const { return m_usedDiskSpace; }
    bool haveWebHosting() const { return m_haveWebHosting; }
    bool haveDiskSync() const { return m_haveDiskSync; }
    QString buyMoreSpaceLink() const { return m_buyMoreSpaceLink; }

    // What every backend of the program reports: a valid account with disk and web hosting.
    void setAvailable();
    // An account may come without disk space or web hosting; the web space dialogs warn then.
    void setHaveDisk(bool have) { m_haveDisk = have; }
    void setHaveWebHosting(bool have) { m_haveWebHosting = have; }

    // Ten "Label: value" lines for diagnostics, flags as 1 or 0.
    QString toString() const;

private:
    QString m_userName;
    bool m_valid = false;
    int m_daysLeft = -1;
    bool m_haveEmail = false;
    bool m_haveDisk = false;
    qint64 m_diskSpace = -1;
    qint64 m_usedDiskSpace = -1;
    bool m_haveWebHosting = false;
    bool m_haveDiskSync = false;
    QString m_buyMoreSpaceLink;
};

Q_DECLARE_METATYPE(VFSInformations)
