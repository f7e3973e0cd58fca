/*
 * Ties each indexing switch to a fixed XML name given as a string of its own, so renaming a member
 * leaves the mapped name as it is.
 */
#include "project/SearchSettings.h"

void SearchSettings::xmlSerialize(XmlMappingContext *ctx)
{
    xmlMap(ctx, QStringLiteral("enable_image_indexation"), m_enableImageIndexation);
    xmlMap(ctx, QStringLiteral("enable_image_filename_indexation"),
           m_enableImageFilenameIndexation);
    xmlMap(ctx, QStringLiteral("index_meta_page_title"), m_indexMetaPageTitle);
    xmlMap(ctx, QStringLiteral("index_meta_page_keywords"), m_indexMetaPageKeywords);
    xmlMap(ctx, QStringLiteral("index_meta_page_description"), m_indexMetaPageDescription);
}
