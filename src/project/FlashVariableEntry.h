#pragma once

#include "core/xml/XmlMapping.h"
#include "core/xml/XmlMappingVector.h"

#include <QString>

class QDebug;

// One stored parameter of a Flash movie: a name and its text value.
class FlashVariableEntry : public XmlMapping
{
public:
    FlashVariableEntry() = default;
    FlashVariableEntry(const QString &name, const QString &value);

    void xmlSerialize(XmlMappingContext *context) override;

    QString name;
    QString value;
};

QDebug operator<<(QDebug debug, const FlashVariableEntry &entry);

// The stored variables of a movie, in the user's order.
using FlashVariableEntryList = XmlMappingVector<FlashVariableEntry>;
