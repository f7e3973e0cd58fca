#pragma once

#include "core/xml/XmlMapping.h"
#include "project/MultilangResourceReference.h"

#include <QByteArray>
#include <QString>

#include <functional>

class HTMLElementTemplateContext;
class PageHTMLGenerationContext;
class QIODevice;
class ResourceReferenceOperation;
class TlvxDataGeneric;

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
    // The file's content for a page, or for a component, of the generation; the owner is the
    // component data that publishes the file.
    virtual void writeContent(PageHTMLGenerationContext *, QIODevice *, TlvxDataGeneric *) {}
    virtual void writeContent(HTMLElementTemplateContext *, QIODevice *, TlvxDataGeneric *) {}

    void setDefinitionFileName(const QString &name) { m_definitionFileName = name; }
    QString definitionFileName() const { return m_definitionFileName; }
    void setFolder(const QString &folder) { m_folder = folder; }
    QString folder() const { return m_folder; }
    int version() const { return m_version; }
    MultilangResourceReference &reference() { return m_definitionFile; }

    // Points the reference at the definition file with a new id.
    void updateReference();
    void applyResourceOperation(ResourceReferenceOperation *op);

    // Publishes the file into the running generation when it changed since the last
    // publication; true when the file in the work folder is current (unchanged or written now)
    // or left to the thread of the pass that writes its files, which reports a failure.
    // sources names what the content reads beyond the component's own data (the sizes of the
    // pictures it lists), so that the file follows a picture changed on disk.
    bool publish(HTMLElementTemplateContext *ctx, TlvxDataGeneric *owner,
                 const QString &sources = QString());
    bool publish(PageHTMLGenerationContext *ctx, TlvxDataGeneric *owner);
    // The same with the content written by the caller, which knows already what the content
    // reads (the sources), when the file is to be written.
    bool publishContent(HTMLElementTemplateContext *ctx, const QString &sources,
                        const std::function<void(QIODevice *)> &content);
    // The file's name in the generated site for the page's language: "_" and the language code
    // before the suffix for a language other than the site's first, when the file is per
    // language.
    QString publishedFileName(PageHTMLGenerationContext *ctx) const;

    // A folder inside the generated site: relative and without "..".
    static bool isSafeFolder(const QString &folder);

protected:
    void setVersion(int version) { m_version = version; }

private:
    // Points a reference read without its file (of a component converted or just made, or of
    // a file of another version) at the file, with an id that every reading of the same page
    // derives alike: the window and the site generator publish the same pages, and a pass
    // writes the file again only when what was read changed.
    void pointAtReadFile();
    bool publishFor(PageHTMLGenerationContext *page, const QString &sources,
                    const std::function<void(QIODevice *)> &content);
    // Writes bytes as the whole file at path, a work file of the pass.
    static bool writeWorkFile(const QString &path, const QByteArray &bytes, QString *reason);

    MultilangResourceReference m_definitionFile;
    int m_version = 0;
    QString m_folder;
    QString m_definitionFileName;
};
