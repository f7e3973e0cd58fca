#pragma once

#include "core/xml/XmlMapping.h"

#include <QString>

// One file of the site's files folder: its modification id and the file it was imported from.
class FilesInfoEntry : public XmlMapping
{
public:
    QString key() const { return m_key; }
    void setKey(const QString &key) { m_key = key; }
    QString idModif() const { return m_idModif; }
    void setIdModif(const QString &id) { m_idModif = id; }
    QString fileSource() const { return m_fileSource; }
    void setFileSource(const QString &path) { m_fileSource = path; }

    void xmlSerialize(XmlMappingContext *ctx) override;

private:
    QString m_key;
    QString m_idModif;
    QString m_fileSource;
};
