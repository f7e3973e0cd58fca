/*
 * Paints a Flash movie as an icon with a caption and names the inspector sheets that edit it. The
 * data is looked up again at each paint, so a changed description shows at the next one.
 */
#include "components/media/editor/TlvxModuleFlash.h"

#include "components/media/TlvxDataFlash.h"
#include "components/media/editor/MediaModuleSupport.h"

TlvxModuleFlash::TlvxModuleFlash()
    : MediaPlayerModule(QSize(5, 5))
{}

TlvxDataFlash *TlvxModuleFlash::flashData() const
{
    return dynamic_cast<TlvxDataFlash *>(getData());
}

void TlvxModuleFlash::paint(QPainter *painter)
{
    const TlvxDataFlash *data = flashData();
    QString caption = data ? data->description() : QString();
    // Missing data and an empty description both end in the caption "flash".
    if (caption.isEmpty())
        caption = QStringLiteral("flash");
    paintComponentIcon(painter, MediaModuleSupport::itemRect(component()), caption, true);
}

QStringList TlvxModuleFlash::inspectorSheetNames() const
{
    return {QStringLiteral("InspectorFlash_general"), QStringLiteral("InspectorFlash_variables"),
            QStringLiteral("InspectorGeometry")};
}

QString TlvxModuleFlash::inspectorTitle() const
{
    return tr("Flash properties");
}
