#pragma once

#include "editor/WysiwygInspectorSheet.h"

class TlvxDataPhotoAlbum;

// A sheet of display options for one or several albums. It remembers the album bound last
// (none while the last bound module is not an album's), and every notified change has that
// album's definition file written again at the next publication.
class PhotoAlbumOptionSheet : public WysiwygInspectorSheet
{
    Q_OBJECT

public:
    explicit PhotoAlbumOptionSheet(QWidget *parent = nullptr);

    bool acceptsMultipleSelection() const override { return true; }
    void initMapProperties(WysiwygDataGeneric *data, WysiwygModuleGeneric *module) final;

    TlvxDataPhotoAlbum *currentAlbum() const { return m_album; }

protected:
    // Binds the sheet's widgets to the fields of album.
    virtual void bindAlbum(TlvxDataPhotoAlbum *album) = 0;

protected slots:
    void onPropsChanged();

private:
    TlvxDataPhotoAlbum *m_album = nullptr;
};
