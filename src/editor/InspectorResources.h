#pragma once

class QString;
class QWidget;
class StylizedButton;

// The inspector pictures are compiled into the editor library; nothing refers to them by symbol,
// so they are registered explicitly before the first inspector widget loads them.
namespace InspectorResources {

void ensureLoaded();
// A button of the column beside an inspector's list: the inspector skin and the engraved icon of
// that file name among the small list icons ("add.png", "minus.png", "up.png", ...).
StylizedButton *listButton(QWidget *parent, const char *iconFile, const QString &toolTip);

} // namespace InspectorResources
