#pragma once

#include "components/forms/Form5ItemVar.h"
#include "core/xml/XmlMappingVector.h"

#include <QString>

// One field of a designed form: its type (a key of the field declaration) and its settings in
// order.
class Form5Item : public XmlMapping
{
public:
    void xmlSerialize(XmlMappingContext *ctx) override;

    // {"type":"…","vars":[…]} with every text escaped for a script string, without blanks.
    QString toJson() const;
    // The fields of the designer page's reply {"form":[{"type":…,"vars":[{"name":…,"value":…}]}]}
    // in document order; a reply without that list has no fields. False, with the parser's
    // message and its line in error, when the reply is empty or is no JSON document.
    static bool fieldsFromReply(const QString &reply, QVector<Form5Item> *fields, QString *error);

    QString type() const { return m_type; }
    void setType(const QString &type) { m_type = type; }
    QVector<Form5ItemVar> &vars() { return m_vars.items; }
    const QVector<Form5ItemVar> &vars() const { return m_vars.items; }
    void addVar(const QString &name, const QString &value) { m_vars.items.append({name, value}); }

private:
    QString m_type;
    XmlMappingVector<Form5ItemVar> m_vars;
};
