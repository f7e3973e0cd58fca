#pragma once

#include <QString>

// A plain text log file, written only while file logging is enabled.
class FileLog
{
public:
    static void setEnabled(bool enabled);

    // Appends the text as given (no time stamp, no line break) to the file, "log.txt" in the
    // current folder when no name is given. With restart the file is emptied first; restart
    // with an empty text deletes the file.
    static void write(const QString &text, const QString &fileName = QString(),
                      bool restart = false);
};
