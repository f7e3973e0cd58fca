#include "core/util/ArgumentList.h"

ArgumentList::ArgumentList(int argc, const char *const *argv)
{
    parse(argc, argv);
}

bool ArgumentList::parse(int argc, const char *const *argv)
{
    clear();
    for (int i = 1; i < argc; ++i)
        append(QString::fromLatin1(argv[i]).toLower());
    return true;
}

bool ArgumentList::contains(const QString &text) const
{
    return QStringList::contains(text.toLower());
}
