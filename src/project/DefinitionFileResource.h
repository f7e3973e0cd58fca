#pragma once

#include "core/xml/XmlMapping.h"
#include "project/MultilangResourceReference.h"

#include <QString>

class ResourceReferenceOperation;

// A shared file of a component kind (a definition script, a form script or style sheet),
// named through a reference that gets a new id whenever the program's version of the file
// differs from the one stored.
class DefinitionFileResource : public XmlMapping
{
public:
    DefinitionFileResource() = default;

    void xmlSerialize(XmlMappingContext *ctx) override;

    // One file per language (the published name gets "_" and the language code).
    virtual bool isPerLanguage() const { return true; }

    void setDefinitionFileName(const QString &name) { m_definitionFileName = name; }
    QString definitionFileName() const { return m_definitionFileName; }
    void setFolder(const QString &folder) { m_folder = folder; }
    QString folder() const { return m_folder; }
    int version() const { return m_version; }
    MultilangResourceReference &reference() { return m_definitionFile; }

    // Points the reference at the definition file with a new id.
    void updateReference();
    void applyResourceOperation(ResourceReferenceOperation *op);

    // A folder inside the generated site: relative and without "..".
    static bool isSafeFolder(const QString &folder);

protected:
    void setVersion(int version) { m_version = version; }

private:
    MultilangResourceReference m_definitionFile;
    int m_version = 0;
    QString m_folder;
    QString m_definitionFileName;
};
