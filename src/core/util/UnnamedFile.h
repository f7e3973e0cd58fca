#pragma once

#include <QByteArray>
#include <QString>

#include <sys/types.h>

// A file made without a name in the folder of the path it is written for, and given that name
// only once it is written whole: nobody finds it half written under its name, and one given up,
// or left by a process killed while writing it, is gone with its descriptor. The file system
// makes its record outside the folder's lock, where a file made by name is made under it: the
// threads of a pass making files in one folder queued there, spinning, for a good part of the
// pass's processor time. Some file systems make no such files: open() then says so, and the
// caller writes the file by name.
class UnnamedFile
{
public:
    UnnamedFile() = default;
    ~UnnamedFile();
    UnnamedFile(const UnnamedFile &) = delete;
    UnnamedFile &operator=(const UnnamedFile &) = delete;

    // Makes the file for path, with the permissions as far as the process's mask allows them,
    // making the missing folders of path. False, with errno set, when it cannot be made.
    bool open(const QString &path, mode_t permissions);
    // Whether the error of a failed open() or name() means that unnamed files cannot be made or
    // named here: the file is then to be written by name. Once a file could not be named for
    // want of the means (no /proc to name it through), open() refuses every further one.
    static bool isUnsupported(int error);
    bool isOpen() const { return m_handle >= 0; }
    int handle() const { return m_handle; }
    // Gives the written file its name: at once when the name is free, else under a temporary name
    // beside it renamed over the file there, which stays whole until then. The file is closed in
    // any case; false, with errno set and nothing left under either name, when it could not be
    // named.
    bool name();
    // Gives the file up unnamed.
    void close();

private:
    QByteArray m_path;
    int m_handle = -1;
};
