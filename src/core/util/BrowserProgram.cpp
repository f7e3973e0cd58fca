/*
 * Maps the record's one string under the name "program".
 */
#include "core/util/BrowserProgram.h"

void BrowserProgram::xmlSerialize(XmlMappingContext *context)
{
    xmlMap(context, QStringLiteral("program"), program);
}
