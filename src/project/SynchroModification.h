#pragma once

#include "core/xml/XmlMapping.h"

#include <QString>

// The modification stamp of a generated site file or of the project.
class SynchroModification : public XmlMapping
{
public:
    SynchroModification() = default;
    explicit SynchroModification(const QString &fileName)
        : m_fileName(fileName)
    {}

    QString id() const { return m_id; }
    void setId(const QString &id) { m_id = id; }
    QString fileName() const { return m_fileName; }
    void setFileName(const QString &fileName) { m_fileName = fileName; }
    // Gives the stamp a new id at once, so the file is generated and published again.
    void touch();

    void xmlSerialize(XmlMappingContext *ctx) override;

private:
    QString m_id;
    QString m_fileName;
};
