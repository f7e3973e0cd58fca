/*
 * Holds the details of one file or folder as plain values that are set, kept and compared without
 * touching the file itself. Both constructors with arguments and every setter here mark the object
 * valid, and nothing here clears that mark again.
 */
#include "vfs/UrlInfo.h"

UrlInfo::UrlInfo(const QString &name, int permissions, const QString &owner, const QString &group,
                 qint64 size, const QDateTime &lastModified, const QDateTime &lastRead, bool isDir,
                 bool isFile, bool isSymLink, bool isWritable, bool isReadable, bool isExecutable)
    : m_valid(true)
    , m_name(name)
    , m_permissions(permissions)
    , m_owner(owner)
    , m_group(group)
    , m_size(size)
    , m_lastModified(lastModified)
    , m_lastRead(lastRead)
    , m_dir(isDir)
    , m_file(isFile)
    , m_symLink(isSymLink)
    , m_writable(isWritable)
    , m_readable(isReadable)
    , m_executable(isExecutable)
{}

// Keeps just the last segment of the URL's path as the name: "/pub/a.txt" gives "a.txt", while a
// path ending in a slash gives an empty name.
UrlInfo::UrlInfo(const QUrl &url, int permissions, const QString &owner, const QString &group,
                 qint64 size, const QDateTime &lastModified, const QDateTime &lastRead, bool isDir,
                 bool isFile, bool isSymLink, bool isWritable, bool isReadable, bool isExecutable)
    : UrlInfo(url.fileName(), permissions, owner, group, size, lastModified, lastRead, isDir,
              isFile, isSymLink, isWritable, isReadable, isExecutable)
{}

UrlInfo::~UrlInfo() = default;

// The object becomes valid even if the name is empty, as the value is not checked.
void UrlInfo::setName(const QString &name)
{
    m_name = name;
    m_valid = true;
}

// The folder, file and link flags are independent: setting one does not clear the others, so a
// caller turning a file into a folder must also call setFile(false).
void UrlInfo::setDir(bool isDir)
{
    m_dir = isDir;
    m_valid = true;
}

void UrlInfo::setFile(bool isFile)
{
    m_file = isFile;
    m_valid = true;
}

void UrlInfo::setSymLink(bool isSymLink)
{
    m_symLink = isSymLink;
    m_valid = true;
}

void UrlInfo::setOwner(const QString &owner)
{
    m_owner = owner;
    m_valid = true;
}

void UrlInfo::setGroup(const QString &group)
{
    m_group = group;
    m_valid = true;
}

void UrlInfo::setSize(qint64 size)
{
    m_size = size;
    m_valid = true;
}

void UrlInfo::setWritable(bool isWritable)
{
    m_writable = isWritable;
    m_valid = true;
}

void UrlInfo::setReadable(bool isReadable)
{
    m_readable = isReadable;
    m_valid = true;
}

// Stored apart from the readable, writable and executable flags, which are not derived from it and
// have to be set separately.
void UrlInfo::setPermissions(int permissions)
{
    m_permissions = permissions;
    m_valid = true;
}

void UrlInfo::setLastModified(const QDateTime &lastModified)
{
    m_lastModified = lastModified;
    m_valid = true;
}

void UrlInfo::setLastRead(const QDateTime &lastRead)
{
    m_lastRead = lastRead;
    m_valid = true;
}

void UrlInfo::setExecutable(bool isExecutable)
{
    m_executable = isExecutable;
    m_valid = true;
}

// Validity counts too: calling setSize(0) on an invalid object whose size is already 0 makes it
// differ from an untouched twin. Dates compare as moments, so the same instant in two time zones
// is equal. A new field must be added here, or objects differing in it would compare equal.
bool UrlInfo::operator==(const UrlInfo &other) const
{
    return m_valid == other.m_valid && m_name == other.m_name
           && m_permissions == other.m_permissions && m_owner == other.m_owner
           && m_group == other.m_group && m_size == other.m_size
           && m_lastModified == other.m_lastModified && m_lastRead == other.m_lastRead
           && m_dir == other.m_dir && m_file == other.m_file && m_symLink == other.m_symLink
           && m_writable == other.m_writable && m_readable == other.m_readable
           && m_executable == other.m_executable;
}
