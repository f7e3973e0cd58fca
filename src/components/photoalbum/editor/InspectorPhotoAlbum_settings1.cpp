#include "components/photoalbum/editor/InspectorPhotoAlbum_settings1.h"

#include "components/photoalbum/TlvxDataPhotoAlbum.h"
#include "components/photoalbum/editor/PhotoAlbumSheetChange.h"
#include "components/photoalbum/editor/TlvxModulePhotoAlbum.h"
#include "editor/WysiwygInspector.h"
#include "editor/WysiwygPropertiesManager.h"

#include "ui_inspect_photoalbum_settings1.h"

#include <QSignalBlocker>

InspectorPhotoAlbum_settings1::InspectorPhotoAlbum_settings1(QWidget *parent)
    : WysiwygInspectorSheet(parent)
    , ui(std::make_unique<Ui::inspect_photoalbum_settings1Class>())
{
    ui->setupUi(this);

    ui->cb_gallery_type->addItem(QIcon(), tr("Classic"), PhotoAlbumDesign::Classic);
    ui->cb_gallery_type->addItem(QIcon(), tr("Scrolling single image"),
                                 PhotoAlbumDesign::ScrollingSingleImage);
    ui->cb_gallery_type->addItem(QIcon(), tr("Diaporama auto"), PhotoAlbumDesign::DiaporamaAuto);
    connect(ui->cb_gallery_type, &QComboBox::activated, this,
            &InspectorPhotoAlbum_settings1::onTypeGalleryChanged);

    ui->slider_transition_effect->setRange(0, 100);

    ui->cb_type_display_page_navigator->addItem(QIcon(), tr("No navigator"), 0);
    ui->cb_type_display_page_navigator->addItem(QIcon(), tr("Inner navigator"), 1);
    ui->cb_type_display_page_navigator->addItem(QIcon(), tr("Outer navigator"), 2);

    for (int percent = 0; percent <= 40; ++percent)
        ui->selector_images_spacing->addItem(QIcon(), QStringLiteral("%1%").arg(percent), percent);

    connect(ui->thumbnail_size, &QComboBox::activated, this,
            &InspectorPhotoAlbum_settings1::onThumbSizeChanged);
    connect(ui->thumbnail_size_2, &QComboBox::activated, this,
            &InspectorPhotoAlbum_settings1::onThumbSize2Changed);
    connect(ui->thumbnail_has_shadow, &QCheckBox::toggled, this,
            &InspectorPhotoAlbum_settings1::onThumbShadowToggled);
    connect(ui->cb_thumbnail_fullscreen_mode, &QCheckBox::toggled, this,
            &InspectorPhotoAlbum_settings1::onThumbnailFullscreenToggled);
    connect(ui->cb_dont_open_popup_when_clicking, &QCheckBox::toggled, this,
            &InspectorPhotoAlbum_settings1::openPopupWhenClickingToggled);

    QComboBox *compression = ui->cb_image_compression;
    compression->addItem(QIcon(), tr("Default compression (recommended)"), -1);
    compression->addItem(QIcon(), tr("Better quality"), 100);
    for (int quality = 90; quality >= 10; quality -= 10)
        compression->addItem(QIcon(), QStringLiteral("%1%").arg(quality), quality);
    compression->addItem(QIcon(), tr("Lowest quality"), 0);
    connect(compression, &QComboBox::activated, this,
            &InspectorPhotoAlbum_settings1::onCompressionChanged);

    connect(propertiesManager(), &WysiwygPropertiesManager::propertiesChanged, this,
            &InspectorPhotoAlbum_settings1::onPropsChanged);
}

InspectorPhotoAlbum_settings1::~InspectorPhotoAlbum_settings1() = default;

QString InspectorPhotoAlbum_settings1::iconName() const
{
    return QStringLiteral("inspect_photoalbum_settings1.png");
}

void InspectorPhotoAlbum_settings1::initMapProperties(WysiwygDataGeneric *data,
                                                      WysiwygModuleGeneric *module)
{
    m_album = TlvxModulePhotoAlbum::boundAlbum(data, module);
    if (!m_album)
        return;
    TlvxDataPhotoAlbum *album = m_album;
    WysiwygPropertiesManager *manager = propertiesManager();
    PhotoAlbumDesign &design = album->design();

    manager->addComboBox(ui->cb_gallery_type, &design.galleryTypeField());
    onTypeGalleryChanged(design.galleryType());
    manager->addComboBox(ui->cb_type_display_page_navigator,
                         &design.typeDisplayPageNavigatorField());
    manager->addCheckBox(ui->cb_dont_open_popup_when_clicking,
                         &design.openPopupWhenClickingField());
    openPopupWhenClickingToggled(design.openPopupWhenClicking());
    manager->addCheckBox(ui->cb_always_display_nav_elements,
                         &design.alwaysDisplayNavElementsField());
    manager->addCheckBox(ui->cb_display_nav_arrows, &design.displayNavArrowsField());
    manager->addCheckBox(ui->cb_thumbnail_fullscreen_mode,
                         &album->hasFullscreenThumbnailModeField());
    ui->thumbnail_size_2->setEnabled(album->hasFullscreenThumbnailMode());
    {
        const QSignalBlocker blocker(ui->thumbnail_has_shadow);
        ui->thumbnail_has_shadow->setChecked(album->config().hasThumbnailShadow());
    }
    fillThumbnailSizes(album->config(), ui->thumbnail_size);
    manager->addComboBox(ui->selector_images_spacing, &album->config().spacingPercentField());
    fillThumbnailSizes(album->fullPageConfig(), ui->thumbnail_size_2);
    manager->addCustomValueWidget(ui->slider_transition_effect, &design.transitionEffectField());
    manager->addComboBox(ui->cb_image_compression, &album->customImageCompressionField());
    manager->addCheckBox(ui->cb_crop_slideshow_image, &design.fitImageToSlideshowField());
}

void InspectorPhotoAlbum_settings1::onTypeGalleryChanged(int index)
{
    if (!m_album)
        return;
    const int type = ui->cb_gallery_type->itemData(index).toInt();
    ui->widget_thumbnail_geometry->setVisible(type == PhotoAlbumDesign::Classic);
    ui->widget_thumbnail_fullscreen_mode->setVisible(type != PhotoAlbumDesign::DiaporamaAuto);
    ui->cb_display_nav_arrows->setEnabled(type != PhotoAlbumDesign::DiaporamaAuto);
    ui->cb_display_nav_arrows->setVisible(false);
    ui->widget_crop_slideshow_image->setVisible(type != PhotoAlbumDesign::Classic);
    ui->widget_open_image_when_clicking->setVisible(type != PhotoAlbumDesign::Classic);
    ui->widget_open_image_when_clicking->setEnabled(type == PhotoAlbumDesign::ScrollingSingleImage);
    // A new type starts its single image without a margin; the type itself is written by the
    // combo's binding after this slot.
    if (type != m_album->design().galleryType())
        m_album->design().setInnerSlideshowImageMargin(0);
}

void InspectorPhotoAlbum_settings1::openPopupWhenClickingToggled(bool b)
{
    if (!m_album)
        return;
    ui->widget_thumbnail_fullscreen_mode->setEnabled(
        m_album->design().galleryType() == PhotoAlbumDesign::Classic || b);
}

void InspectorPhotoAlbum_settings1::onThumbnailFullscreenToggled(bool b)
{
    ui->thumbnail_size_2->setEnabled(b);
}

void InspectorPhotoAlbum_settings1::fillThumbnailSizes(const PhotoAlbumConfig &config,
                                                       QComboBox *combo)
{
    combo->clear();
    for (int size = 30; size <= 170; size += 10) {
        combo->addItem(QStringLiteral("%1").arg(size), size);
        if (size == config.thumbnailSize())
            combo->setCurrentIndex(combo->count() - 1);
    }
    if (m_album)
        m_album->updateDefinitionReference();
}

void InspectorPhotoAlbum_settings1::storeThumbnailSize(PhotoAlbumConfig &config, QComboBox *combo,
                                                       int n)
{
    const int size = combo->itemData(n).toInt();
    if (!m_album)
        return;
    config.setThumbnailSize(size);
    m_album->updateDefinitionReference();
    notifyPropertyChanged();
}

void InspectorPhotoAlbum_settings1::onThumbSizeChanged(int n)
{
    if (m_album)
        storeThumbnailSize(m_album->config(), ui->thumbnail_size, n);
}

void InspectorPhotoAlbum_settings1::onThumbSize2Changed(int n)
{
    if (m_album)
        storeThumbnailSize(m_album->fullPageConfig(), ui->thumbnail_size_2, n);
}

void InspectorPhotoAlbum_settings1::onThumbShadowToggled(bool toggled)
{
    if (!m_album)
        return;
    m_album->config().setThumbnailShadow(toggled);
    notifyPropertyChanged();
    refreshInspector();
}

void InspectorPhotoAlbum_settings1::onCompressionChanged(int n)
{
    if (!m_album)
        return;
    m_album->setCustomImageCompression(ui->cb_image_compression->itemData(n).toInt());
    m_album->updateDefinitionReference();
    notifyPropertyChanged();
    refreshInspector();
}

void InspectorPhotoAlbum_settings1::refreshInspector()
{
    if (WysiwygInspector *owner = inspector())
        owner->refreshSheets();
}

void InspectorPhotoAlbum_settings1::onPropsChanged()
{
    PhotoAlbumSheetChange::renewDefinition(this, m_album);
}
