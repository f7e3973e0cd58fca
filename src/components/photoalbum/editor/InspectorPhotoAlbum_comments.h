/*
 * Declares an option sheet that owns its generated form and binds it to an album on request.
 */
#pragma once

#include "components/photoalbum/editor/PhotoAlbumOptionSheet.h"

#include <memory>

namespace Ui {
class inspect_photoalbum_commentsClass;
}

// The gallery's comment zone and tooltips.
class InspectorPhotoAlbum_comments : public PhotoAlbumOptionSheet
{
    Q_OBJECT

public:
    explicit InspectorPhotoAlbum_comments(QWidget *parent = nullptr);
    // Defined in the source file, where the form class is complete, as unique_ptr needs for
    // deleting it.
    ~InspectorPhotoAlbum_comments() override;

    int minimumSheetHeight() const override { return 0; }
    QString iconName() const override;

protected:
    void bindAlbum(TlvxDataPhotoAlbum *album) override;

private:
    std::unique_ptr<Ui::inspect_photoalbum_commentsClass> ui;
};
