#pragma once

#include "core/xml/XmlMappingVector.h"
#include "project/MultilangResourceReference.h"

#include <QString>

class GenerationServices;
class GlobalHTMLGenerationContext;
class WebProject;

// The open project's catalogue of the application's ready-made web files (scripts, style
// sheets, images, PHP includes) that generated sites and the editor's previews use: one
// reference per file of the resources folder, keyed by its relative path and versioned by the
// CRC-16 of its bytes. Stored in the project file under "resources"; rescanned at every load.
class ProjectFileResources : public XmlMapping
{
public:
    explicit ProjectFileResources(WebProject *project);

    WebProject *project() const { return m_project; }
    const QVector<MultilangResourceReference> &resources() const { return m_resources.items; }

    // The resources folder, relative to the program's working folder, ending with "/".
    static QString folder();
    // Empties the list and scans the folder again; unreadable files get no entry.
    void reload();
    // The URL of the file with that key (exact case): "key?v=version" for a published page,
    // the absolute local path ("#" as "%23") for the editor; empty for an unknown key.
    QString url(const QString &name, bool localFile) const;
    // The script, style sheet or image tag that includes the file, chosen by the name's
    // extension (case ignored) and ending with a line feed; empty for other extensions.
    QString includeTag(const QString &name, bool localFile) const;

    // The generation step: copies every file that no module left out and that changed since
    // the last publication into the work folder, and lists them all. A file named like a
    // registered site file is left out, so that it never replaces the generated one; a copy
    // that fails is reported to the pass.
    void addRequiredFiles(GlobalHTMLGenerationContext *ctx, GenerationServices *generation) const;
    // The beginnings of the paths that the modules required (or the editor alone) leave out.
    static QStringList excludedPaths(const QStringList &requiredModules);

    // The version id of some bytes: their CRC-16 written in base 32, lower case.
    static QString versionId(const QByteArray &content);

    void xmlSerialize(XmlMappingContext *ctx) override;

private:
    void scanFolder(const QString &root, const QString &relativePath);

    WebProject *m_project;
    XmlMappingVector<MultilangResourceReference> m_resources;
};
