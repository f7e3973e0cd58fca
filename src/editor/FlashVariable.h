#pragma once

#include "core/xml/XmlMappingVector.h"
#include "project/FlashVariableEntry.h"

#include <QList>
#include <QString>
#include <QVariant>

class QDebug;

// A Flash variable while its list is edited: besides the user's name and value it keeps the
// defaults that apply while those are empty, its permissions, an icon, a tool tip and the value
// type that chooses its in-place editor.
class FlashVariable
{
public:
    // Value type codes, as stored by callers (older variant ids, plus two of our own).
    enum Type {
        Untyped = 0,
        Bool = 1,
        Int = 2,
        UInt = 3,
        Double = 6,
        String = 10,
        StringList = 11,
        Url = 17,
        Color = 67,
        ThemeColor = 127,
        EditableStringList = 128,
        BoolWord = 129
    };

    FlashVariable(const QString &defaultName = QString(), const QString &defaultValue = QString(),
                  int type = Untyped);

    bool operator==(const FlashVariable &other) const;
    bool operator<(const FlashVariable &other) const;

    QString effectiveName() const { return name.isEmpty() ? defaultName : name; }
    QString effectiveValue() const { return value.isEmpty() ? defaultValue : value; }

    // Cleans both names: no blank, "&", "<" or ">" is left in them.
    void sanitize();
    static QString sanitizeVariableName(const QString &text);

    QString icon;
    QString defaultName;
    QString name;
    bool nameEditable = true;
    QString defaultValue;
    QString value;
    bool valueEditable = true;
    bool deletable = true;
    QString toolTip;
    int type = Untyped;
    QVariant typeData;
};

using FlashVariableList = QList<FlashVariable>;

FlashVariableList toFlashVariables(const FlashVariableEntryList &entries);
FlashVariableEntryList toFlashVariableEntries(const FlashVariableList &variables);

QDebug operator<<(QDebug debug, const FlashVariable &variable);
