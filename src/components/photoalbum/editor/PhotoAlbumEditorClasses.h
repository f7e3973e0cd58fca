#pragma once

// Registers the photo album's editor module and inspector sheets and loads its pictures; the
// program calls it at start-up beside the other areas' registrations.
void registerPhotoAlbumEditorClasses();
