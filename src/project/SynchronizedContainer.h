#pragma once

#include "core/xml/XmlMapping.h"
#include "project/SynchroModification.h"

#include <QString>

class GenerationServices;
class GlobalHTMLGenerationContext;
class WebProject;

// Base of the containers of generated site-wide files: the settings a file is made from, its
// published name and a modification stamp that every edit renews, so that only changed files
// are generated and uploaded again.
class SynchronizedContainer : public XmlMapping
{
public:
    SynchronizedContainer() = default;

    void xmlSerialize(XmlMappingContext *ctx) override;

    virtual void updateContentValidity() {}
    // Version of this kind of file as the program writes it now; raised with its format.
    virtual int currentVersion() const { return 0; }
    virtual bool isContentValid() const { return m_contentValid; }
    virtual bool shouldPublish(GlobalHTMLGenerationContext *) const { return isContentValid(); }
    // Writes the file at path; true when written.
    virtual bool buildFile(GlobalHTMLGenerationContext *ctx, const QString &path) = 0;
    // Refreshes the stamp just before publishing, for ids derived from the content.
    virtual void updateSynchro(WebProject *, GlobalHTMLGenerationContext *) {}
    // The generation step: when the file belongs to this generation and changed since the last
    // publication, writes it into the work folder; a failed write is reported to the pass.
    virtual void publish(GlobalHTMLGenerationContext *ctx, GenerationServices *generation);

    // The name the file is written and listed as: a name beginning with "." gets "_" in front.
    static QString outputName(const QString &fileName);

    void setFileName(const QString &name);
    QString fileName() const { return m_synchro.fileName(); }
    bool hasFileName() const { return m_hasFileName; }
    QString modificationId() const { return m_synchro.id(); }
    // Renews the stamp at once; every editor of the settings calls it after a change.
    void setModified() { m_synchro.touch(); }
    SynchroModification &synchroModification() { return m_synchro; }
    // Brings the stored version to the current one; true (stamp renewed) when it differed. A
    // container whose stored content needed bringing up to date also answers true, so that
    // the project is saved at once.
    virtual bool updateVersion();
    int version() const { return m_version; }

protected:
    void setContentValid(bool valid) { m_contentValid = valid; }

private:
    int m_version = 0;
    bool m_contentValid = true;
    SynchroModification m_synchro;
    bool m_hasFileName = false;
};
