/*
 * Offers the slideshow settings and ties them to the album: both switches go to its design, the
 * delay to the album itself. The constructor fills the delay list, so its choices exist before
 * bindAlbum runs.
 */
#include "components/photoalbum/editor/InspectorPhotoAlbum_diaporama.h"

#include "components/photoalbum/TlvxDataPhotoAlbum.h"
#include "editor/WysiwygPropertiesManager.h"

#include "ui_inspect_photoalbum_diaporama.h"

InspectorPhotoAlbum_diaporama::InspectorPhotoAlbum_diaporama(QWidget *parent)
    : PhotoAlbumOptionSheet(parent)
    , ui(std::make_unique<Ui::inspect_photoalbum_diaporamaClass>())
{
    ui->setupUi(this);
    // The plain number is kept as item data beside the translated label: the third entry reads "3
    // s" and holds 3.
    for (int seconds = 1; seconds <= 15; ++seconds)
        ui->cb_default_diaporama_time->addItem(QIcon(), tr("%1 s").arg(seconds), seconds);
}

InspectorPhotoAlbum_diaporama::~InspectorPhotoAlbum_diaporama() = default;

QString InspectorPhotoAlbum_diaporama::iconName() const
{
    return QStringLiteral("inspect_photoalbum_diaporama.png");
}

void InspectorPhotoAlbum_diaporama::bindAlbum(TlvxDataPhotoAlbum *album)
{
    PhotoAlbumDesign &design = album->design();
    WysiwygPropertiesManager *manager = propertiesManager();
    manager->addCheckBox(ui->cb_show_diaporama_button, &design.enabledDiaporamaField());
    manager->addCheckBox(ui->cb_random_diaporama, &design.randomDiaporamaStartupField());
    manager->addComboBox(ui->cb_default_diaporama_time, &album->defaultDiaporamaTimeField());
}
