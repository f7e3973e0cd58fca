/*
 * Publishes a component's definition file into the generated site and keeps the reference that
 * tells whether it must be written again. After a read, the first resource operation points an
 * empty reference at the file, with an id derived from the stored values. The publish variants all
 * end in publishFor, which names the file for the page's language, records a copy of the reference
 * and asks the generator whether it is up to date. Only if it is not does it build the content in
 * memory and hand the bytes to the page file queue.
 */
#include "project/DefinitionFileResource.h"

#include "core/util/FileSystemUtil.h"
#include "core/xml/XmlMappingContext.h"
#include "project/GenerationServices.h"
#include "project/GlobalHTMLGenerationContext.h"
#include "project/HTMLElementTemplateContext.h"
#include "project/PageHTMLGenerationContext.h"
#include "project/ResourceReferenceOperation.h"
#include "project/TlvxDataGeneric.h"
#include "project/WebProject.h"

#include <QBuffer>
#include <QFileInfo>
#include <QRegularExpression>

void DefinitionFileResource::xmlSerialize(XmlMappingContext *ctx)
{
    xmlMap(ctx, QStringLiteral("definition_file"), m_definitionFile);
    if (ctx->isReading()) {
        // The stored version goes into a local, so that m_version keeps the version this object
        // writes. When the two differ, the stored reference is dropped.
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

// Rejects a leading slash or backslash, a drive prefix such as "C:" and any ".." segment. Whole
// segments are compared, so "a/../b" is refused while "a..b/" passes. Both separators are split on
// whatever the platform, and the empty folder is accepted. On a refusal the caller falls back to
// that empty folder.
bool DefinitionFileResource::isSafeFolder(const QString &folder)
{
    static const QRegularExpression drive(QStringLiteral("^[A-Za-z]:"));
    if (folder.startsWith(QLatin1Char('/')) || folder.startsWith(QLatin1Char('\\'))
        || drive.match(folder).hasMatch())
        return false;
    static const QRegularExpression separators(QStringLiteral("[/\\\\]"));
    return !folder.split(separators).contains(QStringLiteral(".."));
}

// Renews the modification id, so a caller that wants to use the old one must read it first. The
// publication name joins folder and key without a separator, so the folder has to bring its own
// trailing slash.
void DefinitionFileResource::updateReference()
{
    m_definitionFile.setRef(m_definitionFileName);
    m_definitionFile.setModified(true);
    m_definitionFile.updateSyncModification();
    m_definitionFile.setSyncPublication(m_folder + m_definitionFile.key());
}

// An id "abc", folder "c12/", name "menu.xml" and version 3 give the source "abc/c12/menu.xml/3".
// It is put together before updateReference, which replaces the id that it starts with; the
// derived id is then set over the renewed one.
void DefinitionFileResource::pointAtReadFile()
{
    // From what was read: the id the file had (changed by every edit saved), the folder (which
    // holds the component's id) and the version of the file's form.
    const QString source = m_definitionFile.syncModification() + QLatin1Char('/') + m_folder
                           + m_definitionFileName + QLatin1Char('/') + QString::number(m_version);
    updateReference();
    m_definitionFile.setSyncModification(TlvxDataGeneric::derivedUnid(source.toUtf8()));
}

void DefinitionFileResource::applyResourceOperation(ResourceReferenceOperation *op)
{
    // An empty key means that the reference does not point at the file yet, so it is set up before
    // the operation sees it.
    if (m_definitionFile.key().isEmpty())
        pointAtReadFile();
    op->processReference(&m_definitionFile, op->currentPageName());
    // The reset is followed by a full update of the reference, after the operation has processed
    // it.
    if (op->type() == ResourceReferenceOperation::RESET_ALL_ID_MODIFICATION)
        updateReference();
}

// For language "en", "data/menu.xml" becomes "data/menu_en.xml". Without a page context or
// project, for a file that is not per language, or when nonDefaultLanguage gives nothing, the name
// has no suffix.
QString DefinitionFileResource::publishedFileName(PageHTMLGenerationContext *ctx) const
{
    QString suffix;
    WebProject *project = ctx ? ctx->project() : nullptr;
    if (isPerLanguage() && project) {
        const QString language = project->nonDefaultLanguage(ctx->urlLanguage());
        if (!language.isEmpty())
            suffix = QLatin1Char('_') + language;
    }
    const QString published = m_folder + m_definitionFile.key();
    QString folder = QFileInfo(published).path();
    // QFileInfo gives "." as the path of a bare file name; it is dropped so that "menu.xml" does
    // not turn into "./menu.xml".
    if (folder == QLatin1String("/") || folder == QLatin1String("./")
        || folder == QLatin1String("."))
        folder.clear();
    else if (!folder.endsWith(QLatin1Char('/')))
        folder += QLatin1Char('/');
    const QString name = QFileInfo(published).fileName();
    // The first dot counts, so "menu.min.js" becomes "menu_en.min.js"; a name without a dot gets
    // the suffix at its end.
    const int dot = name.indexOf(QLatin1Char('.'));
    if (dot < 0)
        return folder + name + suffix;
    return folder + name.left(dot) + suffix + name.mid(dot);
}

bool DefinitionFileResource::publish(HTMLElementTemplateContext *ctx, TlvxDataGeneric *owner,
                                     const QString &sources)
{
    // The lambda captures by reference, which holds because publishFor calls it before returning.
    return publishContent(ctx, sources, [&](QIODevice *file) { writeContent(ctx, file, owner); });
}

bool DefinitionFileResource::publishContent(HTMLElementTemplateContext *ctx, const QString &sources,
                                            const std::function<void(QIODevice *)> &content)
{
    return publishFor(ctx ? ctx->pageContext() : nullptr, sources, content);
}

bool DefinitionFileResource::publish(PageHTMLGenerationContext *ctx, TlvxDataGeneric *owner)
{
    return publishFor(ctx, QString(), [&](QIODevice *file) { writeContent(ctx, file, owner); });
}

bool DefinitionFileResource::publishFor(PageHTMLGenerationContext *page, const QString &sources,
                                        const std::function<void(QIODevice *)> &content)
{
    GenerationServices *generation = page ? page->generator() : nullptr;
    if (!generation)
        return false;
    // The file is recorded under its name for the page's language, with an id of its own, through
    // a copy of the reference: the pages that show a master's or a footer's component are written
    // on several threads at once, and each reads the component while the others publish it.
    const QString fileName = publishedFileName(page);
    MultilangResourceReference recorded = m_definitionFile;
    recorded.setMultilang(isPerLanguage());
    // An id "abc" is recorded as "abc2", or as "abc2-" and a derived part when sources are given.
    // A change in the sources thus changes the recorded id even if the component itself was not
    // edited.
    QString id = m_definitionFile.syncModification() + QLatin1Char('2');
    if (!sources.isEmpty())
        id += QLatin1Char('-') + TlvxDataGeneric::derivedUnid(sources.toUtf8());
    recorded.setSyncModification(id);
    recorded.setSyncPublication(fileName);
    // The name is registered before the check below, so a file that is already up to date still
    // counts as generated.
    generation->addGeneratedFile(fileName);
    // True here means there is nothing to write: the method reports success without calling
    // content.
    if (generation->synchronizationId(page, &recorded, QString()))
        return true;
    generation->notifyGeneratedResource(fileName, false);
    const QString path = generation->outputPath(fileName);
    if (path.isEmpty()) {
        generation->reportFailure(fileName);
        return false;
    }
    // The content is complete in memory before the queue gets it, so the queue deals with finished
    // bytes and a path.
    QBuffer buffer;
    buffer.open(QIODevice::WriteOnly);
    content(&buffer);
    // Made one at a time with the pages beside which it mostly lies; the generator comes from
    // the pass's context.
    return page->global()->pageFileQueue()->write(
        path, buffer.data(),
        [generation, fileName](const QString &) { generation->reportFailure(fileName); },
        &writeWorkFile);
}

// On failure the text goes to reason, which must not be null then; on success it is left
// untouched.
bool DefinitionFileResource::writeWorkFile(const QString &path, const QByteArray &bytes,
                                           QString *reason)
{
    if (FileSystemUtil::writeWorkFile(path, bytes))
        return true;
    *reason = QStringLiteral("cannot write %1").arg(path);
    return false;
}
