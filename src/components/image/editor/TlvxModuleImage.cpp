/*
 * Turns the stored picture into what the editor shows, in stages that each keep their result. A
 * reload decodes the file on a pool thread, imageUpdated2 fits it to the inner frame, composeImage
 * adds corners, border, shadow and opacity, and paint draws the finished images. A property change
 * enters this chain as late as it can: a new picture or border width starts at the decode, a new
 * opacity or background at the composing. Edits in the inspector adjust the frame on the edited
 * copy, while a dropped picture is imported first and then pushed to the scene as a property
 * change.
 */
#include "components/image/editor/TlvxModuleImage.h"

#include "components/image/AsyncImageInsertion.h"
#include "components/image/TlvxDataImage.h"
#include "components/image/editor/AsynchrounousImageLoader.h"
#include "core/util/ImageUtil.h"
#include "editor/PickerImageWidget.h"
#include "editor/WysiwygComponent.h"
#include "editor/WysiwygScene.h"
#include "project/WebProject.h"
#include "widgets/GUI_PaintUtils.h"

#include <QComboBox>
#include <QCoreApplication>
#include <QGraphicsSceneDragDropEvent>
#include <QPainter>
#include <QPointer>
#include <QThreadPool>

#include <cmath>
#include <memory>

namespace {

// Two pi, the radians in a full circle. Paint uses it to turn the shadow's angle from degrees into
// radians: 90 degrees become about 1.571.
const double fullTurn = 6.283185307179586;

} // namespace

TlvxModuleImage::TlvxModuleImage()
{
    // The image paints itself from its own pictures and never takes the offscreen renderer.
    m_imageFlag = true;
    m_createPage = false;
}

// Gives null when there is no data or it is of another type, so callers test the result before
// using it.
TlvxDataImage *TlvxModuleImage::imageData() const
{
    return dynamic_cast<TlvxDataImage *>(WysiwygModuleGeneric::getData());
}

// Both types are checked, and a null module or null data gives null as well.
TlvxDataImage *TlvxModuleImage::boundImage(WysiwygDataGeneric *data, WysiwygModuleGeneric *module)
{
    return qobject_cast<TlvxModuleImage *>(module) ? dynamic_cast<TlvxDataImage *>(data) : nullptr;
}

void TlvxModuleImage::refreshContent(bool)
{
    // A component read from a file keeps its border within reach of the grips from the start.
    applyMinimumSize();
    fitPicturesToFrame();
    reloadImage();
}

void TlvxModuleImage::applyMinimumSize()
{
    const TlvxDataImage *data = imageData();
    WysiwygComponent *item = component();
    if (!data || !item)
        return;
    const int e = data->effectiveBorderSize();
    // The border is counted on both sides: an effective border of 5 gives a least frame of 11 by
    // 11, which leaves one pixel for the picture.
    item->setMinimumSize(QSize(2 * e + 1, 2 * e + 1));
}

void TlvxModuleImage::fitPicturesToFrame()
{
    // The pictures' size follows the frame in every state the page is stored in, a new or
    // freshly read image included: an undo that brings back an earlier state then finds the
    // size it left.
    if (TlvxDataImage *data = imageData())
        data->rollOver().setImagesSize(data->imageRect().size());
}

void TlvxModuleImage::updateLiveStyle()
{
    reloadImage();
}

bool TlvxModuleImage::canRotate() const
{
    return true;
}

QStringList TlvxModuleImage::inspectorSheetNames() const
{
    return {QStringLiteral("InspectorImage_general"), QStringLiteral("InspectorImage_fancybox"),
            QStringLiteral("InspectorHyperlink"), QStringLiteral("InspectorGeometry")};
}

QString TlvxModuleImage::inspectorTitle() const
{
    return tr("Image properties");
}

int TlvxModuleImage::borderWidth(const WysiwygDataGeneric *data) const
{
    const auto *image = dynamic_cast<const TlvxDataImage *>(data);
    return image ? image->effectiveBorderSize() : 0;
}

// An invalid QSize stands for "not known": no open project, no picture chosen, or a file whose
// size cannot be read. The optional itself holds a value in every case.
std::optional<QSize> TlvxModuleImage::originalSize(const WysiwygDataGeneric *data) const
{
    const auto *image = dynamic_cast<const TlvxDataImage *>(data);
    const WebProject *project = WebProject::currentProject();
    const QString key = image ? image->rollOver().image().ref() : QString();
    if (!project || key.isEmpty())
        return QSize();
    const QSize picture = ImageUtil::imageSize(project->projectContext().imagesPath() + key);
    if (!picture.isValid())
        return QSize();
    const int border = 2 * image->effectiveBorderSize();
    // The result is a frame size, not a picture size: a picture of 300 by 200 with an effective
    // border of 5 gives 310 by 210.
    return picture + QSize(border, border);
}

// ---------------------------------------------------------------------------------------------
// Decoding and composing

void TlvxModuleImage::reloadImage()
{
    // The old shadow goes at once, so paint draws none until composeImage has made one that fits
    // the new picture.
    m_shadowImage = QImage();
    if (!WebProject::currentProject() || !imageData())
        return;
    // The number rises even while a decode runs, which is how that decode learns that it is out of
    // date. If reloads 5 and 6 are asked while 4 is decoding, the end of 4 finds 6 and starts a
    // single decode; 5 is never run.
    ++m_reloadNumber;
    // A decode in progress is not interrupted: the newest reload starts when it ends.
    if (!m_decoding)
        startDecode();
}

// The path, the size and the reload number are read here and not when the reload is asked, so a
// decode that had to wait works with the data as it is when it starts.
void TlvxModuleImage::startDecode()
{
    const WebProject *project = WebProject::currentProject();
    const TlvxDataImage *data = imageData();
    if (!project || !data)
        return;
    // The key comes from stored or pasted data: only a file directly inside the site's images
    // folder is read; any other key shows no picture.
    const QString path = data->rollOver().image().projectFilePath(project);
    // With no file to read, the empty result is delivered directly and m_decoding stays false. The
    // border is still composed and imageReloaded is still emitted.
    if (path.isEmpty()) {
        imageUpdated2(QImage(), QSize());
        return;
    }
    const int b = data->background().borderSize();
    const QSize size = data->geometry().size();
    const QSize inner(size.width() - 2 * b, size.height() - 2 * b);
    auto *loader = new AsynchrounousImageLoader(path, inner);
    const quint64 number = m_reloadNumber;
    m_decoding = true;
    // The module is the context of the connection. A signal emitted on the pool thread is
    // therefore queued to the module's own thread, where its members need no lock, and the
    // connection ends if the module is destroyed first.
    connect(loader, &AsynchrounousImageLoader::completedFinal, this,
            [this, number](const QImage &image, const QSize &size) {
                // Cleared before startDecode is called again, since that call can return early. If
                // the flag stayed true, no later reload would ever start.
                m_decoding = false;
                if (number != m_reloadNumber) {
                    startDecode();
                    return;
                }
                imageUpdated2(image, size);
            });
    QThreadPool::globalInstance()->start(loader, 0);
}

// The size delivered with the image is ignored. The frame may have changed during the decode, so
// the inner size is worked out again from the current data.
void TlvxModuleImage::imageUpdated2(QImage img0, QSize)
{
    const TlvxDataImage *data = imageData();
    if (!data)
        return;
    const int b = data->background().borderSize();
    const QSize size = data->geometry().size();
    const QSize inner(size.width() - 2 * b, size.height() - 2 * b);
    // A missing picture, or a frame that the border fills completely, leaves an empty scaled
    // image, and composeImage then draws the border alone. Otherwise the picture is stretched to
    // the inner size without keeping its ratio, because the frame decides the proportions; an
    // exact match skips the scaling.
    if (img0.isNull() || inner.width() <= 0 || inner.height() <= 0)
        m_scaledImage = QImage();
    else if (img0.size() == inner)
        m_scaledImage = img0;
    else
        m_scaledImage = img0.scaled(inner, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
    rebuildImage();
    emit imageReloaded();
}

// Works from the scaled picture already in memory, so a change of opacity, corners or colours
// needs no new decode.
void TlvxModuleImage::rebuildImage()
{
    composeImage();
    repaintComponent();
}

// Composes in a fixed order: the picture cut to its rounded shape, the border over it, the shadow
// made from that canvas, and the opacity last.
void TlvxModuleImage::composeImage()
{
    const TlvxDataImage *data = imageData();
    if (!data)
        return;
    const QSize size = data->geometry().size();
    const int w = size.width();
    const int h = size.height();
    if (w <= 0 || h <= 0) {
        m_canvas = QImage();
        m_displayImage = QImage();
        return;
    }
    const int b = data->background().borderSize();
    const QRect inner(b, b, w - 2 * b, h - 2 * b);
    m_canvas = QImage(size, QImage::Format_ARGB32_Premultiplied);
    m_canvas.fill(Qt::transparent);
    {
        // The painter lives in its own block so that it has finished with the canvas before the
        // shadow is built from it and it is copied.
        QPainter painter(&m_canvas);
        painter.setRenderHint(QPainter::Antialiasing);
        if (!m_scaledImage.isNull() && inner.width() > 0 && inner.height() > 0) {
            painter.setPen(Qt::NoPen);
            QBrush brush(m_scaledImage);
            // A texture brush starts at the origin of the canvas. Shifting it by the border puts
            // the picture's first pixel in the corner of the inner rectangle; without this its top
            // and left edges would be cut off.
            brush.setTransform(QTransform::fromTranslate(b, b));
            painter.setBrush(brush);
            QList<int> radii = data->background().cornerSizes();
            // A single stored radius stands for all four corners.
            if (radii.size() == 1)
                radii = {radii[0], radii[0], radii[0], radii[0]};
            // Radii are limited to half the shorter inner side, then reduced by the border so that
            // the picture follows the border's inner edge. A frame of 100 by 60 with a border of 5
            // has a limit of 25: a radius of 20 becomes 15, one of 40 becomes 20, and one of 3
            // becomes 0.
            const int half = qMin((w - 2 * b) / 2, (h - 2 * b) / 2);
            for (int &radius : radii)
                radius = qMax(qMin(radius, half) - b, 0);
            painter.fillPath(GUI_PaintUtils::roundedRectPath(inner, radii), painter.brush());
            painter.setBrush(QBrush());
        }
        data->background().paintBorder(&painter, QRect(0, 0, w, h));
    }
    // The shadow is made from the canvas at full opacity and then gets the opacity by itself.
    // Building it from the finished picture would apply the opacity to it twice.
    buildShadowImage();
    // QImage copies share their pixels until one is changed, so fading the display image leaves
    // m_canvas as composed.
    m_displayImage = m_canvas;
    GUI_PaintUtils::withOpacity(m_displayImage, data->rollOver().opacity());
}

void TlvxModuleImage::buildShadowImage()
{
    const TlvxDataImage *data = imageData();
    if (!data || !data->hasShadow())
        return;
    // Needs a canvas composed beforehand, since the shadow takes its shape from it.
    m_shadowImage
        = GUI_PaintUtils::dropShadowImage(m_canvas, data->background().shadow().strength());
    GUI_PaintUtils::withOpacity(m_shadowImage, data->rollOver().opacity());
}

// ---------------------------------------------------------------------------------------------
// Painting

void TlvxModuleImage::paint(QPainter *painter)
{
    const TlvxDataImage *data = imageData();
    WysiwygComponent *item = component();
    if (!data || !painter)
        return;
    // The component's own frame is preferred because it is the one that moves while a grip is
    // dragged; the stored geometry serves when there is no component.
    const QSize size = item ? item->geometry().size() : data->geometry().size();
    const QRect r(0, 0, size.width(), size.height());
    if (!data->hasImage()) {
        paintComponentIcon(painter, r, QString(), true);
        return;
    }
    painter->save();
    painter->setRenderHint(QPainter::SmoothPixmapTransform);
    if (item && item->isResizing()) {
        // While a grip drags, the last picture is only scaled; it is composed again at the end.
        QSize fitted = m_displayImage.size();
        // A picture of 200 by 100 in a frame dragged to 300 by 300 is shown as 300 by 150 from the
        // top left corner.
        fitted.scale(r.size(), Qt::KeepAspectRatio);
        painter->drawImage(QRect(QPoint(0, 0), fitted), m_displayImage);
    } else {
        if (data->hasShadow() && !m_shadowImage.isNull()) {
            const DropShadow &shadow = data->background().shadow();
            // The angle runs clockwise from the right, because y grows downwards: an offset of 10
            // at 90 degrees falls straight down, and at 45 degrees it gives 7 and 7, the fractions
            // being dropped.
            const double t = shadow.rotation() * fullTurn / 360;
            const int dx = static_cast<int>(shadow.offset() * std::cos(t));
            const int dy = static_cast<int>(shadow.offset() * std::sin(t));
            QRect place(QPoint(0, 0), m_shadowImage.size());
            // The shadow image can differ in size from the frame, so it is centred on the frame
            // before it is shifted. It is drawn first so that the picture covers it.
            place.moveCenter(r.center());
            painter->drawImage(place.translated(dx, dy), m_shadowImage);
        }
        painter->drawImage(r, m_displayImage);
    }
    painter->restore();
    QStringList notices;
    if (data->link().isDefined())
        notices << QStringLiteral("link");
    paintLinkNotice(painter, r, notices);
}

// ---------------------------------------------------------------------------------------------
// Property changes and geometry

void TlvxModuleImage::onPropertyChanged(const QString &what)
{
    TlvxModuleGeneric::onPropertyChanged(what);
    TlvxDataImage *data = imageData();
    if (!data)
        return;
    // These two run for every change, even during a resize, so that the least size and the
    // pictures' size follow the frame before the method decides whether to redraw.
    applyMinimumSize();
    fitPicturesToFrame();
    // In these two cases the text holds no earlier state to compare with.
    if (what.isEmpty() || what == QLatin1String("resizing"))
        return;

    // The text is a dump of the data before the change. It is read into a temporary object so that
    // old and new can be compared field by field.
    TlvxDataImage old;
    old.fromXmlString(what, QStringLiteral("dump"));
    // The border width belongs with the reload because it changes the inner size that the picture
    // is decoded and scaled for.
    bool reload = data->background().borderSize() != old.background().borderSize();
    if (!reload)
        reload = !data->rollOver().image().isEqual(old.rollOver().image());
    bool rebuild = data->rollOver().opacity() != old.rollOver().opacity();
    if (!rebuild)
        rebuild = !data->background().isEqual(old.background());
    // A reload ends in rebuildImage anyway, so doing both would compose twice.
    if (reload)
        reloadImage();
    else if (rebuild)
        rebuildImage();
}

bool TlvxModuleImage::onInspectorValueChanged(QWidget *sender, WysiwygDataGeneric *current,
                                              WysiwygDataGeneric *edited)
{
    auto *currentImage = dynamic_cast<TlvxDataImage *>(current);
    auto *editedImage = dynamic_cast<TlvxDataImage *>(edited);
    if (!currentImage || !editedImage)
        return false;
    // The border box is recognised by its object name; renaming it in the form would send its
    // changes to adjustToPicture instead.
    if (qobject_cast<QComboBox *>(sender)
        && sender->objectName() == QLatin1String("cb_border_size")) {
        TlvxModuleGeneric::onInspectorValueChanged(sender, current, edited);
        // The width is read from the edited copy, as the current data may still hold the old
        // border.
        const int e = borderWidth(edited);
        if (WysiwygComponent *item = component())
            item->setMinimumSize(QSize(2 * e + 1, 2 * e + 1));
        return true;
    }
    return adjustToPicture(sender, currentImage, editedImage);
}

bool TlvxModuleImage::adjustToPicture(QWidget *sender, TlvxDataImage *current,
                                      TlvxDataImage *edited)
{
    const bool same = current->rollOver().image().ref() == edited->rollOver().image().ref();
    // The frame is refitted when the picture was changed or the keep-ratio switch was moved; other
    // edits leave here.
    if (same && current->geometry().keepRatio() == edited->geometry().keepRatio())
        return false;
    // Work is done on a copy that is written back at the very end, so an early return leaves the
    // edited data untouched.
    WysiwygComponentGeometricData g = edited->geometry();
    // The size (-1, -1) means that no picture size is known. It stays so when just the ratio
    // switch was moved, and the limits based on the picture are then skipped.
    QSize picked(-1, -1);
    if (!same) {
        g.setKeepRatio(true);
        const auto *picker = qobject_cast<PickerImageWidget *>(sender);
        if (picker && picker->objectName() == QLatin1String("bt_image_0")) {
            picked = picker->imageSize();
            g.setKeptRatioSize(picked);
        }
    }
    if (!g.keepRatio())
        return false;

    const int e = borderWidth(edited);
    QSize box(current->geometry().size().width() - 2 * e,
              current->geometry().size().height() - 2 * e);
    // A small frame grows when it receives a large picture. With a border of 5, an inner box of 90
    // by 90 and a picture of 800 by 400, the box becomes 190 by 190, the picture 190 by 95 and the
    // frame 200 by 105.
    if (box.width() <= 199 && box.height() <= 199
        && (picked.width() > 200 || picked.height() > 200))
        box = QSize(200 - 2 * e, 200 - 2 * e);
    QSize s = g.keptRatioSize().scaled(box, Qt::KeepAspectRatio);
    // A picture smaller than the box is not enlarged: one of 50 by 40 would scale to 190 by 152 in
    // a box of 190, so it keeps its 50 by 40.
    if (picked.width() >= 0 && picked.height() >= 0 && s.width() > picked.width()
        && s.height() > picked.height())
        s = picked;
    const QSize newSize(s.width() + 2 * e, s.height() + 2 * e);

    QPoint pos = centredPosition(edited->geometry(), newSize);
    const WysiwygScene *scene = component() ? component()->getScene() : nullptr;
    if (scene) {
        // A frame that would pass the right or bottom edge of the visible area is moved back
        // inside: in an area 960 wide, a frame of 200 starts at 760 at most.
        const QRectF work = scene->visibleWorkArea();
        if (pos.x() > work.width() - newSize.width())
            pos.setX(static_cast<int>(work.width() - newSize.width()));
        if (pos.y() + newSize.height() > work.height())
            pos.setY(static_cast<int>(work.height() - newSize.height()));
    }
    g.setPos(pos);
    g.setSize(newSize);
    edited->geometry() = g;
    return true;
}

// ---------------------------------------------------------------------------------------------
// Dropped pictures

bool TlvxModuleImage::acceptsDrop(const QMimeData *mime)
{
    return mime && AsyncImageInsertion::canInsert(mime);
}

void TlvxModuleImage::dropFiles(QGraphicsSceneDragDropEvent *event)
{
    WebProject *project = WebProject::currentProject();
    if (!project || !event || !AsyncImageInsertion::canInsert(event->mimeData()))
        return;
    // The import runs its own event loop: the module may be gone when it returns, so the import
    // belongs to this call and the module is looked at again afterwards.
    QPointer<TlvxModuleImage> self(this);
    const auto insertion = std::make_unique<AsyncImageInsertion>(
        nullptr, event->mimeData(), project->projectContext().imagesPath(),
        QCoreApplication::translate("AsyncImageInsertion", "Image import (%1)") + QLatin1Char('/'),
        project->imagesVirtualDir(), nullptr);
    const bool ok = insertion->execute(nullptr);
    // The guard is tested before any member is touched, because the module may have been deleted
    // during the import.
    if (!self || !ok)
        return;
    // The component can show one picture, so a drop that brought in several leaves it as it was.
    const QVector<InfoInsertion> inserted = insertion->insertedImages();
    if (inserted.size() != 1 || !inserted.first().isImported())
        return;
    const InfoInsertion &info = inserted.first();
    takeImportedImage(info.key, QSize(info.width, info.height));
}

void TlvxModuleImage::takeImportedImage(const QString &key, const QSize &pixelSize)
{
    const TlvxDataImage *live = imageData();
    WysiwygComponent *item = component();
    WysiwygScene *scene = item ? item->getScene() : nullptr;
    if (!live || !scene)
        return;
    // The change is made on a copy, passed through the same XML dump that the scene receives. The
    // live data is not touched here, so it still holds the earlier state when the change is
    // pushed.
    TlvxDataImage temp;
    temp.fromXmlString(live->toXmlString(QStringLiteral("dump"), true), QStringLiteral("dump"));
    temp.geometry().setKeptRatioSize(pixelSize);
    temp.rollOver().setImage(key);
    // The two lists go together, one new state for one component.
    scene->pushPropertyChange({item}, {temp.toXmlString(QStringLiteral("dump"), true)});
}
