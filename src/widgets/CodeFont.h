#pragma once

#include <QFont>

// The font code and configuration files are shown in: fixed-pitch whatever fonts the machine
// has, since such text is read in columns.
class CodeFont
{
public:
    // The platform's fixed-pitch font when it is one (some platforms, the offscreen one among
    // them, answer with their general font), otherwise the first installed fixed-pitch family.
    static QFont font();
};
