#pragma once

#include <QElapsedTimer>
#include <QUrl>

class QIODevice;
class VFSCurl;

// What libcurl's callbacks get for one transfer of the libcurl backend: the operation, the
// backend, the device read or written, the progress throttle and the address. It lives on the
// stack of the operation that runs the transfer.
struct CurlTransfer
{
    enum Operation {
        Command = 0,
        Download = 1,
        Upload = 2,
        Listing = 3,
        Probe = 4,
        RemoveCommand = 5,
        DirectoryCommand = 6
    };

    CurlTransfer(Operation operation, VFSCurl *vfs, QIODevice *device, const QUrl &url)
        : operation(operation)
        , vfs(vfs)
        , device(device)
        , url(url)
    {
        timer.start();
    }

    Operation operation;
    VFSCurl *vfs;
    QIODevice *device;
    QElapsedTimer timer;
    QUrl url;
};
