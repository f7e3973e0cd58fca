#include "components/photoalbum/editor/PhotoAlbumSheetChange.h"

#include "components/photoalbum/TlvxDataPhotoAlbum.h"
#include "editor/WysiwygInspectorSheet.h"
#include "editor/WysiwygPropertiesManager.h"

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

void PhotoAlbumSheetChange::recordOwnStep(WysiwygInspectorSheet *sheet, TlvxDataPhotoAlbum *album)
{
    if (!album)
        return;
    album->updateDefinitionReference();
    // The reference is renewed already: the sheets need not record the change a second time.
    const bool recording = recordingAgain;
    recordingAgain = true;
    sheet->propertiesManager()->notifyPropertyChanged(false);
    recordingAgain = recording;
}
