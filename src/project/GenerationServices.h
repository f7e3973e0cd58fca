#pragma once

#include <QString>

class PageHTMLGenerationContext;
class ResourceReference;
class SynchroModification;
class WebProject;
struct ImagePublishOptions;

// The services of a running site generation pass that the writers of the model call: the page
// document, the component data, the site-wide file containers and the contexts. The pass lives in
// a higher area and implements them; the contexts' generator() answers it. Every service may be
// called from several threads at once while the pass runs.
class GenerationServices
{
public:
    virtual ~GenerationServices() = default;

    virtual WebProject *project() const = 0;
    virtual bool isPreview() const = 0;
    // The work folder followed by the relative name; empty for a name that could leave the work
    // folder (empty, absolute, with "\", NUL or a ".." segment), so that the write fails.
    virtual QString outputPath(const QString &name) = 0;
    virtual QString outputFolder() const = 0;
    virtual QString ftpLogin() const = 0;

    // Lists a file of the generated site, once (names compared case-sensitively); false for a
    // name refused by outputPath.
    virtual bool addGeneratedFile(const QString &name) = 0;
    // Lists the file and, unless silent, reports it on the console and in the progress text.
    virtual void notifyGeneratedResource(const QString &name, bool silent) = 0;
    // Lists the stamp's file and records it in the state; true when the last publication has it
    // with the same id, so it need not be written.
    virtual bool markResourceGenerated(const SynchroModification &stamp) = 0;
    // A digest of the HTML files each of the pages claimed when last written into the work
    // folder, in this pass or an earlier one: a file that lists pages by their HTML files takes
    // it into its stamp's id, so that a page written under other files (a page file put back
    // to an earlier name) writes and publishes it again, and no other change does.
    virtual QString pageFilesDigest(const QStringList &pages) const = 0;
    // Records the resource (under name, else its published name) in the state; true when
    // unchanged since the last publication. The caller lists the file itself.
    virtual bool synchronizationId(PageHTMLGenerationContext *ctx, const ResourceReference *ref,
                                   const QString &name)
        = 0;
    // Notes that the page writes that HTML file in this pass; a second page writing the same
    // file is reported on the console with both page names. Of pages writing the same file, the
    // one last in the site's order is kept, whichever is written first: false for a page that
    // must leave the file to another, and for the kept page when another took the file first
    // (the pass writes it at the end of the pages, so that the two never write it at once).
    virtual bool claimPageFile(const QString &name, const QString &pageName) = 0;
    // A file that could not be written or built: it stays listed, is recorded with an empty id
    // so the next pass builds it again, is reported on the console and counted as failed.
    virtual void reportFailure(const QString &name) = 0;

    // Replaces "$tlvx.FTP_LOGIN" by the web space login, then "$tlvx.LANG" and "$vq_var.LANG" by
    // the language (the context's URL language).
    virtual void replaceTemplateVariables(const QString &language, QString &text) const = 0;
    virtual void replaceTemplateVariables(PageHTMLGenerationContext *ctx, QString &text) const = 0;

    // Lists the image's published name and queues it for the image phase when it changed; false
    // for anything but an image reference with an image key.
    virtual bool publishImage(PageHTMLGenerationContext *ctx, const ResourceReference *ref,
                              const ImagePublishOptions &options)
        = 0;

    virtual void emitGeneralInformations(const QString &text) = 0;
    virtual void emitConsoleInformations(const QString &text) = 0;
    virtual void emitProgressBarMaximumChanged(int maximum) = 0;
    virtual void emitProgressBarValueChanged(int value) = 0;
};
