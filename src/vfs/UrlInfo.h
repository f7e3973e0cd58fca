/*
 * Holds the listing data of a file or folder as a plain value with getters, setters and
 * comparison. The getters return stored members and compute nothing, so the kind flags, the access
 * flags and the permission bits stand side by side and have to be set to agree. The defaults below
 * give an empty, invalid entry with size 0 and no flags.
 */
#pragma once

#include <QDateTime>
#include <QString>
#include <QUrl>

// Information about one entry of a file tree, local or remote: its name, Unix permission bits,
// owner, group, size, times and kind. Invalid until a setter or the full constructor gives it a
// value.
class UrlInfo
{
public:
    // Unix permission bits, as FTP listings and local files carry them.
    enum PermissionSpec {
        // The values are octal and meant to be combined: 0644 is ReadOwner | WriteOwner |
        // ReadGroup | ReadOther.
        ReadOwner = 00400,
        WriteOwner = 00200,
        ExeOwner = 00100,
        ReadGroup = 00040,
        WriteGroup = 00020,
        ExeGroup = 00010,
        ReadOther = 00004,
        WriteOther = 00002,
        ExeOther = 00001
    };

    UrlInfo() = default;
    UrlInfo(const QString &name, int permissions, const QString &owner, const QString &group,
            qint64 size, const QDateTime &lastModified, const QDateTime &lastRead, bool isDir,
            bool isFile, bool isSymLink, bool isWritable, bool isReadable, bool isExecutable);
    UrlInfo(const QUrl &url, int permissions, const QString &owner, const QString &group,
            qint64 size, const QDateTime &lastModified, const QDateTime &lastRead, bool isDir,
            bool isFile, bool isSymLink, bool isWritable, bool isReadable, bool isExecutable);
    // Declaring the copy operations leaves no implicit move, so moving a UrlInfo copies it.
    UrlInfo(const UrlInfo &) = default;
    UrlInfo &operator=(const UrlInfo &) = default;
    // Virtual, so that a derived object can be deleted through a UrlInfo pointer.
    virtual ~UrlInfo();

    virtual void setName(const QString &name);
    virtual void setDir(bool isDir);
    virtual void setFile(bool isFile);
    virtual void setSymLink(bool isSymLink);
    virtual void setOwner(const QString &owner);
    virtual void setGroup(const QString &group);
    virtual void setSize(qint64 size);
    virtual void setWritable(bool isWritable);
    virtual void setReadable(bool isReadable);
    virtual void setPermissions(int permissions);
    virtual void setLastModified(const QDateTime &lastModified);
    // This setter and the next are not virtual: a subclass cannot intercept them through a UrlInfo
    // pointer.
    void setLastRead(const QDateTime &lastRead);
    void setExecutable(bool isExecutable);

    bool isValid() const { return m_valid; }
    QString name() const { return m_name; }
    int permissions() const { return m_permissions; }
    QString owner() const { return m_owner; }
    QString group() const { return m_group; }
    qint64 size() const { return m_size; }
    QDateTime lastModified() const { return m_lastModified; }
    QDateTime lastRead() const { return m_lastRead; }
    // The kinds do not exclude each other: a link to a folder can be both isDir() and isSymLink().
    bool isDir() const { return m_dir; }
    bool isFile() const { return m_file; }
    bool isSymLink() const { return m_symLink; }
    bool isWritable() const { return m_writable; }
    bool isReadable() const { return m_readable; }
    bool isExecutable() const { return m_executable; }

    // Equal when all thirteen fields are.
    bool operator==(const UrlInfo &other) const;
    bool operator!=(const UrlInfo &other) const { return !(*this == other); }

private:
    bool m_valid = false;
    QString m_name;
    int m_permissions = 0;
    QString m_owner;
    QString m_group;
    qint64 m_size = 0;
    QDateTime m_lastModified;
    QDateTime m_lastRead;
    bool m_dir = false;
    bool m_file = false;
    bool m_symLink = false;
    bool m_writable = false;
    bool m_readable = false;
    bool m_executable = false;
};
