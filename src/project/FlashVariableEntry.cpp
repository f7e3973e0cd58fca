/*
 * Maps a name and its value to XML and prints both for debugging.
 */
#include "project/FlashVariableEntry.h"

#include <QDebug>

FlashVariableEntry::FlashVariableEntry(const QString &name, const QString &value)
    : name(name)
    , value(value)
{}

void FlashVariableEntry::xmlSerialize(XmlMappingContext *context)
{
    xmlMap(context, QStringLiteral("name"), name);
    xmlMap(context, QStringLiteral("value"), value);
}

QDebug operator<<(QDebug debug, const FlashVariableEntry &entry)
{
    // Restores the stream's spacing on return, so that nospace() does not affect what the caller
    // prints next.
    const QDebugStateSaver saver(debug);
    debug.nospace() << "(name=" << entry.name << ", value=" << entry.value << ")\n";
    return debug;
}
