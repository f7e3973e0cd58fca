#pragma once

#include "vfs/UrlInfo.h"

#include <QList>
#include <QMetaType>

// One entry of a listing. Its name is the full path that the backend used; a folder's name ends
// with "/". Five further attributes travel with the entry, copied and compared with it.
class VirtualFile : public UrlInfo
{
public:
    VirtualFile() = default;
    VirtualFile(const QString &name, int permissions, const QString &owner, const QString &group,
                qint64 size, const QDateTime &lastModified, const QDateTime &lastRead, bool isDir,
                bool isFile, bool isSymLink, bool isWritable, bool isReadable, bool isExecutable);
    VirtualFile(const QUrl &url, int permissions, const QString &owner, const QString &group,
                qint64 size, const QDateTime &lastModified, const QDateTime &lastRead, bool isDir,
                bool isFile, bool isSymLink, bool isWritable, bool isReadable, bool isExecutable);
    VirtualFile(const VirtualFile &other);
    VirtualFile &operator=(const VirtualFile &other);
    ~VirtualFile() override;

    virtual void setExtraFlag(bool flag);
    virtual void setExtraNumber(qint64 number);
    virtual void setExtraFirstText(const QString &text);
    virtual void setExtraSecondText(const QString &text);
    virtual void setExtraThirdText(const QString &text);
    bool extraFlag() const { return m_extraFlag; }
    qint64 extraNumber() const { return m_extraNumber; }
    QString extraFirstText() const { return m_extraFirstText; }
    QString extraSecondText() const { return m_extraSecondText; }
    QString extraThirdText() const { return m_extraThirdText; }

    bool operator==(const VirtualFile &other) const;
    bool operator!=(const VirtualFile &other) const { return !(*this == other); }

private:
    void copyExtras(const VirtualFile &other);

    bool m_extraFlag = false;
    qint64 m_extraNumber = 0;
    QString m_extraFirstText;
    QString m_extraSecondText;
    QString m_extraThirdText;
};

using VirtualFileList = QList<VirtualFile>;

// Writes one debug message per entry with its fields, one a line.
void debugVirtualFileList(const VirtualFileList &files);

Q_DECLARE_METATYPE(VirtualFile)
