#pragma once

#include "core/xml/XmlMapping.h"

// Component data classes copy another object of their own class member by member (fields the
// stored form leaves out included), and any other source through its stored form. True when
// source was of the class and target took its fields.
template<typename Data> bool copyMemberwise(Data &target, const XmlMapping &source)
{
    const auto *same = dynamic_cast<const Data *>(&source);
    if (!same)
        return false;
    if (same != &target)
        target = *same;
    return true;
}
