#pragma once

#include <QObject>
#include <QString>

// The child of that object name and class, found at any depth; a missing one is named in the
// log, so that a failing check says which widget of a form it looked for.
template<class T> T *namedChild(QObject *parent, const char *name)
{
    T *found = parent->findChild<T *>(QString::fromLatin1(name));
    if (!found)
        qWarning("no child %s", name);
    return found;
}
