/*
 * Builds the form for a sound's link, autoplay, loop and default volume, then ties its widgets to
 * the options of the component being edited. The constructor creates the widgets once and fills
 * the volume list. initMapProperties comes later and gives the properties manager each widget
 * together with the address of the field it edits.
 */
#include "components/media/editor/InspectorSound_general.h"

#include "components/media/TlvxDataSound.h"
#include "components/media/editor/TlvxModuleSound.h"
#include "editor/PickerBoolCheckWidget.h"
#include "editor/TlvxLinkWidget.h"
#include "editor/WysiwygInspector.h"
#include "editor/WysiwygPropertiesManager.h"

#include <QComboBox>
#include <QCoreApplication>
#include <QGridLayout>
#include <QLabel>
#include <QVBoxLayout>

namespace {

// Looks the text up under the form's own translation context; tr() would search under the class
// name InspectorSound_general and miss these entries.
QString soundFormText(const char *text)
{
    return QCoreApplication::translate("inspect_sound_generalClass", text);
}

} // namespace

InspectorSound_general::InspectorSound_general(QWidget *parent)
    : WysiwygInspectorSheet(parent)
{
    if (objectName().isEmpty())
        setObjectName(QStringLiteral("inspect_sound_generalClass"));
    setWindowTitle(soundFormText("inspect_sound_generalClass"));
    resize(200, 367);
    setStyleSheet(QStringLiteral("*{font-size:11px;}"));
    auto *verticalLayout = new QVBoxLayout(this);
    verticalLayout->setSpacing(0);
    verticalLayout->setContentsMargins(0, 0, 0, 0);

    // Null when the parent is absent or is not a WysiwygInspector; the link widget then gets a
    // null host, both here and in setHostInspector below.
    auto *host = qobject_cast<WysiwygInspector *>(parent);
    link_widget = new TlvxLinkWidget(this, 111, host);
    link_widget->setObjectName(QStringLiteral("link_widget"));
    verticalLayout->addWidget(link_widget);
    verticalLayout->addSpacerItem(new QSpacerItem(8, 16, QSizePolicy::Minimum, QSizePolicy::Fixed));

    auto *widget = new QWidget(this);
    widget->setObjectName(QStringLiteral("widget"));
    auto *gridLayout = new QGridLayout(widget);
    gridLayout->setSpacing(10);
    gridLayout->setContentsMargins(0, 0, 0, 0);
    option_play_at_startup = new PickerBoolCheckWidget(widget);
    option_play_at_startup->setObjectName(QStringLiteral("option_play_at_startup"));
    option_play_at_startup->setText(soundFormText("Play at startup"));
    gridLayout->addWidget(option_play_at_startup, 0, 0, 1, 2);
    option_loop_play = new PickerBoolCheckWidget(widget);
    option_loop_play->setObjectName(QStringLiteral("option_loop_play"));
    option_loop_play->setText(soundFormText("Loop play"));
    gridLayout->addWidget(option_loop_play, 1, 0, 1, 2);
    auto *label = new QLabel(soundFormText("Default volume"), widget);
    label->setObjectName(QStringLiteral("label"));
    gridLayout->addWidget(label, 2, 0);
    cb_default_volume = new QComboBox(widget);
    cb_default_volume->setObjectName(QStringLiteral("cb_default_volume"));
    cb_default_volume->setMaximumWidth(100);
    gridLayout->addWidget(cb_default_volume, 2, 1);
    verticalLayout->addWidget(widget);

    link_widget->setOptions(TlvxLinkWidget::FileLinkOption | TlvxLinkWidget::WebLinkOption);
    link_widget->setHostInspector(host);
    // Both ends are included, so the steps 0, 5, ... 100 give 21 entries. The sign is only in the
    // text: the entry "35%" carries the integer 35 as its data.
    for (int volume = 0; volume <= 100; volume += 5)
        cb_default_volume->addItem(QStringLiteral("%1%").arg(volume), volume);
}

void InspectorSound_general::initMapProperties(WysiwygDataGeneric *data,
                                               WysiwygModuleGeneric *module)
{
    // Runs ahead of the type checks, so the link types are refilled even when nothing gets bound.
    link_widget->fillLinkTypes();
    auto *sound = dynamic_cast<TlvxDataSound *>(data);
    if (!sound || !dynamic_cast<TlvxModuleSound *>(module))
        return;
    // A reference, not a copy: the addresses passed below must point into the component's own
    // options, or edits would end up in a local that is gone on return.
    SoundOptions &options = sound->options();
    WysiwygPropertiesManager *manager = propertiesManager();
    manager->addXmlMappingWidget(link_widget, &options.file);
    manager->addCheckBox(option_play_at_startup, &options.option_autoplay);
    manager->addCheckBox(option_loop_play, &options.option_loop);
    manager->addComboBox(cb_default_volume, &options.default_volume);
}
