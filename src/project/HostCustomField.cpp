/*
 * Maps the key member to the XML name "key", nothing else.
 */
#include "project/HostCustomField.h"

void HostCustomField::xmlSerialize(XmlMappingContext *context)
{
    xmlMap(context, QStringLiteral("key"), m_key);
}
