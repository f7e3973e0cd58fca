/*
 * Supports the older video component with an icon and a table of player settings.
 * flvPlayerParameters() builds the table afresh at each call, and refreshContent() copies it into
 * the data of a new video, converted to the entries the data stores. From then on the component's
 * own list counts, so changing a default here affects only videos created later.
 */
#include "components/media/editor/TlvxModuleVideoV3.h"

#include "components/media/TlvxDataVideo.h"
#include "components/media/editor/MediaModuleSupport.h"

namespace {

// Builds one player setting whose value the user may edit, but whose name is fixed and which can't
// be deleted. The strings are read as Latin-1, so keep the names, values and tool tips within that
// character set.
FlashVariable parameter(const char *name, const char *value, int type, const char *toolTip,
                        const QStringList &choices = QStringList())
{
    FlashVariable variable(QLatin1String(name), QLatin1String(value), type);
    variable.nameEditable = false;
    variable.deletable = false;
    variable.valueEditable = true;
    variable.toolTip = QLatin1String(toolTip);
    // Only the settings with a fixed set of values pass choices; for the others typeData keeps its
    // initial value.
    if (!choices.isEmpty())
        variable.typeData = choices;
    return variable;
}

} // namespace

TlvxModuleVideoV3::TlvxModuleVideoV3()
    : MediaPlayerModule(QSize(100, 100))
{}

TlvxDataVideo *TlvxModuleVideoV3::videoData() const
{
    return dynamic_cast<TlvxDataVideo *>(getData());
}

// Values are text whatever their type: a flag is "0" or "1" and a colour is "#rrggbb". The default
// of a choice has to be one of its listed values, as "2" is for showtime among "0", "1" and "2".
FlashVariableList TlvxModuleVideoV3::flvPlayerParameters()
{
    const int flag = FlashVariable::Bool;
    const int choice = FlashVariable::StringList;
    const int colour = FlashVariable::Color;
    return {
        parameter("autoload", "0", flag, "1 to automatically load."),
        parameter("showstop", "0", flag, "1 to show the STOP button."),
        parameter("showvolume", "1", flag, "1 to show the VOLUME button."),
        parameter("showtime", "2", choice,
                  "1 to show the TIME button, 2 to show the remaining time by default.",
                  {QStringLiteral("0"), QStringLiteral("1"), QStringLiteral("2")}),
        parameter("showplayer", "autohide", choice,
                  "Player bar display mode : autohide, always or never.",
                  {QStringLiteral("autohide"), QStringLiteral("always"), QStringLiteral("never")}),
        parameter("playercolor", "#232323", colour,
                  "The background color of the player bar (not the flash)."),
        parameter("bgcolor", "#000000", colour, "The background color."),
        parameter("bgcolor1", "#3d3d3d", colour, "The first color of the background gradient."),
        parameter("bgcolor2", "#000000", colour, "The second color of the background gradient."),
        parameter("buttoncolor", "#b8b8b8", colour, "The color of the buttons."),
        parameter("buttonovercolor", "#6b6b6b", colour, "Hover color of buttons."),
        parameter("slidercolor1", "#bcbcbc", colour, "The first color of the bar gradient."),
        parameter("slidercolor2", "#dcdcdc", colour, "The second color of the bar gradient."),
        parameter("sliderovercolor", "#6b6b6b", colour, "Hover color of the bar."),
        parameter("showiconplay", "1", flag, "1 to show the PLAY icon in the middle of the video."),
        parameter("iconplaycolor", "#b8b8b8", colour, "The color of the PLAY icon."),
        parameter("iconplaybgcolor", "#232323", colour, "The background color of the PLAY icon."),
    };
}

void TlvxModuleVideoV3::refreshContent(bool newComponent)
{
    TlvxModuleGeneric::refreshContent(newComponent);
    TlvxDataVideo *data = videoData();
    // An existing video leaves here with its size and variables untouched; going on would replace
    // the user's settings with the defaults.
    if (!newComponent || !data)
        return;
    data->setSize(QSize(260, 220));
    // The whole list is replaced, not added to, so a new video holds each setting once.
    data->flashVariables() = toFlashVariableEntries(flvPlayerParameters());
}

void TlvxModuleVideoV3::paint(QPainter *painter)
{
    paintComponentIcon(painter, MediaModuleSupport::itemRect(component()), QString(), true);
}

QStringList TlvxModuleVideoV3::inspectorSheetNames() const
{
    return {QStringLiteral("InspectorVideo_generalV3"), QStringLiteral("InspectorGeometry")};
}

QString TlvxModuleVideoV3::inspectorTitle() const
{
    return tr("Video properties");
}
