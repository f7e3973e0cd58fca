/*
 * Turns a node of the virtual tree into its stored record and maps that record to XML. The
 * constructors taking a node or a key end in fillFrom, which leaves the record empty for a null
 * node.
 */
#include "project/VirtualFileRecord.h"

#include "core/xml/XmlMappingContext.h"
#include "project/VirtualDirectory.h"

VirtualFileRecord::VirtualFileRecord(const QString &name, const QString &virtualName,
                                     const QString &virtualPath, ushort crc)
    : m_name(name)
    , m_virtualName(virtualName)
    , m_virtualPath(virtualPath)
    , m_crc(crc)
{}

VirtualFileRecord::VirtualFileRecord(const VirtualDirectory *node)
{
    fillFrom(node);
}

VirtualFileRecord::VirtualFileRecord(const VirtualDirectory *tree, const QString &key)
{
    if (tree)
        fillFrom(tree->findNode(key));
}

// A file under News, itself under Site, gets the path "Site/News/"; the folder News gets the same
// path and no name. The walk stops below the root, whose name never enters a path.
void VirtualFileRecord::fillFrom(const VirtualDirectory *node)
{
    if (!node)
        return;
    if (node->isFolder()) {
        m_virtualPath = node->name() + QLatin1Char('/');
    } else {
        m_name = node->key();
        m_virtualName = node->name();
        m_crc = node->crc();
    }
    for (const VirtualDirectory *folder = node->parent(); folder && folder->parent();
         folder = folder->parent())
        m_virtualPath.prepend(folder->name() + QLatin1Char('/'));
}

void VirtualFileRecord::xmlSerialize(XmlMappingContext *ctx)
{
    // Reading asks for each key; writing leaves out empty values and a zero checksum.
    const bool reading = ctx->isReading();
    if (reading || !m_name.isEmpty())
        xmlMap(ctx, QStringLiteral("name"), m_name);
    if (reading || !m_virtualName.isEmpty())
        xmlMap(ctx, QStringLiteral("v_name"), m_virtualName);
    if (reading || !m_virtualPath.isEmpty())
        xmlMap(ctx, QStringLiteral("v_path"), m_virtualPath);
    if (reading || m_crc != 0)
        xmlMap(ctx, QStringLiteral("crc"), m_crc);
}
