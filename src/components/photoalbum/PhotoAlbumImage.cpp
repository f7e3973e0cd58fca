/*
 * Works out which published copies of a photo an album needs, keeps their transformations, and
 * takes part in the project's resource operations. updateReferences() is the centre: from the
 * gallery type it fills or clears the reference of each copy, and publishedBaseName() and the
 * search indexing later read what it stored. It has to run again after a change of the album's
 * settings, a rotation or a new crop. The three copies share one source image and one base name
 * and differ by prefix and transformation.
 */
#include "components/photoalbum/PhotoAlbumImage.h"

#include "components/photoalbum/PhotoAlbumImageSizes.h"
#include "components/photoalbum/TlvxDataPhotoAlbum.h"
#include "core/util/FileSystemUtil.h"
#include "core/xml/XmlMappingContext.h"
#include "project/ImageResourceReference.h"
#include "project/ResourceReferenceOperation.h"
#include "project/SearchIndexBuilder.h"
#include "project/VirtualDirectory.h"
#include "project/WebFontGlyphIndex.h"
#include "project/WebProject.h"

#include <QtMath>

namespace {

// The smallest thumbnail side the album publishes.
constexpr int minimumThumbnailSide = 5;

// Reading and storing texts both go through this key, so "" and "#" reach the same entry.
QString textsKey(const QString &code)
{
    return code.isEmpty() ? QStringLiteral("#") : code;
}

// Stores the changed transformation and gives the reference a new id when it differs.
void storeTransformation(ImageResourceReferenceV2 &reference,
                         const ImageTransformationV2 &transformation)
{
    // The order matters: updateSyncModification() takes no argument and can only judge the
    // transformation already stored in the reference.
    reference.setTransformation(transformation);
    reference.updateSyncModification();
}

} // namespace

bool PhotoAlbumImage::hasUsableName() const
{
    return FileSystemUtil::isBareName(m_imgName);
}

PhotoAlbumImageLanguageData PhotoAlbumImage::languageData(const QString &code) const
{
    return m_texts.value(textsKey(code));
}

void PhotoAlbumImage::setLanguageData(const QString &code, const PhotoAlbumImageLanguageData &texts)
{
    m_texts.insert(textsKey(code), texts);
}

void PhotoAlbumImage::setThumbnailCrop(const QRectF &crop)
{
    // Setting a crop without width or height amounts to removing it: the next updateReferences()
    // that makes a thumbnail then centres a new square.
    ImageTransformationV2 transformation = m_thImg.transformation();
    transformation.setCrop(crop);
    storeTransformation(m_thImg, transformation);
}

void PhotoAlbumImage::rotate(int delta)
{
    // All three copies turn together, even those the current gallery type does not make, so a
    // later change of type shows the photo the same way up.
    for (ImageResourceReferenceV2 *reference : {&m_bigImg, &m_thImg, &m_slImg}) {
        ImageTransformationV2 transformation = reference->transformation();
        // The remainder of a negative number is negative in C++, hence the added 360 and second
        // remainder. From 0 with delta 90: -90, then 270. From 270 with delta -90: 360 gives 0,
        // then 360 gives 0 again.
        transformation.setRotation(((transformation.rotation() - delta) % 360 + 360) % 360);
        transformation.setCrop(QRectF(0, 0, 0, 0));
        storeTransformation(*reference, transformation);
    }
}

QRectF PhotoAlbumImage::centredSquareCrop(const QSize &size)
{
    const double w = size.width();
    const double h = size.height();
    // Leaves before the divisions below, which need both sides above zero.
    if (w <= 0 || h <= 0)
        return QRectF(0, 0, 100, 100);
    const double m = std::trunc(qMin(w, h));
    // For 400 x 300, m is 300: the left edge is 100 * 100 / 800 = 12.5, cut to 12, the top is 0,
    // the width 75 and the height 100. Each value is truncated separately, so the margins can
    // differ by a percent.
    return QRectF(std::trunc(100 * (w - m) / (2 * w)), std::trunc(100 * (h - m) / (2 * h)),
                  std::trunc(100 * m / w), std::trunc(100 * m / h));
}

void PhotoAlbumImage::updateReferences(const QString &folder, const TlvxDataPhotoAlbum *album,
                                       const QString &published, const WebProject *project)
{
    if (!album)
        return;
    const int type = album->design().galleryType();
    const bool usable = hasUsableName();
    // True when thumbnails are also shown in a full page list, whose size then counts for the
    // thumbnail side below.
    const bool fullPageList
        = (type == PhotoAlbumDesign::Classic && album->hasFullscreenThumbnailMode())
          || type == PhotoAlbumDesign::ScrollingSingleImage;
    // Classic makes a thumbnail and a large image. ScrollingSingleImage makes a large and a
    // slideshow image, plus a thumbnail in full-screen thumbnail mode. DiaporamaAuto makes the
    // slideshow image alone. An unusable name makes none.
    const bool makesThumbnail = usable
                                && (type == PhotoAlbumDesign::Classic
                                    || (type == PhotoAlbumDesign::ScrollingSingleImage
                                        && album->hasFullscreenThumbnailMode()));
    const bool makesBig
        = usable
          && (type == PhotoAlbumDesign::Classic || type == PhotoAlbumDesign::ScrollingSingleImage);
    const bool makesSlideshow = usable
                                && (type == PhotoAlbumDesign::ScrollingSingleImage
                                    || type == PhotoAlbumDesign::DiaporamaAuto);
    const int quality = album->imageQuality();

    const auto prepare
        = [&](ImageResourceReferenceV2 &reference, bool made, const QString &prefix) {
              // An empty ref marks a copy as not made, which is what publishedBaseName() tests.
              // The old published path is left in place.
              reference.setRef(made ? m_imgName : QString());
              if (made)
                  reference.setPublishedImage(folder + prefix + published);
              // Starting from the stored transformation keeps the rotation and crop. For a copy
              // that is not made, the caller drops the result, so its stored transformation stays
              // unchanged for a later change of type.
              ImageTransformationV2 transformation = reference.transformation();
              transformation.setQuality(quality);
              transformation.setMaxRealSize(true);
              return transformation;
          };

    ImageTransformationV2 thumbnail = prepare(m_thImg, makesThumbnail, thumbnailPrefix);
    if (makesThumbnail) {
        // One thumbnail file serves both lists, so it takes the larger side. A Classic album with
        // 90 and a full page list of 120 publishes 120; ScrollingSingleImage starts at the minimum
        // of 5 and in effect takes the full page size.
        int side = type == PhotoAlbumDesign::ScrollingSingleImage
                       ? minimumThumbnailSide
                       : qMax(album->thumbnailSize(), minimumThumbnailSide);
        if (fullPageList)
            side = qMax(side, album->fullPageConfig().thumbnailSize());
        thumbnail.setSize(QSize(side, side));
        thumbnail.setAspectRatio(1);
        const QRectF crop = thumbnail.crop();
        // A computed crop is stored like one chosen by hand, so later updates keep it until
        // rotate() empties it or setThumbnailCrop() replaces it.
        if (crop.width() <= 0 || crop.height() <= 0) {
            thumbnail.setCrop(centredSquareCrop(PhotoAlbumImageSizes::librarySize(
                project ? project : WebProject::currentProject(), m_imgName)));
        }
        storeTransformation(m_thImg, thumbnail);
    }

    ImageTransformationV2 big = prepare(m_bigImg, makesBig, bigPrefix);
    if (makesBig) {
        const int side = album->imagesMaxResolution();
        big.setSize(QSize(side, side));
        big.setCrop(QRectF(0, 0, 0, 0));
        big.setAspectRatio(1);
        storeTransformation(m_bigImg, big);
    }

    ImageTransformationV2 slideshow = prepare(m_slImg, makesSlideshow, slideshowPrefix);
    if (makesSlideshow) {
        // The size comes from the album's inner rectangle, so the references must be updated again
        // when that rectangle changes.
        const QRect inner = album->innerRect();
        slideshow.setSize(inner.size());
        slideshow.setCrop(QRectF(0, 0, 0, 0));
        slideshow.setAspectRatio(album->design().fitImageToSlideshow() ? 2 : 1);
        storeTransformation(m_slImg, slideshow);
    }
}

// Strips folder and prefix from the first made copy that lies in the folder: with "album/", the
// path "album/big_beach.jpg" gives "beach.jpg". updateReferences() gives all made copies the same
// base name, so the order of the search does not affect the result after an update. A copy still
// published under another folder does not match.
QString PhotoAlbumImage::publishedBaseName(const QString &folder) const
{
    const std::pair<const ImageResourceReferenceV2 *, const QString *> copies[]
        = {{&m_bigImg, &bigPrefix}, {&m_thImg, &thumbnailPrefix}, {&m_slImg, &slideshowPrefix}};
    for (const auto &[reference, prefix] : copies) {
        const QString start = folder + *prefix;
        if (!reference->ref().isEmpty() && reference->publishedImage().startsWith(start))
            return reference->publishedImage().mid(start.size());
    }
    return QString();
}

void PhotoAlbumImage::applyResourceOperation(ResourceReferenceOperation *op,
                                             const TlvxDataPhotoAlbum *album)
{
    if (!op)
        return;
    const int type = op->type();
    // Glyph indexing ends here and touches neither the image references nor the link.
    if (type == ResourceReferenceOperation::OP_INDEXATION_FONT_GLYPH) {
        recordGlyphs(op, album);
        return;
    }
    const ResourceReference *target = op->targetReference();
    if (type == ResourceReferenceOperation::RETRIEVE_PAGES_REFERENCING_RESOURCE) {
        // The photo is the use, once, whichever of its copies the album makes.
        if (target && target->isImage() && !m_imgName.isEmpty() && target->key() == m_imgName)
            op->addCollectedName(op->currentPageName());
    } else if (type != ResourceReferenceOperation::REFRESH_REF_IMAGE_IN_REFERENTIAL
               && type != ResourceReferenceOperation::GENERATE_ID_IMAGE_IN_REFERENTIAL) {
        // The album recomputes its photos' references for the latter, with one naming of its
        // whole list.
        for (ImageResourceReferenceV2 *reference : {&m_bigImg, &m_thImg, &m_slImg})
            op->processImageReferenceV2(reference, op->currentPageName());
    }
    // Runs for every operation type except glyph indexing, including those that leave the image
    // references alone.
    op->processLink(&m_imgLink, op->currentPageName());
    if (type == ResourceReferenceOperation::OP_INDEXATION_SEARCH_ENGINE)
        recordSearchName(op, album);
}

void PhotoAlbumImage::recordGlyphs(ResourceReferenceOperation *op,
                                   const TlvxDataPhotoAlbum *album) const
{
    // The switch for glyph indexing is taken from the data the operation is currently visiting,
    // not from the album.
    const TlvxDataGeneric *current = op->currentData();
    const WebProject *project = op->project() ? op->project() : WebProject::currentProject();
    if (!album || !current || !current->fontGlyphIndexationEnabled() || !op->fontGlyphIndex()
        || !project || !project->imagesVirtualDir())
        return;
    const VirtualDirectory *node = project->imagesVirtualDir()->findNode(m_imgName);
    const QString name = node ? node->name() : QString();
    // The parentheses and the space are recorded even when the library has no node for the photo
    // and the name is empty.
    op->fontGlyphIndex()->addText(name + QStringLiteral("() "), false, false,
                                  album->design().commentFontFamily(), QString());
}

void PhotoAlbumImage::recordSearchName(ResourceReferenceOperation *op,
                                       const TlvxDataPhotoAlbum *album) const
{
    const WebProject *project = op->project() ? op->project() : WebProject::currentProject();
    // The file name is indexed only when a click opens the pop-up; the settings must then allow
    // both images and image file names.
    if (!album || !album->design().opensPopupOnClick() || !project || !op->searchIndexBuilder())
        return;
    const SearchSettings &settings = project->generalSettings().searchIndexationSettings();
    if (!settings.enableImageIndexation() || !settings.enableImageFilenameIndexation())
        return;
    // The name comes from the large image's reference, so it is empty until updateReferences() has
    // made that copy.
    QString name = m_bigImg.ref();
    if (name.startsWith(QLatin1String("tlvx_")))
        name.remove(0, 5);
    // Only the last extension goes: "tlvx_beach.final.jpg" is indexed as "beach.final".
    const int dot = name.lastIndexOf(QLatin1Char('.'));
    if (dot >= 0)
        name.truncate(dot);
    // The entry points to page, album and photo, as in "home/x7-3" for position 3. The position is
    // not stored with the photo, so it must be set before indexing.
    op->searchIndexBuilder()->addText(QStringLiteral("all"), name,
                                      op->currentPageName() + QLatin1Char('/') + album->unid()
                                          + QLatin1Char('-') + QString::number(m_position),
                                      1);
}

void PhotoAlbumImage::readOlderThumbnail(XmlMappingContext *ctx)
{
    ImageResourceReference older;
    xmlMap(ctx, QStringLiteral("ref_img_thumb"), older);
    if (!older.isDefined())
        return;
    const int rotation = older.transformation().rotation();
    // The rotation applies to all three copies, but the crop belongs to the thumbnail alone.
    for (ImageResourceReferenceV2 *reference : {&m_thImg, &m_slImg, &m_bigImg}) {
        ImageTransformationV2 transformation = reference->transformation();
        transformation.setRotation(rotation);
        if (reference == &m_thImg)
            transformation.setCrop(older.transformation().crop());
        storeTransformation(*reference, transformation);
    }
}

void PhotoAlbumImage::xmlSerialize(XmlMappingContext *ctx)
{
    // The older element is read before the current keys, so in a file that holds both, the current
    // values are read last.
    if (ctx->isReading())
        readOlderThumbnail(ctx);
    xmlMap(ctx, QStringLiteral("img_name"), m_imgName);
    xmlMap(ctx, QStringLiteral("big_img"), m_bigImg);
    xmlMap(ctx, QStringLiteral("th_img"), m_thImg);
    xmlMap(ctx, QStringLiteral("sl_img"), m_slImg);
    xmlMap(ctx, QStringLiteral("has_custom_tooltip"), m_hasCustomTooltip);
    xmlMap(ctx, QStringLiteral("img_link"), m_imgLink);
}
