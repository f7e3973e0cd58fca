#pragma once

#include "project/GenerationServices.h"
#include "project/ImagePublishOptions.h"
#include "project/ResourceReference.h"

#include <QStringList>
#include <QTemporaryDir>

// A generation pass for writers under test: the files a writer makes go to a folder of its own,
// removed with it (never the folder the test was started from), and it lists the keys of the
// images it is asked to publish, taking those that have a key.
class GenerationServicesStub : public GenerationServices
{
public:
    WebProject *project() const override { return site; }
    bool isPreview() const override { return false; }
    QString outputPath(const QString &name) override { return m_output.filePath(name); }
    QString outputFolder() const override { return QString(); }
    QString ftpLogin() const override { return QString(); }
    bool addGeneratedFile(const QString &) override { return true; }
    void notifyGeneratedResource(const QString &, bool) override {}
    bool markResourceGenerated(const SynchroModification &) override { return false; }
    QString pageFilesDigest(const QStringList &) const override { return {}; }
    bool synchronizationId(PageHTMLGenerationContext *, const ResourceReference *,
                           const QString &) override
    {
        return false;
    }
    bool claimPageFile(const QString &, const QString &) override { return true; }
    void reportFailure(const QString &) override {}
    void replaceTemplateVariables(const QString &, QString &) const override {}
    void replaceTemplateVariables(PageHTMLGenerationContext *, QString &) const override {}
    bool publishImage(PageHTMLGenerationContext *, const ResourceReference *ref,
                      const ImagePublishOptions &) override
    {
        publishedKeys.append(ref->key());
        return !ref->key().isEmpty();
    }
    void emitGeneralInformations(const QString &) override {}
    void emitConsoleInformations(const QString &) override {}
    void emitProgressBarMaximumChanged(int) override {}
    void emitProgressBarValueChanged(int) override {}

    WebProject *site = nullptr;
    QStringList publishedKeys;

private:
    QTemporaryDir m_output;
};
