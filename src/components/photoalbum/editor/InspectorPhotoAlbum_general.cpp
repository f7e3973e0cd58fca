/*
 * Edits an album through a list whose items carry their own photos and texts. A binding loads the
 * album into that list; removing, moving and editing change the list first, and storeImageList
 * then rebuilds the album's photos and texts from it. Adding runs the other way: the album grows
 * first and the list is loaded again. The edited languages decide which texts travel in both
 * directions, so loading and storing must use the same set.
 */
#include "components/photoalbum/editor/InspectorPhotoAlbum_general.h"

#include "components/photoalbum/TlvxDataPhotoAlbum.h"
#include "components/photoalbum/TlvxLanguageDataPhotoAlbum.h"
#include "components/photoalbum/editor/PhotoAlbumImageListItem.h"
#include "components/photoalbum/editor/PhotoAlbumSheetChange.h"
#include "components/photoalbum/editor/PhotoAlbumThumbnailPropertiesDlg.h"
#include "components/photoalbum/editor/TlvxModulePhotoAlbum.h"
#include "editor/InspectorResources.h"
#include "editor/WysiwygPropertiesManager.h"
#include "editor/WysiwygView.h"
#include "widgets/GUI_ItemViewUtils.h"
#include "widgets/GUI_WidgetUtils.h"
#include "widgets/StylizedButton.h"

#include "ui_inspect_photoalbum_general.h"

#include <QRegularExpressionValidator>

namespace {

// One chooser serves all sheets. It is created at first use, so it can be set before any sheet
// exists.
InspectorPhotoAlbum_general::ImageChooser &imageChooser()
{
    static InspectorPhotoAlbum_general::ImageChooser chooser;
    return chooser;
}

// The zoom slider's value as the list's thumbnail size: 0 gives 30, 100 gives 160.
int listThumbnailSize(int value)
{
    // Integer division drops the fraction: 50 gives 95, and 99 gives 128 + 30 = 158.
    return value * 130 / 100 + 30;
}

// "" and "#" both stand for the site's default language.
bool sameLanguage(const QString &a, const QString &b)
{
    const auto plain = [](const QString &code) {
        return code == QLatin1String("#") ? QString() : code;
    };
    return plain(a) == plain(b);
}

PhotoAlbumImageListItem *photoItem(QListWidget *list, int row)
{
    // The cast is unchecked, so the list may hold only PhotoAlbumImageListItem rows, and callers
    // keep the row below count().
    return static_cast<PhotoAlbumImageListItem *>(list->item(row));
}

} // namespace

InspectorPhotoAlbum_general::InspectorPhotoAlbum_general(QWidget *parent)
    : WysiwygInspectorSheet(parent)
    , ui(std::make_unique<Ui::inspect_photoalbum_generalClass>())
{
    InspectorResources::ensureLoaded();
    ui->setupUi(this);

    ui->cb_gallery_source->addItem(QIcon(), tr("Velloria"), QString());
    ui->cb_gallery_source->addItem(QIcon(), tr("Flickr"), TlvxDataPhotoAlbum::flickrSource);
    // The slot has two overloads, so the one taking the row number must be named explicitly.
    connect(ui->cb_gallery_source, &QComboBox::activated, this,
            qOverload<int>(&InspectorPhotoAlbum_general::onGallerySourceChanged));
    // The ids reach the gallery's markup, which keeps only these characters.
    const QRegularExpression idCharacters(QStringLiteral("[A-Za-z0-9@._-]*"));
    ui->edit_user_gallery_id->setValidator(
        new QRegularExpressionValidator(idCharacters, ui->edit_user_gallery_id));
    ui->edit_album_gallery_id->setValidator(
        new QRegularExpressionValidator(idCharacters, ui->edit_album_gallery_id));

    ui->grp_button_images_treview->setOrientation(Qt::Vertical);
    const auto makeButton = [this](const char *icon, const QString &toolTip) {
        return InspectorResources::listButton(this, icon, toolTip);
    };
    m_addButton = makeButton("add.png", tr("Add photo(s)"));
    m_removeButton = makeButton("minus.png", tr("Remove photo(s)"));
    m_upButton = makeButton("up.png", tr("Move photo(s) up"));
    m_downButton = makeButton("down.png", tr("Move photo(s) down"));
    m_propertiesButton = makeButton("edit.png", tr("Photo properties"));
    connect(m_addButton, &StylizedButton::clicked, this, &InspectorPhotoAlbum_general::addImage);
    connect(m_removeButton, &StylizedButton::clicked, this,
            &InspectorPhotoAlbum_general::removeImage);
    connect(m_upButton, &StylizedButton::clicked, this,
            &InspectorPhotoAlbum_general::upCurrentImage);
    connect(m_downButton, &StylizedButton::clicked, this,
            &InspectorPhotoAlbum_general::downCurrentImage);
    connect(m_propertiesButton, &StylizedButton::clicked, this,
            &InspectorPhotoAlbum_general::editCurrentPhotoProperties);
    // Nothing is selected yet, so the buttons that act on a selection start disabled. Adding
    // depends only on the chooser.
    for (StylizedButton *button : {m_removeButton, m_propertiesButton, m_upButton, m_downButton})
        button->setEnabled(false);
    m_addButton->setEnabled(bool(imageChooser()));
    for (StylizedButton *button :
         {m_addButton, m_removeButton, m_propertiesButton, m_upButton, m_downButton})
        ui->grp_button_images_treview->addButton(button);

    GUI_WidgetUtils::setFontSize(ui->treeview_images, 11, false);
    connect(ui->treeview_images, &PhotoAlbumImagesView::sig_keyDoubleClic, this,
            &InspectorPhotoAlbum_general::editCurrentPhotoProperties);

    for (int pixels : {320, 600, 800, 1024, 1240, 1600})
        ui->cb_images_maximum_resolution->addItem(
            QIcon(), QStringLiteral("%1x%2").arg(pixels).arg(pixels), pixels);
    // The negative value marks the choice without a pixel limit, next to entries whose data is
    // their edge length.
    ui->cb_images_maximum_resolution->addItem(QIcon(), tr("Original size"), -1);
    // The activated signal comes only from a user's choice, so filling the box or showing a stored
    // value does not commit the list.
    connect(ui->cb_images_maximum_resolution, &QComboBox::activated, this,
            &InspectorPhotoAlbum_general::onResolutionChanged);

    connect(ui->slider_thumbnail, &QSlider::valueChanged, this,
            &InspectorPhotoAlbum_general::valueSliderThumbnailChanged);
    // The shortcut works only while the list itself has the focus, so Delete pressed in an id
    // field does not remove photos.
    GUI_ItemViewUtils::installDeleteShortcuts(ui->treeview_images, this, SLOT(removeImage()),
                                              nullptr, Qt::WidgetShortcut);
    // The source, the ids and the JPEG option change the published gallery files too.
    connect(propertiesManager(), &WysiwygPropertiesManager::propertiesChanged, this,
            &InspectorPhotoAlbum_general::onPropsChanged);
}

void InspectorPhotoAlbum_general::onPropsChanged()
{
    PhotoAlbumSheetChange::renewDefinition(this, m_album);
}

// Placed here because unique_ptr needs the complete form class to delete it.
InspectorPhotoAlbum_general::~InspectorPhotoAlbum_general() = default;

void InspectorPhotoAlbum_general::setImageChooser(ImageChooser chooser)
{
    imageChooser() = std::move(chooser);
}

QString InspectorPhotoAlbum_general::iconName() const
{
    return QStringLiteral("inspect_photoalbum_general.png");
}

void InspectorPhotoAlbum_general::initMapProperties(WysiwygDataGeneric *data,
                                                    WysiwygModuleGeneric *module)
{
    // Cleared first, so a binding that finds no album leaves no pointer to the previous one, and
    // slots that check it stay idle until the new album is set.
    m_album = nullptr;
    TlvxDataPhotoAlbum *album = TlvxModulePhotoAlbum::boundAlbum(data, module);
    if (!album)
        return;
    const auto *albumModule = static_cast<const TlvxModulePhotoAlbum *>(module);
    WysiwygPropertiesManager *manager = propertiesManager();
    manager->addComboBoxString(ui->cb_gallery_source, &album->gallerySourceKeyField());
    // Setting the box from code does not emit activated, so the matching page is chosen by hand.
    onGallerySourceChanged(album->gallerySourceKey());
    manager->addLineEdit(ui->edit_user_gallery_id, &album->galleryThirdPartyUserIdField());
    manager->addLineEdit(ui->edit_album_gallery_id, &album->galleryThirdPartyAlbumIdField());

    m_langCode = albumModule->getCurrentLangCode();
    m_langList = albumModule->getLanguageList();

    // Both this pointer and the language list must be set before loadImageList, which asks
    // editedLanguages for the texts to load.
    m_album = album;
    {
        // Showing the stored zoom is no edit of the album.
        const QSignalBlocker blocker(ui->slider_thumbnail);
        ui->slider_thumbnail->setValue(album->uiThumbnailSize());
    }
    // The blocked signal did not reach valueSliderThumbnailChanged, so the list gets its icon size
    // here.
    ui->treeview_images->setThumbnailSize(listThumbnailSize(album->uiThumbnailSize()));
    loadImageList(album);

    manager->addComboBox(ui->cb_images_maximum_resolution, &album->imagesMaxResolutionField());
    manager->addCheckBox(ui->cb_optimize_with_jpeg, &album->optimImagesWithJpegField());
    // Loading need not change the selection, so the button states are brought up to date directly.
    on_treeview_images_itemSelectionChanged();
}

QStringList InspectorPhotoAlbum_general::editedLanguages() const
{
    // The album's own languages too: texts of a language the page is not edited in must follow
    // their photos when the list changes.
    QStringList codes = m_langList;
    const QStringList own = m_album ? m_album->getLanguages() : QStringList();
    // Page languages keep their order and spelling, and the album adds only those not yet listed:
    // "#" and "fr" with an album holding "" and "de" give "#", "fr", "de".
    for (const QString &code : own) {
        const bool known = std::any_of(codes.cbegin(), codes.cend(), [&](const QString &listed) {
            return sameLanguage(listed, code);
        });
        if (!known)
            codes.append(code);
    }
    return codes;
}

void InspectorPhotoAlbum_general::loadImageList(TlvxDataPhotoAlbum *album)
{
    const QStringList languages = editedLanguages();
    PhotoAlbumImageList &photos = album->imageList();
    for (const QString &code : languages) {
        const QList<PhotoAlbumImageLanguageData> texts = album->languageData(code)->items();
        // Photo i takes text i. A photo beyond the stored texts gets empty ones, which also
        // replace texts it held before, and surplus texts are ignored.
        for (int i = 0; i < photos.count(); ++i)
            photos.at(i).setLanguageData(code, i < texts.size() ? texts.at(i)
                                                                : PhotoAlbumImageLanguageData());
    }
    PhotoAlbumImagesView *list = ui->treeview_images;
    list->setImages(photos);
    // Items kept from an earlier binding hold the texts of that time (an undo may have changed
    // them since): the album's texts win.
    for (int row = 0; row < list->count() && row < photos.count(); ++row) {
        for (const QString &code : languages)
            photoItem(list, row)->image().setLanguageData(code, photos.at(row).languageData(code));
    }
}

// Puts the list into the album, then renews the definition, and notifies last, so that whoever
// reacts finds both already up to date.
void InspectorPhotoAlbum_general::commitImageList(bool reselect)
{
    if (!m_album)
        return;
    storeImageList(reselect);
    m_album->updateDefinitionReference();
    notifyPropertyChanged();
}

void InspectorPhotoAlbum_general::storeImageList(bool reselect)
{
    PhotoAlbumImagesView *list = ui->treeview_images;
    // The album is emptied and refilled from the rows, which makes the row order its photo order.
    // Every edited language is refilled in the same order: rows B, A give photos B, A and texts B,
    // A, so text i still belongs to photo i.
    m_album->imageList().clear();
    const QStringList languages = editedLanguages();
    for (const QString &code : languages) {
        TlvxLanguageDataPhotoAlbum *texts = m_album->languageData(code);
        texts->clearItems();
        for (int row = 0; row < list->count(); ++row)
            texts->addItem(photoItem(list, row)->image().languageData(code));
    }
    for (int row = 0; row < list->count(); ++row)
        m_album->imageList().append(photoItem(list, row)->image());
    if (reselect)
        reselectCurrentImage();
}

void InspectorPhotoAlbum_general::reselectCurrentImage()
{
    if (!m_album)
        return;
    // editCurrentPhotoProperties stores the list without commitImageList, so on that path the
    // definition is renewed here.
    m_album->updateDefinitionReference();
    PhotoAlbumImagesView *list = ui->treeview_images;
    if (QListWidgetItem *current = list->currentItem())
        list->setCurrentItem(list->item(list->row(current)));
}

void InspectorPhotoAlbum_general::addImage()
{
    if (!m_album || !imageChooser())
        return;
    const QStringList keys = imageChooser()(view(), QString(), QString());
    if (keys.isEmpty())
        return;
    for (const QString &key : keys) {
        // The check runs against the growing list, so it skips photos already in the album as well
        // as a key the chooser returned twice.
        if (m_album->imageList().contains(key))
            continue;
        PhotoAlbumImage photo;
        photo.setImgName(key);
        m_album->imageList().append(photo);
    }
    // A new photo may take a published name another photo held.
    m_album->updateImageReferences();
    m_album->updateDefinitionReference();
    notifyPropertyChanged();
    // The added photos have no stored texts yet. Loading gives their list items empty ones, which
    // the next storeImageList writes to the album.
    loadImageList(m_album);
}

void InspectorPhotoAlbum_general::removeImage()
{
    PhotoAlbumImagesView *list = ui->treeview_images;
    const QList<QListWidgetItem *> selected = list->selectedItems();
    if (!m_album || selected.isEmpty())
        return;
    // Deleting a QListWidgetItem also takes it out of its list, so the rows left are exactly the
    // photos to keep.
    qDeleteAll(selected);
    // Read after the deletion, since earlier row numbers would have shifted. An emptied list has
    // no current item and gives -1, which skips the selection below.
    const int row = list->currentItem() ? list->row(list->currentItem()) : -1;
    commitImageList(false);
    if (row >= 0)
        list->setCurrentRow(row);
}

void InspectorPhotoAlbum_general::upCurrentImage()
{
    // Only the rows move here; the commit that follows carries the new order to the photos and to
    // the texts of each edited language.
    ui->treeview_images->moveSelectedUp();
    commitImageList(false);
}

void InspectorPhotoAlbum_general::downCurrentImage()
{
    ui->treeview_images->moveSelectedDown();
    commitImageList(false);
}

void InspectorPhotoAlbum_general::editCurrentPhotoProperties()
{
    if (!m_album || !ui->treeview_images->currentItem())
        return;
    // The dialog is given the list, not the album. Its result reaches the album only after
    // acceptance, when storeImageList reads the items back.
    PhotoAlbumThumbnailPropertiesDlg dialog(view(), m_langCode, ui->treeview_images);
    const bool accepted = dialog.exec() == QDialog::Accepted;
    // Photos turned in the dialog, also those left with Previous or Next before a cancel.
    ui->treeview_images->refreshTurnedIcons();
    if (!accepted)
        return;
    // The dialog's edit is undone alone, not with the photo's adding or moving before it.
    storeImageList(true);
    PhotoAlbumSheetChange::recordOwnStep(this, m_album);
}

// Connected by its name through setupUi, without a connect call, so renaming the slot or the list
// widget would silently cut the link.
void InspectorPhotoAlbum_general::on_treeview_images_itemSelectionChanged()
{
    const bool selected = !ui->treeview_images->selectedItems().isEmpty();
    m_removeButton->setEnabled(selected);
    m_propertiesButton->setEnabled(selected);
    bool canUp = false;
    bool canDown = false;
    GUI_ItemViewUtils::canMoveSelectedRows(ui->treeview_images, &canUp, &canDown);
    m_upButton->setEnabled(canUp);
    m_downButton->setEnabled(canDown);
    // Asked again each time, because the chooser may have been set after this sheet was built.
    m_addButton->setEnabled(bool(imageChooser()));
}

void InspectorPhotoAlbum_general::onGallerySourceChanged(int index)
{
    onGallerySourceChanged(ui->cb_gallery_source->itemData(index).toString());
}

void InspectorPhotoAlbum_general::onGallerySourceChanged(const QString &key)
{
    ui->stackedWidget_gallery_source->setCurrentIndex(key.isEmpty() ? 0 : 1);
}

void InspectorPhotoAlbum_general::valueSliderThumbnailChanged(int value)
{
    if (!m_album)
        return;
    // Only the zoom changes, so the photos and texts are not rebuilt for each slider step.
    m_album->setUiThumbnailSize(value);
    ui->treeview_images->setThumbnailSize(listThumbnailSize(value));
    notifyPropertyChanged();
}

void InspectorPhotoAlbum_general::onResolutionChanged(int n)
{
    if (!m_album)
        return;
    // The new limit is stored before the commit, so the renewed definition and the notification
    // already see it.
    m_album->setImagesMaxResolution(ui->cb_images_maximum_resolution->itemData(n).toInt());
    commitImageList(true);
}

// Returns true only for a key it has used. Without the focus test, Delete or Select All typed in
// another field would act on the photos.
bool InspectorPhotoAlbum_general::handleKeySequence(const QKeySequence &sequence)
{
    if (!ui->treeview_images->hasFocus())
        return false;
    // A platform may bind several key combinations to one standard action, so the sequence is
    // looked up among all of them.
    if (QKeySequence::keyBindings(QKeySequence::Delete).contains(sequence)) {
        removeImage();
        return true;
    }
    if (QKeySequence::keyBindings(QKeySequence::SelectAll).contains(sequence)) {
        ui->treeview_images->selectAll();
        return true;
    }
    return false;
}
