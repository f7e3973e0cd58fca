#include "components/photoalbum/editor/PhotoAlbumOptionSheet.h"

#include "components/photoalbum/editor/PhotoAlbumSheetChange.h"
#include "components/photoalbum/editor/TlvxModulePhotoAlbum.h"
#include "editor/WysiwygPropertiesManager.h"

PhotoAlbumOptionSheet::PhotoAlbumOptionSheet(QWidget *parent)
    : WysiwygInspectorSheet(parent)
{
    connect(propertiesManager(), &WysiwygPropertiesManager::propertiesChanged, this,
            &PhotoAlbumOptionSheet::onPropsChanged);
}

void PhotoAlbumOptionSheet::initMapProperties(WysiwygDataGeneric *data,
                                              WysiwygModuleGeneric *module)
{
    m_album = TlvxModulePhotoAlbum::boundAlbumInEditedLanguage(data, module);
    if (m_album)
        bindAlbum(m_album);
}

void PhotoAlbumOptionSheet::onPropsChanged()
{
    PhotoAlbumSheetChange::renewDefinition(this, m_album);
}
