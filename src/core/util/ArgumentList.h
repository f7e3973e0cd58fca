#pragma once

#include <QStringList>

// The command-line arguments after the program name, each lower-cased.
class ArgumentList : public QStringList
{
public:
    ArgumentList() = default;
    ArgumentList(int argc, const char *const *argv);

    // Refills the list from the arguments (read as Latin-1). Always true.
    bool parse(int argc, const char *const *argv);
    // True when the lower-cased text is one of the arguments.
    bool contains(const QString &text) const;
};
