#pragma once

#include "core/xml/XmlMapping.h"

#include <QString>

// One setting of a designed form field: a name and its value, both plain text that the program
// stores and hands on without interpreting them.
class Form5ItemVar : public XmlMapping
{
public:
    Form5ItemVar() = default;
    Form5ItemVar(const QString &name, const QString &value)
        : m_name(name)
        , m_value(value)
    {}

    void xmlSerialize(XmlMappingContext *ctx) override;

    // {"name":"…","value":"…"} with both texts escaped for a script string, without blanks.
    QString toJson() const;

    QString name() const { return m_name; }
    void setName(const QString &name) { m_name = name; }
    QString value() const { return m_value; }
    void setValue(const QString &value) { m_value = value; }

private:
    QString m_name;
    QString m_value;
};
