/*
 * Small helpers that accept a missing object: no settings counts as previews allowed.
 */
#include "components/media/editor/MediaModuleSupport.h"

#include "editor/WysiwygComponent.h"
#include "project/ApplicationSettings.h"

namespace MediaModuleSupport {

bool isHtmlPreviewDisabled()
{
    const ApplicationSettings *settings = ApplicationSettings::instance();
    return settings && settings->isHtmlPreviewDisabled();
}

void setMinimumSize(WysiwygComponent *item)
{
    if (item)
        item->setMinimumSize(QSize(10, 10));
}

QRect itemRect(const WysiwygComponent *item)
{
    if (!item)
        return QRect();
    const QSize size = item->geometry().size();
    // Corners are inclusive, hence the minus 1: a 100 by 50 item gives (0, 0) to (99, 49), still
    // 100 wide.
    return QRect(QPoint(0, 0), QPoint(size.width() - 1, size.height() - 1));
}

} // namespace MediaModuleSupport
