/*
 * Hands the two texts of a photo to the web font and search index passes, and maps them to XML.
 * The album is read from the operation's current data, so the caller must set that first; with no
 * album there, nothing is indexed.
 */
#include "components/photoalbum/PhotoAlbumImageLanguageData.h"

#include "components/photoalbum/TlvxDataPhotoAlbum.h"
#include "project/ResourceReferenceOperation.h"
#include "project/SearchIndexBuilder.h"
#include "project/WebFontGlyphIndex.h"
#include "project/WebProject.h"

void PhotoAlbumImageLanguageData::applyResourceOperation(const QString &language,
                                                         ResourceReferenceOperation *op) const
{
    const auto *album = dynamic_cast<const TlvxDataPhotoAlbum *>(op->currentData());
    if (!album)
        return;
    if (op->type() == ResourceReferenceOperation::OP_INDEXATION_FONT_GLYPH) {
        // Tooltips are shown by the browser in its own font: only the comments need glyphs.
        if (album->fontGlyphIndexationEnabled() && op->fontGlyphIndex())
            op->fontGlyphIndex()->addText(m_description, false, false,
                                          album->design().commentFontFamily(), QString());
        return;
    }
    if (op->type() != ResourceReferenceOperation::OP_INDEXATION_SEARCH_ENGINE)
        return;
    // An operation without a project falls back to the current one; with neither, no text is
    // indexed.
    const WebProject *project = op->project() ? op->project() : WebProject::currentProject();
    if (!album->design().opensPopupOnClick() || !project || !op->searchIndexBuilder()
        || !project->generalSettings().searchIndexationSettings().enableImageIndexation())
        return;
    // On page P, the photo with index 2 of album A gets the location P/A-2. The index therefore
    // has to be set before this pass, or the photos would share the location ending in 0.
    const QString location = op->currentPageName() + QLatin1Char('/') + album->unid()
                             + QLatin1Char('-') + QString::number(m_index);
    op->searchIndexBuilder()->addText(language, m_description, location, 1);
    op->searchIndexBuilder()->addText(language, m_tooltip, location, 1);
}

void PhotoAlbumImageLanguageData::xmlSerialize(XmlMappingContext *ctx)
{
    xmlMap(ctx, QStringLiteral("description"), m_description);
    xmlMap(ctx, QStringLiteral("tooltip"), m_tooltip);
}
