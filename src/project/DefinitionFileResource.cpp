#include "project/DefinitionFileResource.h"

#include "core/xml/XmlMappingContext.h"
#include "project/ResourceReferenceOperation.h"

#include <QRegularExpression>

void DefinitionFileResource::xmlSerialize(XmlMappingContext *ctx)
{
    xmlMap(ctx, QStringLiteral("definition_file"), m_definitionFile);
    if (ctx->isReading()) {
        int storedVersion = 0;
        xmlMap(ctx, QStringLiteral("version"), storedVersion);
        if (storedVersion != m_version)
            m_definitionFile.setRef(QString());
        QString folder = m_folder;
        xmlMap(ctx, QStringLiteral("folder"), folder);
        // The folder comes from page files: it must stay inside the generated site.
        m_folder = isSafeFolder(folder) ? folder : QString();
        return;
    }
    xmlMap(ctx, QStringLiteral("version"), m_version);
    xmlMap(ctx, QStringLiteral("folder"), m_folder);
}

bool DefinitionFileResource::isSafeFolder(const QString &folder)
{
    static const QRegularExpression drive(QStringLiteral("^[A-Za-z]:"));
    if (folder.startsWith(QLatin1Char('/')) || folder.startsWith(QLatin1Char('\\'))
        || drive.match(folder).hasMatch())
        return false;
    static const QRegularExpression separators(QStringLiteral("[/\\\\]"));
    return !folder.split(separators).contains(QStringLiteral(".."));
}

void DefinitionFileResource::updateReference()
{
    m_definitionFile.setRef(m_definitionFileName);
    m_definitionFile.setModified(true);
    m_definitionFile.updateSyncModification();
    m_definitionFile.setSyncPublication(m_folder + m_definitionFile.key());
}

void DefinitionFileResource::applyResourceOperation(ResourceReferenceOperation *op)
{
    if (m_definitionFile.key().isEmpty())
        updateReference();
    op->processReference(&m_definitionFile, op->currentPageName());
    if (op->type() == ResourceReferenceOperation::RESET_ALL_ID_MODIFICATION)
        updateReference();
}
