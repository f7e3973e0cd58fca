/*
 * Draws a sound player from its bar design without playing anything. The design is read from the
 * data at each paint, so the picture follows the inspector's changes without a cached copy.
 */
#include "components/media/editor/TlvxModuleSound.h"

#include "components/media/TlvxDataSound.h"
#include "components/media/editor/MediaModuleSupport.h"

TlvxModuleSound::TlvxModuleSound()
    : MediaPlayerModule(QSize(150, 20))
{}

TlvxDataSound *TlvxModuleSound::soundData() const
{
    return dynamic_cast<TlvxDataSound *>(getData());
}

void TlvxModuleSound::refreshContent(bool newComponent)
{
    TlvxModuleGeneric::refreshContent(newComponent);
    TlvxDataSound *data = soundData();
    // Only a new player is sized here; a refresh of an existing one keeps the size the user gave
    // it. The height of 20 equals the module's minimum, so the bar can't be made lower than it
    // starts.
    if (newComponent && data)
        data->setSize(QSize(240, 20));
}

void TlvxModuleSound::paint(QPainter *painter)
{
    const TlvxDataSound *data = soundData();
    const QRect rect = MediaModuleSupport::itemRect(component());
    // Missing data takes the icon branch too.
    if (data && data->options().navbar_graphic.is_visible)
        data->options().navbar_graphic.paint(painter, rect);
    else
        paintComponentIcon(painter, rect, QString(), true);
}

QStringList TlvxModuleSound::inspectorSheetNames() const
{
    return {QStringLiteral("InspectorSound_general"), QStringLiteral("InspectorSound_design"),
            QStringLiteral("InspectorGeometry")};
}

QString TlvxModuleSound::inspectorTitle() const
{
    return tr("Sound properties");
}
