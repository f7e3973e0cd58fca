#include "components/photoalbum/editor/PhotoAlbumEditorClasses.h"

#include "components/photoalbum/editor/TlvxModulePhotoAlbum.h"
#include "project/ModuleRegistry.h"

void registerPhotoAlbumEditorClasses()
{
    Q_INIT_RESOURCE(photoalbum_editor);
    ModuleRegistry::add<TlvxModulePhotoAlbum>(QStringLiteral("TlvxDataPhotoAlbum"));
}
