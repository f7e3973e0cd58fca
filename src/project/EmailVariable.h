#pragma once

#include "core/xml/XmlMapping.h"

#include <QPair>
#include <QString>

// One header line of the mail function written into generated sites: a name and its value.
class EmailVariable : public XmlMapping
{
public:
    EmailVariable() = default;
    EmailVariable(const QString &name, const QString &value);
    explicit EmailVariable(const QPair<QString, QString> &pair);

    void xmlSerialize(XmlMappingContext *context) override;

    QPair<QString, QString> toPair() const { return {name, value}; }

    QString name;
    QString value;
};
