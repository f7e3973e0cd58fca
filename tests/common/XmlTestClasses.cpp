/*
 * Maps the fields of three small classes to XML names, each class in its own xmlSerialize(), and
 * registers two of them.
 */
#include "XmlTestClasses.h"

#include "core/xml/XmlMappingRegistration.h"

void SampleCircle::xmlSerialize(XmlMappingContext *context)
{
    xmlMap(context, QStringLiteral("radius"), radius);
    xmlMap(context, QStringLiteral("fill"), fill);
}

void SampleLabel::xmlSerialize(XmlMappingContext *context)
{
    xmlMap(context, QStringLiteral("text"), text);
}

void SampleEntry::xmlSerialize(XmlMappingContext *context)
{
    xmlMap(context, QStringLiteral("name"), name);
    xmlMap(context, QStringLiteral("count"), count);
}

void registerSampleXmlClasses()
{
    // The names given here equal what each class returns from className().
    XmlMappingRegistration::add<SampleCircle>(QStringLiteral("SampleCircle"));
    XmlMappingRegistration::add<SampleLabel>(QStringLiteral("SampleLabel"));
}
