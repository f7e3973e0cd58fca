#include "project/SynchronizedContainer.h"

#include "core/xml/XmlMappingContext.h"
#include "project/GenerationServices.h"
#include "project/GlobalHTMLGenerationContext.h"
#include "project/SiteFileRegistry.h"

template class FactoryRegistry<SynchronizedContainer>;

void SynchronizedContainer::xmlSerialize(XmlMappingContext *ctx)
{
    xmlMap(ctx, QStringLiteral("version"), m_version);
    xmlMap(ctx, QStringLiteral("content_valid"), m_contentValid);
    if (!m_hasFileName)
        return;
    // A container read without a stamp keeps a fresh one, so its file is generated again.
    if (ctx->isReading())
        m_synchro.touch();
    xmlMap(ctx, QStringLiteral("synchro"), m_synchro);
}

void SynchronizedContainer::setFileName(const QString &name)
{
    m_hasFileName = true;
    m_synchro.setFileName(name);
}

bool SynchronizedContainer::updateVersion()
{
    if (m_version == currentVersion())
        return false;
    m_version = currentVersion();
    m_synchro.touch();
    return true;
}

QString SynchronizedContainer::outputName(const QString &fileName)
{
    return fileName.startsWith(QLatin1Char('.')) ? QLatin1Char('_') + fileName : fileName;
}

void SynchronizedContainer::publish(GlobalHTMLGenerationContext *ctx,
                                    GenerationServices *generation)
{
    if (!generation || !shouldPublish(ctx))
        return;
    updateSynchro(ctx ? ctx->project() : nullptr, ctx);
    // The file is listed and recorded under the name it is written as: listed under another, it
    // would be taken for an obsolete file and deleted at the end of the pass.
    SynchroModification stamp(outputName(fileName()));
    stamp.setId(m_synchro.id());
    if (generation->markResourceGenerated(stamp))
        return;
    const QString name = stamp.fileName();
    if (buildFile(ctx, generation->outputPath(name)))
        generation->emitConsoleInformations(name + QStringLiteral(" updated !"));
    else
        generation->reportFailure(name);
}
