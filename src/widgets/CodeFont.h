#pragma once

#include <QFont>

// The font code and configuration files are shown in: fixed-pitch whatever fonts the machine
// has, since such text is read in columns.
class CodeFont
{
public:
    // The platform's fixed-pitch font when it is one (some platforms answer with their general
    // font), otherwise the family the font configuration gives for "monospace".
    static QFont font();
};
