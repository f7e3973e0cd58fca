#pragma once

#include <QString>
#include <QStringList>

// Reads one attribute of every element at a path of a small XML list ("root/child/item"), in file
// order; an element without the attribute gives no value. The file is named as a path, a
// "qrc:///" resource URL or a "file:" URL.
class PSXmlAttributeList
{
public:
    PSXmlAttributeList() = delete;

    // False when the file can't be read or isn't XML.
    static bool read(const QString &path, const QString &elementPath, const QString &attribute,
                     QStringList *values);
};
