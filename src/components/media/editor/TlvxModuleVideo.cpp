/*
 * Paints a video as an icon once its code is understood, and otherwise as a placeholder with a
 * text that tells the user what is wrong. Nothing is played or rendered offscreen.
 */
#include "components/media/editor/TlvxModuleVideo.h"

#include "components/media/TlvxDataVideoV4.h"
#include "components/media/editor/InspectorVideo_general.h"
#include "components/media/editor/MediaModuleSupport.h"

#include <QPainter>

TlvxModuleVideo::TlvxModuleVideo()
    : MediaPlayerModule(QSize(100, 100))
{}

TlvxDataVideoV4 *TlvxModuleVideo::videoData() const
{
    return dynamic_cast<TlvxDataVideoV4 *>(getData());
}

void TlvxModuleVideo::refreshContent(bool newComponent)
{
    TlvxModuleGeneric::refreshContent(newComponent);
    TlvxDataVideoV4 *data = videoData();
    // The starting size applies to new videos only, so a refresh doesn't undo the user's resizing.
    if (newComponent && data)
        data->setSize(QSize(260, 220));
}

void TlvxModuleVideo::paint(QPainter *painter)
{
    const QRect rect = MediaModuleSupport::itemRect(component());
    const TlvxDataVideoV4 *data = videoData();
    // Missing data is handled first, so the code below can use it freely. What remains past this
    // point is either no video at all or code that was not understood, and the text drawn below
    // tells the two apart.
    if (!data || (!data->isUnset() && data->isCodeUnderstood())) {
        paintComponentIcon(painter, rect, QString(), true);
        return;
    }
    // Shown whether selected or not: the published page shows nothing in the video's place.
    paintPlaceholder(painter, rect);
    painter->save();
    QFont font = painter->font();
    font.setPixelSize(11);
    painter->setFont(font);
    painter->setPen(QColor(40, 40, 40));
    // The margin of 6 pixels on each side leaves 248 by 208 for the text in a new 260 by 220
    // video, and 88 by 88 at the minimum size.
    painter->drawText(rect.adjusted(6, 6, -6, -6), Qt::AlignCenter | Qt::TextWordWrap,
                      data->isUnset() ? tr("No video yet: paste the code or the address of a "
                                           "video in its properties. Until then the page shows "
                                           "nothing here.")
                                      : InspectorVideo_general::notUnderstoodText());
    painter->restore();
}

QStringList TlvxModuleVideo::inspectorSheetNames() const
{
    return {QStringLiteral("InspectorVideo_general"), QStringLiteral("InspectorGeometry")};
}

QString TlvxModuleVideo::inspectorTitle() const
{
    return tr("Video properties");
}
