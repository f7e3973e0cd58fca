#include "components/photoalbum/editor/PhotoAlbumEditorClasses.h"

#include "components/photoalbum/editor/InspectorPhotoAlbum_comments.h"
#include "components/photoalbum/editor/InspectorPhotoAlbum_diaporama.h"
#include "components/photoalbum/editor/InspectorPhotoAlbum_general.h"
#include "components/photoalbum/editor/InspectorPhotoAlbum_settings1.h"
#include "components/photoalbum/editor/TlvxModulePhotoAlbum.h"
#include "editor/InspectorSheetRegistry.h"
#include "project/ModuleRegistry.h"

void registerPhotoAlbumEditorClasses()
{
    Q_INIT_RESOURCE(photoalbum_editor);
    ModuleRegistry::add<TlvxModulePhotoAlbum>(QStringLiteral("TlvxDataPhotoAlbum"));
    InspectorSheetRegistry::add<InspectorPhotoAlbum_general>(
        QStringLiteral("InspectorPhotoAlbum_general"));
    InspectorSheetRegistry::add<InspectorPhotoAlbum_settings1>(
        QStringLiteral("InspectorPhotoAlbum_settings1"));
    InspectorSheetRegistry::add<InspectorPhotoAlbum_diaporama>(
        QStringLiteral("InspectorPhotoAlbum_diaporama"));
    InspectorSheetRegistry::add<InspectorPhotoAlbum_comments>(
        QStringLiteral("InspectorPhotoAlbum_comments"));
}
