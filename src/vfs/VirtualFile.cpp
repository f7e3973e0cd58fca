#include "vfs/VirtualFile.h"

#include <QDebug>

VirtualFile::VirtualFile(const QString &name, int permissions, const QString &owner,
                         const QString &group, qint64 size, const QDateTime &lastModified,
                         const QDateTime &lastRead, bool isDir, bool isFile, bool isSymLink,
                         bool isWritable, bool isReadable, bool isExecutable)
    : UrlInfo(name, permissions, owner, group, size, lastModified, lastRead, isDir, isFile,
              isSymLink, isWritable, isReadable, isExecutable)
{}

VirtualFile::VirtualFile(const QUrl &url, int permissions, const QString &owner,
                         const QString &group, qint64 size, const QDateTime &lastModified,
                         const QDateTime &lastRead, bool isDir, bool isFile, bool isSymLink,
                         bool isWritable, bool isReadable, bool isExecutable)
    : UrlInfo(url, permissions, owner, group, size, lastModified, lastRead, isDir, isFile,
              isSymLink, isWritable, isReadable, isExecutable)
{}

VirtualFile::VirtualFile(const VirtualFile &other)
    : UrlInfo(other)
{
    copyExtras(other);
}

VirtualFile &VirtualFile::operator=(const VirtualFile &other)
{
    UrlInfo::operator=(other);
    copyExtras(other);
    return *this;
}

VirtualFile::~VirtualFile() = default;

void VirtualFile::copyExtras(const VirtualFile &other)
{
    setExtraFlag(other.m_extraFlag);
    setExtraNumber(other.m_extraNumber);
    setExtraFirstText(other.m_extraFirstText);
    setExtraSecondText(other.m_extraSecondText);
    setExtraThirdText(other.m_extraThirdText);
}

void VirtualFile::setExtraFlag(bool flag)
{
    m_extraFlag = flag;
}

void VirtualFile::setExtraNumber(qint64 number)
{
    m_extraNumber = number;
}

void VirtualFile::setExtraFirstText(const QString &text)
{
    m_extraFirstText = text;
}

void VirtualFile::setExtraSecondText(const QString &text)
{
    m_extraSecondText = text;
}

void VirtualFile::setExtraThirdText(const QString &text)
{
    m_extraThirdText = text;
}

bool VirtualFile::operator==(const VirtualFile &other) const
{
    return UrlInfo::operator==(other) && m_extraFlag == other.m_extraFlag
           && m_extraNumber == other.m_extraNumber && m_extraFirstText == other.m_extraFirstText
           && m_extraSecondText == other.m_extraSecondText
           && m_extraThirdText == other.m_extraThirdText;
}

void debugVirtualFileList(const VirtualFileList &files)
{
    const auto flag = [](bool value) {
        return value ? QStringLiteral("true") : QStringLiteral("false");
    };
    for (const VirtualFile &file : files) {
        const QString text
            = QStringLiteral("name:%1\n\tgroup:%2\n\tisDir:%3\n\tisExecutable:%4\n\tisFile:%5\n"
                             "\tisReadable:%6\n\tisSymLink:%7\n\tisValid:%8\n\tisWritable:%9\n")
                  .arg(file.name(), file.group(), flag(file.isDir()), flag(file.isExecutable()),
                       flag(file.isFile()), flag(file.isReadable()), flag(file.isSymLink()),
                       flag(file.isValid()), flag(file.isWritable()))
              + QStringLiteral("\tlastModified:%1\n\tlastRead:%2\n\towner:%3\n\tpermissions:%4\n")
                    .arg(file.lastModified().toString(Qt::TextDate),
                         file.lastRead().toString(Qt::TextDate), file.owner(),
                         QString::number(file.permissions(), 8));
        qDebug().noquote() << text;
    }
}
