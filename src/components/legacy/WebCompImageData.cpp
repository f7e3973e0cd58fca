/*
 * Maps an older image component to XML and converts it into a current one with its pictures, link
 * and language items. During the conversion the picture file is looked up in the project's image
 * folder, so that the kept proportions can come from its real pixel size.
 */
#include "components/legacy/WebCompImageData.h"

#include "components/image/TlvxDataImage.h"
#include "components/legacy/OlderComponentConversion.h"
#include "core/util/FileSystemUtil.h"
#include "project/ResourceReferenceOperation.h"
#include "project/WebPageData.h"
#include "project/WebProject.h"

#include <QImageReader>

namespace {

// The pixel size of a picture of the site's image folder; invalid when it cannot be read. Only a
// bare file name is looked up: the key comes from the page file.
QSize libraryImageSize(const WebPageData *page, const QString &key)
{
    const WebProject *project = page ? page->project() : nullptr;
    // A default QSize is -1 by -1, which the caller recognises as "no size known".
    if (!project || key.isEmpty() || !FileSystemUtil::isBareName(key))
        return QSize();
    // The key is appended without a separator, so imagesPath() has to end with one. QImageReader
    // also reports an invalid size for a file it cannot read.
    return QImageReader(project->projectContext().imagesPath() + key).size();
}

} // namespace

// The animated GIF flag is stored here, but migrateComponent does not use it.
void WebCompImageData::xmlSerializeFields(XmlMappingContext *ctx)
{
    xmlMap(ctx, QStringLiteral("link"), m_link);
    xmlMap(ctx, QStringLiteral("roll_over"), m_rollOver);
    xmlMap(ctx, QStringLiteral("freezed_ratio"), m_freezedRatio);
    xmlMap(ctx, QStringLiteral("display_as_anim_gif"), m_displayAsAnimGif);
}

void WebCompImageData::applyResourceOperation(ResourceReferenceOperation *op)
{
    WebCompData::applyResourceOperation(op);
    m_rollOver.applyResourceOperation(op);
    op->processLink(&m_link, op->currentPageName());
}

XmlMapping *WebCompImageData::migrateComponent(double formatVersion)
{
    using Conversion = OlderComponentConversion;
    auto *image = Conversion::create<TlvxDataImage>(
        *this, formatVersion, conversionClassName(),
        Conversion::RatioFromSize | Conversion::BorderCompensation | Conversion::Background);
    if (!image)
        return nullptr;
    // Set after create, so that the stored flag decides whether proportions are kept.
    image->geometry().setKeepRatio(m_freezedRatio);
    image->rollOver() = m_rollOver;
    image->link() = m_link;
    // Reads the picture name from the new component, so the roll-over data must have been assigned
    // before.
    const QSize fileSize = libraryImageSize(page(), image->rollOver().image().ref());
    // A file of 640 by 480 pixels makes 640 by 480 the kept ratio size; an unreadable one gives -1
    // by -1, and the geometry stays as create left it.
    if (fileSize.width() >= 0 && fileSize.height() >= 0)
        image->geometry().setKeptRatioSize(fileSize);
    Conversion::copyLanguageItems(*this, image, QStringLiteral("TlvxLanguageDataImage"));
    return image;
}
