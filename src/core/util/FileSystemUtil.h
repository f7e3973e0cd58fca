#pragma once

#include <QObject>
#include <QString>

// File and folder operations shared across the program. Paths are absolute with "/"
// separators; failures come back as results, never as exceptions.
class FileSystemUtil : public QObject
{
public:
    FileSystemUtil() = delete;

    // Creates the missing folders of a file path (the text after the last "/" is a file name and
    // is never created). Always true: a failure shows when the file itself is written.
    static bool makePath(const QString &path);
};
