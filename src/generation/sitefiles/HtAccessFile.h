#pragma once

#include "generation/sitefiles/UserTextFile.h"

// The site's server access configuration, written by the user; "_.htaccess" in the generated
// site, ".htaccess" once uploaded to a server.
class HtAccessFile : public UserTextFile
{
public:
    static inline const QString publishedName = QStringLiteral("_.htaccess");

    HtAccessFile()
        : UserTextFile(publishedName)
    {}
};
