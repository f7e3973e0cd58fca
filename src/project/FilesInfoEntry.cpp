/*
 * Maps a file's key, modification id and import source to XML.
 */
#include "project/FilesInfoEntry.h"

void FilesInfoEntry::xmlSerialize(XmlMappingContext *ctx)
{
    xmlMap(ctx, QStringLiteral("key"), m_key);
    xmlMap(ctx, QStringLiteral("id_modif"), m_idModif);
    xmlMap(ctx, QStringLiteral("file_source"), m_fileSource);
}
