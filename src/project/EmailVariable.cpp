/*
 * Builds the pair from two strings or from a QPair, and maps both fields to XML under fixed keys.
 */
#include "project/EmailVariable.h"

EmailVariable::EmailVariable(const QString &name, const QString &value)
    : name(name)
    , value(value)
{}

EmailVariable::EmailVariable(const QPair<QString, QString> &pair)
    : EmailVariable(pair.first, pair.second)
{}

void EmailVariable::xmlSerialize(XmlMappingContext *context)
{
    xmlMap(context, QStringLiteral("name"), name);
    xmlMap(context, QStringLiteral("value"), value);
}
