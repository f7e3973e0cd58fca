/*
 * Names an album's published copies, answers resource passes, converts older settings and writes
 * the gallery into a page. A published name depends on the whole list of photos and the definition
 * file carries these names, so renaming or removing photos here ends in
 * updateDefinitionReference(). When a page is written, the library sizes are looked up once, then
 * serve the definition and the copies, and the gallery's HTML comes last. That HTML carries the
 * definition's modification id for an album of its own photos, or the ids of an outside service.
 */
#include "components/photoalbum/TlvxDataPhotoAlbum.h"

#include "components/photoalbum/TlvxLanguageDataPhotoAlbum.h"
#include "core/xml/XmlMappingContext.h"
#include "project/ApplicationSettings.h"
#include "project/HTMLElementTemplateContext.h"
#include "project/MemberwiseCopy.h"
#include "project/PageHTMLGenerationContext.h"
#include "project/ResourceReference.h"
#include "project/ResourceReferenceOperation.h"
#include "project/WebFontGlyphIndex.h"

#include <QFileInfo>
#include <QHash>
#include <QIODevice>
#include <QRegularExpression>
#include <QSet>

namespace {

const QString albumLanguageClass = QStringLiteral("TlvxLanguageDataPhotoAlbum");

// The full-page list's side in older files was a percentage of this height.
constexpr int olderFullPageReference = 768;

// A value of the gallery's class parameters that comes from free text: only the characters of
// the outside service's ids, so that it can end neither the parameter nor the attribute.
QString parameterToken(const QString &text)
{
    static const QRegularExpression others(QStringLiteral("[^A-Za-z0-9@._-]"));
    // Other characters are dropped rather than escaped: "a) b" becomes "ab".
    QString result = text;
    return result.remove(others);
}

// The value goes in as it stands, without quotes or escaping, so it must already be valid JSON:
// the key rows with the value 4 gives "rows":4.
QString member(const char *key, const QString &value)
{
    return QLatin1Char('"') + QLatin1String(key) + QStringLiteral("\":") + value;
}

QString member(const char *key, int value)
{
    return member(key, QString::number(value));
}

// Flags are written as 1 or 0. A plain string literal passed as value would also land here,
// because a pointer converts to bool in preference to QString; words such as true therefore have
// to be passed as a QString.
QString member(const char *key, bool value)
{
    return member(key, value ? 1 : 0);
}

QString object(const char *key, const QStringList &members)
{
    return member(key, QStringLiteral("{\n") + members.join(QStringLiteral(",\n"))
                           + QStringLiteral("}\n"));
}

} // namespace

TlvxDataPhotoAlbum::TlvxDataPhotoAlbum()
{
    m_configFullpage.setThumbnailSize(110);
}

void TlvxDataPhotoAlbum::copyFrom(const XmlMapping &other)
{
    if (!copyMemberwise(*this, other))
        XmlMapping::copyFrom(other);
}

void TlvxDataPhotoAlbum::copy(const WysiwygDataGeneric &other)
{
    if (!copyMemberwise(*this, other))
        TlvxDataGeneric::copy(other);
}

void TlvxDataPhotoAlbum::renewIdentity()
{
    // The base class goes first: albumFolder() contains unid(), so the definition may take its
    // folder only after the identity has been renewed.
    TlvxDataGeneric::renewIdentity();
    updateDefinitionReference();
}

void TlvxDataPhotoAlbum::updateDefinitionReference()
{
    // The folder is set here too, not only by the next resource pass: the published name must
    // not change behind an edit's back, where undo would not bring it back.
    m_xmlDefinition.setFolder(albumFolder());
    m_xmlDefinition.updateReference();
}

void TlvxDataPhotoAlbum::xmlSerializeData(XmlMappingContext *ctx)
{
    xmlMap(ctx, QStringLiteral("gallery_source_key"), m_gallerySourceKey);
    xmlMap(ctx, QStringLiteral("gallery_third_party_user_id"), m_galleryThirdPartyUserId);
    xmlMap(ctx, QStringLiteral("gallery_third_party_album_id"), m_galleryThirdPartyAlbumId);
    xmlMap(ctx, QStringLiteral("has_fullscreen_thumbnail_mode"), m_hasFullscreenThumbnailMode);
    xmlMap(ctx, QStringLiteral("config"), m_config);
    xmlMap(ctx, QStringLiteral("config_fullpage"), m_configFullpage);
    xmlMap(ctx, QStringLiteral("img_collection"), m_imgCollection);
    xmlMap(ctx, QStringLiteral("images_max_resolution"), m_imagesMaxResolution);
    xmlMap(ctx, QStringLiteral("custom_image_compression"), m_customImageCompression);
    xmlMap(ctx, QStringLiteral("default_diaporama_time"), m_defaultDiaporamaTime);
    xmlMap(ctx, QStringLiteral("UI_ThumbnailSize"), m_uiThumbnailSize);
    xmlMap(ctx, QStringLiteral("design"), m_design);
    // Only reading converts older values, and only after the design and both layouts are mapped,
    // since the conversion changes them.
    if (ctx->isReading())
        readOlderSettings(ctx);
    xmlMap(ctx, QStringLiteral("xml_definition"), m_xmlDefinition);
    xmlMap(ctx, QStringLiteral("optim_images_with_jpeg"), m_optimImagesWithJpeg);
}

void TlvxDataPhotoAlbum::readOlderSettings(XmlMappingContext *ctx)
{
    // Older files kept the random slideshow on the album, and thumbnail sides in percent.
    QString random;
    xmlMap(ctx, QStringLiteral("random_diaporama_startup"), random);
    // Text left empty means that the file has no such key, and the value already read into the
    // design stays. When the key is there, it wins over the design's.
    if (!random.isEmpty()) {
        bool on = m_design.randomDiaporamaStartup();
        xmlMap(ctx, QStringLiteral("random_diaporama_startup"), on);
        m_design.setRandomDiaporamaStartup(on);
    }
    // The reference is the shorter inner side, 300 for an inner rectangle of 400 x 300, so the
    // album's geometry must be known by now.
    const QRect inner = innerRect();
    m_config.convertPercentSize(qMin(inner.width(), inner.height()));
    m_configFullpage.convertPercentSize(olderFullPageReference);
}

void TlvxDataPhotoAlbum::applyResourceOperation(ResourceReferenceOperation *op)
{
    TlvxDataGeneric::applyResourceOperation(op);
    const ResourceReference *target = op->targetReference();
    // The removal comes before the list receives the operation below, so the photos taken out no
    // longer take part in it.
    if (op->type() == ResourceReferenceOperation::REMOVE_RESOURCE_REFERENCE && target
        && target->isImage() && !target->key().isEmpty())
        removePhotos(target->key(), op);
    // One naming of the whole list: a photo's published name depends on the others'.
    if (op->type() == ResourceReferenceOperation::GENERATE_ID_IMAGE_IN_REFERENTIAL)
        updateImageReferences(op->project());
    const QString folder = albumFolder();
    // The photos' texts find their album through the current data and do nothing without it, so it
    // is set for exactly as long as the list is being processed.
    op->setCurrentData(this);
    m_imgCollection.applyResourceOperation(op, this);
    op->setCurrentData(nullptr);
    // The folder contains the page name and the id, so it can have changed since the last pass.
    if (m_xmlDefinition.folder() != folder)
        m_xmlDefinition.setFolder(folder);
    m_xmlDefinition.applyResourceOperation(op);
    if (op->type() == ResourceReferenceOperation::OP_INDEXATION_FONT_GLYPH
        && fontGlyphIndexationEnabled() && op->fontGlyphIndex()) {
        // The characters of the gallery's photo counter.
        op->fontGlyphIndex()->addText(QStringLiteral("0123456789/ "), true, false,
                                      m_design.commentFontFamily(), QString());
    }
}

TlvxLanguageDataPhotoAlbum *TlvxDataPhotoAlbum::languageData(const QString &code)
{
    // The result can still be null: an item of another class fails the cast.
    return dynamic_cast<TlvxLanguageDataPhotoAlbum *>(
        getLanguageData(code, true, albumLanguageClass));
}

const TlvxLanguageDataPhotoAlbum *TlvxDataPhotoAlbum::findLanguageData(const QString &code) const
{
    for (const ComponentLanguageData *item : languageDataList().items()) {
        // The first item matching the language decides; if it is of another class, the result is
        // null and the search does not go on.
        if (item->matchesLanguage(code))
            return dynamic_cast<const TlvxLanguageDataPhotoAlbum *>(item);
    }
    return nullptr;
}

QString TlvxDataPhotoAlbum::albumFolder() const
{
    QString folder = QStringLiteral("vq_") + getOwnerPageName() + QStringLiteral("/pa_") + unid()
                     + QLatin1Char('/');
    // The endings are replaced wherever they occur in the path: page index.wpml and id 7 give
    // vq_index_p/pa_7/.
    folder.replace(QLatin1String(".wpml"), QLatin1String("_p"));
    folder.replace(QLatin1String(".wtml"), QLatin1String("_t"));
    return folder;
}

PhotoAlbumOutputState TlvxDataPhotoAlbum::thumbnailGrid(const QRect &rect) const
{
    PhotoAlbumOutputState grid;
    const int side = m_config.thumbnailSize();
    // The spacing is a percentage of the side and is split between the two sides of a thumbnail,
    // hence 200: a side of 100 with 10 percent gives 5 on each side and a cell of 110. The product
    // is taken in 64 bits so that large values do not overflow.
    const int half = int(qint64(m_config.spacingPercent()) * side / 200);
    const int cell = side + 2 * half;
    // A thumbnail without size has no grid.
    if (cell <= 0)
        return grid;
    // Negative sides count as zero. A rectangle narrower or lower than one cell gives no columns
    // or no rows, and so zero images per page.
    const int width = qMax(0, rect.width());
    const int height = qMax(0, rect.height());
    // With a cell of 110, a rectangle of 350 x 240 holds 3 columns and 2 rows, 6 images per page.
    // The 20 pixels left over in each direction are halved, so both margins are 10.
    grid.cols = width / cell;
    grid.rows = height / cell;
    grid.margin_left = (width - grid.cols * cell) / 2;
    grid.margin_top = (height - grid.rows * cell) / 2;
    grid.image_size = side;
    grid.image_spacing = half;
    grid.nb_images_per_page = grid.cols * grid.rows;
    return grid;
}

QString TlvxDataPhotoAlbum::publishedImageName(const QString &name) const
{
    if (!m_optimImagesWithJpeg)
        return name;
    const QString fileName = QFileInfo(name).fileName();
    // The suffix starts at the first dot, not the last: photo.2019.jpg has the suffix 2019.jpg and
    // becomes photo.jpg. photo.JPG is kept unchanged, capitals included, and a name without a dot
    // gets .jpg added.
    const int dot = fileName.indexOf(QLatin1Char('.'));
    if (dot >= 0 && fileName.mid(dot + 1).toLower() == QLatin1String("jpg"))
        return name;
    // A folder part in front of the file name is kept: in a/b.png the file name takes 5 of the 7
    // characters, so the first 2 stay.
    const qsizetype start = name.size() - fileName.size();
    const QString base = dot >= 0 ? fileName.left(dot) : fileName;
    return name.left(start) + base + QStringLiteral(".jpg");
}

QHash<QString, QString> TlvxDataPhotoAlbum::publishedImageNames() const
{
    // With the JPEG option photo.jpg, photo.png and photo.2019.png would all publish as photo.jpg,
    // one photo's copies standing for the others'. A photo whose name the option keeps keeps it;
    // the others take the option's name in the order of their names, so that neither the order
    // of the list nor a photo of another name changes a published name; one that finds it taken
    // carries its suffix in its name: photo.png beside photo.jpg publishes as photo_png.jpg.
    const QStringList names = m_imgCollection.imageNames();
    QHash<QString, QString> published;
    published.reserve(names.size());
    if (!m_optimImagesWithJpeg) {
        for (const QString &name : names)
            published.insert(name, name);
        return published;
    }
    QSet<QString> taken;
    QStringList renamed;
    // The kept names must all be in the taken set before the second round hands out new ones;
    // otherwise photo.png, listed first, could take the name of photo.jpg.
    for (const QString &name : names) {
        if (publishedImageName(name) == name) {
            published.insert(name, name);
            taken.insert(name);
        } else {
            renamed.append(name);
        }
    }
    // Sorting settles who gets the plain name: without a photo.jpg in the list, photo.2019.png
    // sorts before photo.png and becomes photo.jpg, and photo.png becomes photo_png.jpg.
    renamed.sort();
    for (const QString &name : std::as_const(renamed)) {
        // A key listed twice already has its published name; a second round for it would find that
        // name taken and replace it.
        if (published.contains(name))
            continue;
        QString candidate = publishedImageName(name);
        if (taken.contains(candidate)) {
            const QString fileName = QFileInfo(name).fileName();
            const int dot = int(fileName.indexOf(QLatin1Char('.')));
            // Without a dot the position is -1, and left() then returns the whole file name, so
            // the stem is complete in that case too.
            QString stem = name.left(name.size() - fileName.size()) + fileName.left(dot);
            if (dot >= 0)
                stem += QLatin1Char('_') + fileName.mid(dot + 1).replace(QLatin1Char('.'), '_');
            candidate = stem + QStringLiteral(".jpg");
            // If photo_png.jpg is taken as well, photo_png_2.jpg is tried next, then
            // photo_png_3.jpg. The number is filled in before the stem is joined on, so a percent
            // sign in a file name is not mistaken for a place marker.
            for (int n = 2; taken.contains(candidate); ++n)
                candidate = stem + QStringLiteral("_%1.jpg").arg(n);
        }
        taken.insert(candidate);
        published.insert(name, candidate);
    }
    return published;
}

void TlvxDataPhotoAlbum::updateImageReferences(const WebProject *project)
{
    const QString folder = albumFolder();
    const QHash<QString, QString> names = publishedImageNames();
    bool renamed = false;
    for (int i = 0; i < m_imgCollection.count(); ++i) {
        PhotoAlbumImage &photo = m_imgCollection.at(i);
        // The old name must be read before updateReferences() renews the copies, or the comparison
        // below would never see a change. It is empty for a photo that has no copies yet.
        const QString before = photo.publishedBaseName(folder);
        photo.updateReferences(folder, this, names.value(photo.imgName()), project);
        renamed = renamed || (!before.isEmpty() && photo.publishedBaseName(folder) != before);
    }
    // The definition file names the copies: it follows a new name. A photo without copies was
    // listed under the name it gets now.
    if (renamed)
        updateDefinitionReference();
}

void TlvxDataPhotoAlbum::removePhotos(const QString &key, ResourceReferenceOperation *op)
{
    bool removed = false;
    // Running backwards keeps the indices still to come valid: when photos 1 and 2 both have the
    // key, 2 goes first and 1 is still in its place. The texts are removed with the same index in
    // the same step, so photos and texts stay paired.
    for (int i = m_imgCollection.count() - 1; i >= 0; --i) {
        if (m_imgCollection.at(i).imgName() != key)
            continue;
        m_imgCollection.removeAt(i);
        // The texts of the photos that follow move up with them.
        for (ComponentLanguageData *item : languageDataList().items()) {
            if (auto *texts = dynamic_cast<TlvxLanguageDataPhotoAlbum *>(item))
                texts->removeItem(i);
        }
        removed = true;
    }
    // Without a match the operation is not marked as modified and the definition keeps its
    // reference.
    if (!removed)
        return;
    // The definition file lists the photos: it is written again without them.
    updateDefinitionReference();
    op->setModified();
}

int TlvxDataPhotoAlbum::imageQuality() const
{
    // Zero is a quality of the album's own; only a negative value, such as the initial -1, selects
    // the program's default.
    if (m_customImageCompression >= 0)
        return m_customImageCompression;
    return ApplicationSettings::instance()->imageSettings()->defaultQuality();
}

QString TlvxDataPhotoAlbum::galleryConfigJson() const
{
    const QString global
        = object("global_config",
                 {member("gallery_type", m_design.galleryType()),
                  member("diaporama_time", m_defaultDiaporamaTime),
                  member("transition_effect", m_design.transitionEffect()),
                  member("max_image_resolution", m_imagesMaxResolution),
                  member("random_diaporama", m_design.randomDiaporamaStartup()),
                  member("show_diaporama_button", m_design.enabledDiaporama()),
                  member("show_comment", m_design.displayCommentZone()),
                  member("has_fullscreen_thumbnail_mode", m_hasFullscreenThumbnailMode),
                  member("inner_slideshow_image_margin", m_design.innerSlideshowImageMargin()),
                  member("open_popup_when_clicking", m_design.openPopupWhenClicking()),
                  member("type_display_page_navigator", m_design.typeDisplayPageNavigator()),
                  member("display_nav_arrows", m_design.displayNavArrows()),
                  member("always_display_nav_elements", m_design.alwaysDisplayNavElements()),
                  member("comment_display_ImageNumber", m_design.commentDisplayImageNumber()),
                  member("fit_image_to_slideshow", m_design.fitImageToSlideshow())});
    // The grid is computed from the current inner rectangle each time and is not stored, so the
    // counts and margins follow a resized album.
    const PhotoAlbumOutputState grid = thumbnailGrid(innerRect());
    const QString normal = object(
        "normal_config",
        {member("has_shadow",
                m_config.hasThumbnailShadow() ? QStringLiteral("true") : QStringLiteral("false")),
         member("rows", grid.rows), member("cols", grid.cols),
         member("image_size", grid.image_size), member("image_spacing", grid.image_spacing),
         member("nb_images_per_page", grid.nb_images_per_page),
         member("margin_left", grid.margin_left), member("margin_top", grid.margin_top)});
    const QString fullPage = object("fullscreen_list_config",
                                    {member("image_size", m_configFullpage.thumbnailSize())});
    // The separating commas are added here because object() ends each member with a bare closing
    // brace.
    return global + QLatin1Char(',') + normal + QStringLiteral(",\n") + fullPage;
}

QString TlvxDataPhotoAlbum::componentHtml(HTMLElementTemplateContext *ctx)
{
    if (!ctx)
        return QString();
    const bool editor = ctx->isEditorRendering();
    // Only an outside service's album is previewed in the editor: its settings go into the page as
    // a script variable, and the config key stays empty. In every other case the key names the
    // album's folder.
    const bool preview = editor && !m_gallerySourceKey.isEmpty();
    const QSize size = geometry().size();
    QString html;
    if (preview)
        html += QStringLiteral("<script type='text/javascript'>\n"
                               "var vqPreviewJsonGalleryDatas={")
                + galleryConfigJson() + QStringLiteral("}\n</script>\n");
    const int type = m_design.galleryType();
    // An automatic slideshow counts as scrolling too: DiaporamaAuto gives type_gallery(1)
    // auto_diapo(1), ScrollingSingleImage gives 1 and 0, and other types give 0 and 0.
    const bool scrolling
        = type == PhotoAlbumDesign::ScrollingSingleImage || type == PhotoAlbumDesign::DiaporamaAuto;
    const bool automatic = type == PhotoAlbumDesign::DiaporamaAuto;
    QString key;
    if (!preview) {
        key = albumFolder();
        // Takes off the final slash of the folder: vq_index_p/pa_7/ becomes vq_index_p/pa_7.
        key.chop(1);
    }
    html += QStringLiteral("<div style=\"") + positionStyle(ctx, geometry().z())
            + QStringLiteral("width:%1px;height:%2px;").arg(size.width()).arg(size.height())
            + QStringLiteral("user-select:none;-webkit-user-select:none;");
    if (editor)
        html += QStringLiteral("overflow:hidden;");
    html += QStringLiteral("\" class=\"vq-comp vq-gallery param[config_key(") + key
            + QStringLiteral(") type_gallery(") + QString::number(scrolling ? 1 : 0)
            + QStringLiteral(") auto_diapo(") + QString::number(automatic ? 1 : 0)
            + QStringLiteral(") source(") + parameterToken(m_gallerySourceKey)
            + QStringLiteral(") ");
    // One of two groups follows, depending on the source: the user and album ids of the outside
    // service, or the modification id of the album's own definition.
    if (!m_gallerySourceKey.isEmpty())
        html += QStringLiteral("user_id(") + parameterToken(m_galleryThirdPartyUserId)
                + QStringLiteral(") album(") + parameterToken(m_galleryThirdPartyAlbumId)
                + QStringLiteral(") ");
    else
        html += QStringLiteral("modif_id(")
                + parameterToken(m_xmlDefinition.reference().syncModification())
                + QStringLiteral(") ");
    html += QStringLiteral("]\">");
    html += QStringLiteral("<div class=\"vq-gallery-main-container\" style=\"position:absolute;"
                           "width:%1px;height:%2px;overflow:hidden;\" >")
                .arg(size.width())
                .arg(size.height());
    // The scroll pane and the navigation are written empty. The closing tags after the pane also
    // end the main container, and the last one ends the outer element.
    html += QStringLiteral("<div class=\"vq-gallery-scroll-pane\" style=\"user-select:none;"
                           "-webkit-user-select:none;\" ></div></div>"
                           "<div class=\"vq-gallery-navigation\"></div></div>");
    return html;
}

QString TlvxDataPhotoAlbum::definitionSources(const QList<QSize> &sizes) const
{
    // The definition lists each readable photo with its size: those are what it reads of the
    // pictures themselves.
    QString sources;
    for (int i = 0; i < m_imgCollection.count(); ++i) {
        const PhotoAlbumImage &photo = m_imgCollection.at(i);
        const QSize size = sizes.value(i, QSize(-1, -1));
        // Gives for instance a.jpg:800x600;b.jpg:-1x-1; for a readable and an unreadable photo.
        // Unreadable ones stay in the text, so it changes when a photo becomes readable, as it
        // does with a new size or order.
        sources += QStringLiteral("%1:%2x%3;")
                       .arg(photo.imgName())
                       .arg(size.width())
                       .arg(size.height());
    }
    return sources;
}

void TlvxDataPhotoAlbum::writeIntoPage(PageHTMLGenerationContext *ctx, int z)
{
    if (!ctx)
        return;
    TlvxDataGeneric::writeIntoPage(ctx, z);
    HTMLElementTemplateContext element(ctx);
    // The definition and the copies must work from the same sizes: a second lookup could find a
    // file changed in between, and one of them would then leave out a photo that the other
    // includes.
    const QList<QSize> sizes = m_imgCollection.librarySizes(ctx->project());
    // The writer captures local variables by reference, so it may run only while this method is
    // still active.
    m_xmlDefinition.publishContent(&element, definitionSources(sizes), [&](QIODevice *file) {
        file->write(PhotoAlbumDefinitionFile::content(&element, this, sizes).toUtf8());
    });
    // An outside service's album queues no copies. For the others this happens even when output is
    // disabled, which holds back only the HTML.
    if (usesOwnImages())
        m_imgCollection.publishImages(ctx, sizes);
    if (ctx->isOutputEnabled())
        appendComponentHtml(ctx, z);
}
