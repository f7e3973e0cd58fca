#pragma once

#include "components/photoalbum/editor/PhotoAlbumOptionSheet.h"

#include <memory>

namespace Ui {
class inspect_photoalbum_diaporamaClass;
}

// The gallery's slideshow: its button, the delay between photos and a random start.
class InspectorPhotoAlbum_diaporama : public PhotoAlbumOptionSheet
{
    Q_OBJECT

public:
    explicit InspectorPhotoAlbum_diaporama(QWidget *parent = nullptr);
    ~InspectorPhotoAlbum_diaporama() override;

    int minimumSheetHeight() const override { return 0; }
    QString iconName() const override;

protected:
    void bindAlbum(TlvxDataPhotoAlbum *album) override;

private:
    std::unique_ptr<Ui::inspect_photoalbum_diaporamaClass> ui;
};
