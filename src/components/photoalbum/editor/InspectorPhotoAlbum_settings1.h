#pragma once

#include "editor/WysiwygInspectorSheet.h"

#include <memory>

class PhotoAlbumConfig;
class QComboBox;
class TlvxDataPhotoAlbum;

namespace Ui {
class inspect_photoalbum_settings1Class;
}

// The album's gallery settings, for one or several albums: the gallery type with the widgets that
// type uses, the navigation, what a click on a photo does, the thumbnails of the normal and the
// full-screen list, the transition and the compression of the published photos. Every notified
// change has the definition file of the album bound last written again at the next publication.
class InspectorPhotoAlbum_settings1 : public WysiwygInspectorSheet
{
    Q_OBJECT

public:
    explicit InspectorPhotoAlbum_settings1(QWidget *parent = nullptr);
    ~InspectorPhotoAlbum_settings1() override;

    int minimumSheetHeight() const override { return 0; }
    QString iconName() const override;
    bool acceptsMultipleSelection() const override { return true; }
    void initMapProperties(WysiwygDataGeneric *data, WysiwygModuleGeneric *module) override;

    TlvxDataPhotoAlbum *currentAlbum() const { return m_album; }

protected slots:
    void openPopupWhenClickingToggled(bool b);
    void onThumbnailFullscreenToggled(bool b);
    void onThumbSizeChanged(int n);
    void onThumbSize2Changed(int n);
    void onTypeGalleryChanged(int index);
    void onPropsChanged();
    void onCompressionChanged(int n);
    void onThumbShadowToggled(bool toggled);

private:
    void fillThumbnailSizes(const PhotoAlbumConfig &config, QComboBox *combo);
    void storeThumbnailSize(PhotoAlbumConfig &config, QComboBox *combo, int n);
    void refreshInspector();

    std::unique_ptr<Ui::inspect_photoalbum_settings1Class> ui;
    TlvxDataPhotoAlbum *m_album = nullptr;
};
