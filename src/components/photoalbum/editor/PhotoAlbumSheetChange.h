#pragma once

class TlvxDataPhotoAlbum;
class WysiwygInspectorSheet;

namespace PhotoAlbumSheetChange {

// After a change that a sheet's properties manager recorded: renews the album's definition file
// reference, so that the next publication writes it again, and records the change once more
// (it joins the same undo step). One guard for every album sheet keeps that second record from
// starting a third. Nothing happens without an album.
void renewDefinition(WysiwygInspectorSheet *sheet, TlvxDataPhotoAlbum *album);
// Renews the definition file reference and records the album's change as an undo step of its
// own, which neither joins the step before nor takes in the next: what a dialog's OK changed is
// undone alone.
void recordOwnStep(WysiwygInspectorSheet *sheet, TlvxDataPhotoAlbum *album);

} // namespace PhotoAlbumSheetChange
