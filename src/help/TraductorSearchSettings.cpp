/*
 * Maps the last searched text to the XML name "text".
 */
#include "help/TraductorSearchSettings.h"

void TraductorSearchSettings::xmlSerialize(XmlMappingContext *context)
{
    xmlMap(context, QStringLiteral("text"), text);
}
