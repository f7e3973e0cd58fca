#include "project/ResourceReference.h"

#include "core/xml/XmlMappingContext.h"

#include "core/util/Util.h"
#include "project/FlatFolder.h"
#include "project/HTMLElementTemplateContext.h"
#include "project/WebProject.h"

#include <QDir>

namespace {

bool keptAsIs(char16_t c, bool keepSeparators)
{
    if ((c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '.'
        || c == '_')
        return true;
    return keepSeparators && (c == '-' || c == '/');
}

} // namespace

void ResourceReference::updateSyncModification()
{
    if (!m_modified)
        return;
    m_syncMod = newModificationId(quintptr(this));
    m_syncPub.clear();
    m_modified = false;
}

QString ResourceReference::publishedName(PageHTMLGenerationContext *) const
{
    if (key().isEmpty())
        return QString();
    return encodeUrlName(publishedImage(), false);
}

QString ResourceReference::encodeUrlName(const QString &name, bool keepSeparators)
{
    // Works on the UTF-8 bytes: an ASCII character is escaped with its code in hexadecimal
    // without leading zeros, every byte of a character outside ASCII with two digits.
    QString result;
    const QByteArray bytes = name.toUtf8();
    for (const char byte : bytes) {
        const auto u = static_cast<unsigned char>(byte);
        if (keptAsIs(u, keepSeparators))
            result += QLatin1Char(byte);
        else
            result += QLatin1Char('%') + QString::number(u, 16);
    }
    return result;
}

QString ResourceReference::versionedUrl() const
{
    if (key().isEmpty())
        return QString();
    return encodeUrlName(publishedImage(), true) + QStringLiteral("?v=") + m_syncMod;
}

// A published name is relative to the generated site; one that is absolute or climbs out of it
// (a page file or a pasted component from elsewhere) is dropped so the item is named again.
bool ResourceReference::isSafePublishedName(const QString &name)
{
    if (name.isEmpty())
        return true;
    if (name.startsWith(QLatin1Char('/')) || name.startsWith(QLatin1Char('\\'))
        || QDir::isAbsolutePath(name) || (name.size() >= 2 && name.at(1) == QLatin1Char(':')))
        return false;
    // Read for every reference of every page: the ".." segments are looked for in place.
    const auto isSeparator = [](QChar c) {
        return c == QLatin1Char('/') || c == QLatin1Char('\\');
    };
    qsizetype start = 0;
    for (qsizetype i = 0; i <= name.size(); ++i) {
        if (i < name.size() && !isSeparator(name.at(i)))
            continue;
        if (i - start == 2 && name.at(start) == QLatin1Char('.')
            && name.at(start + 1) == QLatin1Char('.'))
            return false;
        start = i + 1;
    }
    return true;
}

QString ResourceReference::newModificationId(quintptr number)
{
    return QString::number(number, 36) + Util::uniqueId();
}

void ResourceReference::xmlSerialize(XmlMappingContext *ctx)
{
    if (ctx->isReading() || m_type != Undefined)
        xmlMap(ctx, QStringLiteral("type"), m_type);
    xmlMap(ctx, QStringLiteral("sync_mod"), m_syncMod);
    xmlMap(ctx, QStringLiteral("sync_pub"), m_syncPub);
    if (ctx->isReading() && !isSafePublishedName(m_syncPub))
        m_syncPub.clear();
}

QString ResourceReference::projectFilePath(const WebProject *project) const
{
    return isImage() ? imageFilePath(project, key()) : QString();
}

QString ResourceReference::imageFilePath(const WebProject *project, const QString &key)
{
    if (!project || key.isEmpty())
        return QString();
    // Keys come from page files and pasted components: only a file of the folder is named.
    const QString folder = project->projectContext().imagesPath();
    const QString name = FlatFolder::resolveKey(folder, key);
    return name.isEmpty() ? QString() : folder + name;
}

QString ResourceReference::projectFilePathFor(const HTMLElementTemplateContext *ctx) const
{
    return ctx ? projectFilePath(ctx->project()) : QString();
}

QString ResourceReference::elementUrl(const HTMLElementTemplateContext *ctx) const
{
    if (key().isEmpty())
        return QString();
    if (!ctx)
        return key();
    if (ctx->isEditorRendering())
        return projectFilePathFor(ctx);
    return versionedUrl();
}
