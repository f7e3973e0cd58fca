#include "components/photoalbum/editor/PhotoAlbumSheetChange.h"

#include "components/photoalbum/TlvxDataPhotoAlbum.h"
#include "editor/WysiwygInspectorSheet.h"

namespace {

bool recordingAgain = false;

} // namespace

void PhotoAlbumSheetChange::renewDefinition(WysiwygInspectorSheet *sheet, TlvxDataPhotoAlbum *album)
{
    if (recordingAgain || !album)
        return;
    recordingAgain = true;
    album->updateDefinitionReference();
    sheet->notifyPropertyChanged();
    recordingAgain = false;
}
