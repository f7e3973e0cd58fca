#pragma once

#include "core/xml/XmlMapping.h"

#include <QColor>

// Small mapped classes shared by the XML mapping tests.

class SampleCircle : public XmlMapping
{
public:
    QString className() const override { return QStringLiteral("SampleCircle"); }
    void xmlSerialize(XmlMappingContext *context) override;

    int radius = 0;
    QColor fill = Qt::white;
};

class SampleLabel : public XmlMapping
{
public:
    QString className() const override { return QStringLiteral("SampleLabel"); }
    void xmlSerialize(XmlMappingContext *context) override;

    QString text;
};

// A record kept by value in vectors; not registered.
class SampleEntry : public XmlMapping
{
public:
    SampleEntry() = default;
    SampleEntry(const QString &entryName, int entryCount)
        : name(entryName)
        , count(entryCount)
    {}
    void xmlSerialize(XmlMappingContext *context) override;

    QString name;
    int count = -1;
};

// Registers SampleCircle and SampleLabel, as an area of the program registers its classes.
void registerSampleXmlClasses();
