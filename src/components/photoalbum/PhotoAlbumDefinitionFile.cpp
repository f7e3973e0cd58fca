/*
 * Builds one JSON object as text, from the album's gallery settings and an entry per usable photo,
 * and writes it as UTF-8. writeContent() calls the content() that checks the owner's type and
 * looks up the library sizes, and that one passes them to the content() that assembles the text.
 * Sizes and language texts are matched to photos by list index, so both must follow the album's
 * order. Values are escaped before quoted() wraps them.
 */
#include "components/photoalbum/PhotoAlbumDefinitionFile.h"

#include "components/photoalbum/TlvxDataPhotoAlbum.h"
#include "components/photoalbum/TlvxLanguageDataPhotoAlbum.h"
#include "core/util/HtmlUtil.h"
#include "project/HTMLElementTemplateContext.h"

#include <QIODevice>

namespace {

// The version of the file's format: a project holding another one writes the file again.
constexpr int definitionFormatVersion = 18;

// A comment or tooltip as the body of a JSON string in ASCII: line feeds kept as "\n", other
// control characters and characters that cannot be shown left out.
QString escapedText(const QString &text)
{
    QString shown;
    shown.reserve(text.size());
    for (const QChar unit : text) {
        const char16_t code = unit.unicode();
        // Surrogates are let through unit by unit, because half a pair does not count as printable
        // by itself and characters such as emoji would be lost. Code 127 falls between the two
        // ranges and is dropped.
        if (code == u'\n' || (code >= 32 && code < 127)
            || (code > 127 && (unit.isSurrogate() || unit.isPrint())))
            shown += unit;
    }
    return HtmlUtil::escapeJavaScript(shown);
}

// The displayed size of the large image: the source fitted into the album's limit, truncated,
// turned with the photo.
QSize displayedSize(const QSize &source, int limit, int rotation)
{
    // A limit below 1 means no limit, and a source smaller than the limit on both sides is not
    // enlarged. A 4000 x 3000 source with limit 1000 gives 1000 x 750, or 750 x 1000 after a
    // quarter turn.
    QSize box(limit, limit);
    if (limit < 1 || (limit > source.width() && limit > source.height()))
        box = source;
    QSize size = source;
    size.scale(box, Qt::KeepAspectRatio);
    if (rotation == 90 || rotation == 270)
        size.transpose();
    return size;
}

// The value goes in as it is, so the caller must have escaped it already.
QString quoted(const char *key, const QString &value)
{
    return QLatin1Char('"') + QLatin1String(key) + QStringLiteral("\":\"") + value
           + QLatin1Char('"');
}

} // namespace

PhotoAlbumDefinitionFile::PhotoAlbumDefinitionFile()
{
    setDefinitionFileName(QStringLiteral("photo-album-definition.js"));
    setVersion(definitionFormatVersion);
}

void PhotoAlbumDefinitionFile::writeContent(HTMLElementTemplateContext *ctx, QIODevice *file,
                                            TlvxDataGeneric *owner)
{
    if (file)
        file->write(content(ctx, owner).toUtf8());
}

QString PhotoAlbumDefinitionFile::content(HTMLElementTemplateContext *ctx,
                                          const TlvxDataGeneric *owner)
{
    // A null owner, or one that is not an album, ends in an empty text.
    const auto *album = dynamic_cast<const TlvxDataPhotoAlbum *>(owner);
    if (!ctx || !album)
        return QString();
    return content(ctx, album, album->imageList().librarySizes(ctx->project()));
}

QString PhotoAlbumDefinitionFile::content(HTMLElementTemplateContext *ctx,
                                          const TlvxDataPhotoAlbum *album,
                                          const QList<QSize> &sizes)
{
    if (!ctx || !album)
        return QString();
    const TlvxLanguageDataPhotoAlbum *texts = album->findLanguageData(ctx->language());
    QStringList entries;
    const PhotoAlbumImageList &photos = album->imageList();
    const QString folder = album->albumFolder();
    const QHash<QString, QString> names = album->publishedImageNames();
    for (int i = 0; i < photos.count(); ++i) {
        const PhotoAlbumImage &photo = photos.at(i);
        // A skipped photo still uses up its index, so the sizes and texts of the photos after it
        // stay aligned. Positions in the written list can therefore differ from those in the
        // album.
        if (!photo.hasUsableName())
            continue;
        // An index past the end of sizes gives -1 x -1, and the photo is left out like one with an
        // unreadable file.
        const QSize source = sizes.value(i, QSize(-1, -1));
        if (source.width() <= 0 || source.height() <= 0)
            continue;
        const PhotoAlbumImageLanguageData item
            = texts ? texts->item(i) : PhotoAlbumImageLanguageData();
        QString tooltip = item.tooltip();
        // The photo's own tooltip wins; its description stands in only when the design asks for
        // it.
        if (tooltip.isEmpty() && album->design().tooltipDisplayCommentByDefault())
            tooltip = item.description();
        const QSize size = displayedSize(source, album->imagesMaxResolution(),
                                         photo.bigImage().transformation().rotation());
        // The name the photo's copies were published under; the album's naming for a photo
        // whose copies are not named yet.
        QString published = photo.publishedBaseName(folder);
        if (published.isEmpty())
            published = names.value(photo.imgName());
        entries.append(
            QLatin1Char('{') + quoted("fn", HtmlUtil::escapeJavaScript(published))
            + QStringLiteral(",\n")
            + quoted("mod_th", HtmlUtil::escapeJavaScript(photo.thumbnail().syncModification()))
            + QStringLiteral(",\n")
            + quoted("mod", HtmlUtil::escapeJavaScript(photo.bigImage().syncModification()))
            + QStringLiteral(",\n\"size\":{\"w\":%1,\"h\":%2}").arg(size.width()).arg(size.height())
            + QStringLiteral(",\n") + quoted("comment", escapedText(item.description()))
            + QStringLiteral(",\n") + quoted("tooltip", escapedText(tooltip))
            + QStringLiteral(",\n\"lnk\":") + photo.link().toJson(ctx) + QStringLiteral("}\n"));
    }
    // The configuration is pasted between the opening brace and ",\"images\"", so it has to be a
    // list of members without outer braces or a trailing comma.
    return QStringLiteral("{\n") + album->galleryConfigJson() + QStringLiteral(",\"images\":[")
           + entries.join(QLatin1Char(',')) + QStringLiteral("]}");
}
