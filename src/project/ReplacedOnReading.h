#pragma once

#include <QList>

class XmlMapping;

// A component of an earlier class that a page, or a pasted dump, replaces as soon as its
// components are read: the component of the current class taking its place, and further
// components appended at the end of the list.
class ReplacedOnReading
{
public:
    virtual ~ReplacedOnReading() = default;

    // New objects that the caller owns: the replacement, and in appended the components to add
    // after the others.
    virtual XmlMapping *replacementOnReading(QList<XmlMapping *> *appended) = 0;
};
