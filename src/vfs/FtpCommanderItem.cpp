#include "vfs/FtpCommanderItem.h"

FtpCommanderItem::FtpCommanderItem(int kind, const QString &path)
    : kind(kind)
    , path(path)
{
    // A folder to remove is named without its closing "/", so that its name is the folder's own.
    if (kind == RemoveFolder && this->path.endsWith(QLatin1Char('/')))
        this->path.chop(1);
}

FtpCommanderItem::FtpCommanderItem(const FtpCommanderItem &other)
    : kind(other.kind)
    , state(other.state)
    , path(other.path)
    , error(other.error)
    , localFile(other.localFile)
    , newName(other.newName)
    , data(other.data)
    , transferred(other.transferred)
    , total(other.total)
    , stopOnError(other.stopOnError)
    , entries(other.entries)
    , found(other.found)
    , received(other.received)
    , retries(other.retries)
{}

FtpCommanderItem::~FtpCommanderItem() = default;

QString FtpCommanderItem::folder() const
{
    const qsizetype slash = path.lastIndexOf(QLatin1Char('/'));
    return slash > 0 ? path.left(slash) : QString();
}

QString FtpCommanderItem::name() const
{
    const qsizetype slash = path.lastIndexOf(QLatin1Char('/'));
    return slash > 0 ? path.mid(slash + 1) : path;
}
