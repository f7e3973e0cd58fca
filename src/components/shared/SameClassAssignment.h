#pragma once

#include "core/xml/XmlMapping.h"

// Member-wise copy between component data objects of one class: when other is a T, target takes
// every field of it (the inherited ones included) and the answer is true; for a source of
// another class nothing changes and the answer is false, so that the caller copies it its own way.
template<class T> bool assignSameClass(T &target, const XmlMapping &other)
{
    const auto *same = dynamic_cast<const T *>(&other);
    if (same && same != &target)
        target = *same;
    return same != nullptr;
}
