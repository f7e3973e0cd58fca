#pragma once

#include "core/xml/XmlMapping.h"

#include <QString>

// The reply of the check-up script run by the web space's server: root element "infos", one
// empty child element per field with its value in the val attribute. A field missing from the
// reply keeps its default (empty text, false).
class ServerCheckupInfos : public XmlMapping
{
public:
    void xmlSerialize(XmlMappingContext *context) override;

    QString php_version;
    QString sql_version;
    bool sql_check1 = false;
    bool sql_check2 = false;
    QString sql_error;
};
