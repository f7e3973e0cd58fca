#include "components/media/editor/TlvxModuleVideo.h"

#include "components/media/TlvxDataVideoV4.h"
#include "components/media/editor/MediaModuleSupport.h"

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
    if (newComponent && data)
        data->setSize(QSize(260, 220));
}

void TlvxModuleVideo::paint(QPainter *painter)
{
    paintComponentIcon(painter, MediaModuleSupport::itemRect(component()), QString(), true);
}

QStringList TlvxModuleVideo::inspectorSheetNames() const
{
    return {QStringLiteral("InspectorVideo_general"), QStringLiteral("InspectorGeometry")};
}

QString TlvxModuleVideo::inspectorTitle() const
{
    return tr("Video properties");
}
