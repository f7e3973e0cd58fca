/*
 * Ties the widgets of the comment and tooltip sheet to fields of the album's design. The form is
 * built once in the constructor, and bindAlbum then pairs widgets with fields through the
 * properties manager, so no slot here copies values.
 */
#include "components/photoalbum/editor/InspectorPhotoAlbum_comments.h"

#include "components/photoalbum/TlvxDataPhotoAlbum.h"
#include "editor/WysiwygPropertiesManager.h"

#include "ui_inspect_photoalbum_comments.h"

InspectorPhotoAlbum_comments::InspectorPhotoAlbum_comments(QWidget *parent)
    : PhotoAlbumOptionSheet(parent)
    , ui(std::make_unique<Ui::inspect_photoalbum_commentsClass>())
{
    ui->setupUi(this);
}

InspectorPhotoAlbum_comments::~InspectorPhotoAlbum_comments() = default;

QString InspectorPhotoAlbum_comments::iconName() const
{
    return QStringLiteral("inspect_photoalbum_comments.png");
}

void InspectorPhotoAlbum_comments::bindAlbum(TlvxDataPhotoAlbum *album)
{
    // This must stay a reference: the manager receives the addresses of the fields, and those of a
    // local copy would dangle once the method returns.
    PhotoAlbumDesign &design = album->design();
    WysiwygPropertiesManager *manager = propertiesManager();
    manager->addGroupBox(ui->cb_enabled_comment_zone, &design.displayCommentZoneField());
    // The tooltip group is stored too: with only its children bound, its check would be
    // forgotten at the next binding.
    manager->addGroupBox(ui->cb_display_tooltip_on_selector,
                         &design.displayTooltipOnSelectorField());
    manager->addCheckBox(ui->cb_fill_comment_in_tooltip_by_default,
                         &design.tooltipDisplayCommentByDefaultField());
    manager->addCheckBox(ui->cb_display_comment_number_img,
                         &design.commentDisplayImageNumberField());
}
