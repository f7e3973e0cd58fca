/*
 * Gives a variable its identity, its name cleaning and its conversion to and from stored entries.
 * Comparisons work on the effective name, so a list search finds a variable by name whatever its
 * value or type.
 */
#include "editor/FlashVariable.h"

#include <QDebug>

FlashVariable::FlashVariable(const QString &defaultName, const QString &defaultValue, int type)
    : defaultName(defaultName)
    , defaultValue(defaultValue)
    , type(type)
{}

bool FlashVariable::operator==(const FlashVariable &other) const
{
    // Case counts here but not in operator<: "Id" and "id" are unequal, yet neither sorts before
    // the other.
    return effectiveName() == other.effectiveName();
}

bool FlashVariable::operator<(const FlashVariable &other) const
{
    return effectiveName().toLower() < other.effectiveName().toLower();
}

void FlashVariable::sanitize()
{
    defaultName = sanitizeVariableName(defaultName);
    name = sanitizeVariableName(name);
}

QString FlashVariable::sanitizeVariableName(const QString &text)
{
    // Runs of blanks shrink to one before the replacement, so each run gives a single underscore:
    // " a  b&c " becomes "a_b_c".
    const QString simplified = text.simplified();
    QString cleaned = simplified;
    for (const QChar c : {QChar(u' '), QChar(u'&'), QChar(u'<'), QChar(u'>')})
        cleaned.replace(c, QLatin1Char('_'));
    cleaned = cleaned.simplified();
    return cleaned.isEmpty() ? simplified : cleaned;
}

FlashVariableList toFlashVariables(const FlashVariableEntryList &entries)
{
    FlashVariableList variables;
    variables.reserve(entries.items.size());
    // Stored texts land in the defaults; name and value stay empty, so the effective ones read as
    // stored.
    for (const FlashVariableEntry &entry : entries.items)
        variables.append(FlashVariable(entry.name, entry.value, FlashVariable::Untyped));
    return variables;
}

FlashVariableEntryList toFlashVariableEntries(const FlashVariableList &variables)
{
    FlashVariableEntryList entries;
    entries.items.reserve(variables.size());
    // Only the effective name and value survive: type, icon, tool tip and permissions are dropped.
    for (const FlashVariable &variable : variables)
        entries.items.append(
            FlashVariableEntry(variable.effectiveName(), variable.effectiveValue()));
    return entries;
}

QDebug operator<<(QDebug debug, const FlashVariable &variable)
{
    const QDebugStateSaver saver(debug);
    debug.nospace() << "(icon=" << variable.icon << ", defaultName=" << variable.defaultName
                    << ", name=" << variable.name << ", nameEditable=" << variable.nameEditable
                    << ", defaultValue=" << variable.defaultValue << ", value=" << variable.value
                    << ", valueEditable=" << variable.valueEditable
                    << ", deletable=" << variable.deletable << ", toolTip=" << variable.toolTip
                    << ", type=" << variable.type << ", typeData=" << variable.typeData << ")\n";
    return debug;
}
