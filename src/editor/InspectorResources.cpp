#include "editor/InspectorResources.h"

#include "widgets/GUI_PaintUtils.h"

#include <QtGlobal>

static void initInspectorPictures()
{
    Q_INIT_RESOURCE(inspector_pictures);
    // The standard icons (delete, text alignments) live in the widgets library.
    GUI_PaintUtils::standardIcon(0);
}

namespace InspectorResources {

void ensureLoaded()
{
    static const bool loaded = (initInspectorPictures(), true);
    Q_UNUSED(loaded);
}

} // namespace InspectorResources
