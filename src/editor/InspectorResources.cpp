/*
 * Registers the inspector pictures once and makes list buttons that depend on them.
 */
#include "editor/InspectorResources.h"

#include "widgets/GUI_PaintUtils.h"
#include "widgets/StylizedButton.h"

#include <QPixmap>

#include <QtGlobal>

// Kept outside any namespace because Q_INIT_RESOURCE declares an external function, which inside
// one would not link.
static void initInspectorPictures()
{
    Q_INIT_RESOURCE(inspector_pictures);
    // The standard icons (delete, text alignments) live in the widgets library.
    GUI_PaintUtils::standardIcon(0);
}

namespace InspectorResources {

void ensureLoaded()
{
    // The static's initialiser runs on the first call only, so repeated calls cost next to
    // nothing.
    static const bool loaded = (initInspectorPictures(), true);
    Q_UNUSED(loaded);
}

StylizedButton *listButton(QWidget *parent, const char *iconFile, const QString &toolTip)
{
    ensureLoaded();
    auto *button = new StylizedButton(parent);
    button->setSkinFolder(QStringLiteral(":/styled_button-new"));
    button->setEngravedIcon(
        QPixmap(QStringLiteral(":/normal_mac_icones/") + QLatin1String(iconFile)));
    button->setToolTip(toolTip);
    return button;
}

} // namespace InspectorResources
