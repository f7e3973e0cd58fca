/*
 * Lets the user set the look of a sound player's navigation bar: its visibility, its colours and
 * two display switches. The constructor builds the widgets, using one helper for the rows that
 * pair a label with a colour picker. Binding then ties each widget to a field of the design stored
 * in the sound's options, so the sheet keeps no copy of the values. Widgets and fields are matched
 * by hand in initMapProperties, and a new control needs an entry there as well as in the
 * constructor.
 */
#include "components/media/editor/InspectorSound_design.h"

#include "components/media/TlvxDataSound.h"
#include "components/media/editor/TlvxModuleSound.h"
#include "editor/PickerBoolGroupWidget.h"
#include "editor/PickerColorWidget.h"
#include "editor/WysiwygPropertiesManager.h"

#include <QCheckBox>
#include <QCoreApplication>
#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QVBoxLayout>

namespace {

// Takes a plain C string, so that texts marked with QT_TRANSLATE_NOOP elsewhere can be translated
// here at run time. The context must be the same as in those marks, or the translation is not
// found.
QString designFormText(const char *text)
{
    return QCoreApplication::translate("inspect_sound_designClass", text);
}

} // namespace

InspectorSound_design::InspectorSound_design(QWidget *parent)
    : WysiwygInspectorSheet(parent)
{
    // A name already set by the base class is kept.
    if (objectName().isEmpty())
        setObjectName(QStringLiteral("inspect_sound_designClass"));
    setWindowTitle(designFormText("inspect_sound_designClass"));
    resize(220, 302);
    setMaximumWidth(300);
    setStyleSheet(QStringLiteral("*{font-size:11px;}"));
    auto *verticalLayout = new QVBoxLayout(this);
    verticalLayout->setSpacing(0);
    verticalLayout->setContentsMargins(0, 0, 0, 0);

    display_navbar = new PickerBoolGroupWidget(this);
    display_navbar->setObjectName(QStringLiteral("display_navbar"));
    display_navbar->setTitle(designFormText("Navigation bar apparence"));
    display_navbar->setCheckable(true);
    // Only the state before binding; the design's is_visible field is tied to this group in
    // initMapProperties.
    display_navbar->setChecked(true);
    auto *verticalLayout_2 = new QVBoxLayout(display_navbar);
    verticalLayout_2->setObjectName(QStringLiteral("verticalLayout_2"));

    auto *groupBox_buttons = new QGroupBox(designFormText("Buttons design"), display_navbar);
    groupBox_buttons->setObjectName(QStringLiteral("groupBox_buttons"));
    auto *gridLayout = new QGridLayout(groupBox_buttons);
    // QT_TRANSLATE_NOOP returns the text unchanged and only marks it for the translation tools;
    // addColorRow does the translating. Passing an already translated text would make it look up
    // the wrong key.
    bt_button_text_color1 = addColorRow(gridLayout, 0, QStringLiteral("label_but_normal"),
                                        QStringLiteral("bt_button_text_color1"),
                                        QT_TRANSLATE_NOOP("inspect_sound_designClass", "Normal"));
    bt_button_text_color2 = addColorRow(gridLayout, 1, QStringLiteral("label_but_normal_overed"),
                                        QStringLiteral("bt_button_text_color2"),
                                        QT_TRANSLATE_NOOP("inspect_sound_designClass", "Overed"));
    verticalLayout_2->addWidget(groupBox_buttons);

    auto *groupBox_2 = new QGroupBox(designFormText("Toolbar"), display_navbar);
    groupBox_2->setObjectName(QStringLiteral("groupBox_2"));
    auto *gridLayout_2 = new QGridLayout(groupBox_2);
    nav_bg_color1
        = addColorRow(gridLayout_2, 0, QStringLiteral("label"), QStringLiteral("nav_bg_color1"),
                      QT_TRANSLATE_NOOP("inspect_sound_designClass", "Start gradient"));
    nav_bg_color2
        = addColorRow(gridLayout_2, 1, QStringLiteral("label_4"), QStringLiteral("nav_bg_color2"),
                      QT_TRANSLATE_NOOP("inspect_sound_designClass", "End gradient"));
    bt_nav_border_color = addColorRow(gridLayout_2, 2, QStringLiteral("label_5"),
                                      QStringLiteral("bt_nav_border_color"),
                                      QT_TRANSLATE_NOOP("inspect_sound_designClass", "Borders"));
    bt_color_progress_bar_cursor = addColorRow(
        gridLayout_2, 3, QStringLiteral("label_6"), QStringLiteral("bt_color_progress_bar_cursor"),
        QT_TRANSLATE_NOOP("inspect_sound_designClass", "Progress Bar"));
    bt_color_separator = addColorRow(gridLayout_2, 4, QStringLiteral("label_7"),
                                     QStringLiteral("bt_color_separator"),
                                     QT_TRANSLATE_NOOP("inspect_sound_designClass", "Separator"));
    auto *widget = new QWidget(groupBox_2);
    widget->setObjectName(QStringLiteral("widget"));
    auto *verticalLayout_3 = new QVBoxLayout(widget);
    cb_display_volume_control = new QCheckBox(designFormText("Display volume control"), widget);
    cb_display_volume_control->setObjectName(QStringLiteral("cb_display_volume_control"));
    verticalLayout_3->addWidget(cb_display_volume_control);
    cb_display_button_gradient = new QCheckBox(designFormText("Display button gradient"), widget);
    cb_display_button_gradient->setObjectName(QStringLiteral("cb_display_button_gradient"));
    verticalLayout_3->addWidget(cb_display_button_gradient);
    // Row 5 follows the colour rows 0 to 4 and spans both columns, label and picker. A further
    // colour row has to move this one down, or the two would share a cell.
    gridLayout_2->addWidget(widget, 5, 0, 1, 2);
    verticalLayout_2->addWidget(groupBox_2);

    verticalLayout->addWidget(display_navbar);
    // The expanding spacer takes the spare height, so the group stays at the top of the sheet.
    verticalLayout->addSpacerItem(
        new QSpacerItem(20, 40, QSizePolicy::Minimum, QSizePolicy::Expanding));
}

// Adds one label and picker pair, in columns 0 and 1 of the given row, and returns the picker for
// binding. The grid must already be installed on its group box, because grid->parentWidget()
// supplies the parent of both widgets; that parent then owns and deletes them.
PickerColorWidget *InspectorSound_design::addColorRow(QGridLayout *grid, int row,
                                                      const QString &labelName,
                                                      const QString &buttonName, const char *text)
{
    auto *label = new QLabel(designFormText(text), grid->parentWidget());
    label->setObjectName(labelName);
    grid->addWidget(label, row, 0);
    auto *button = new PickerColorWidget(grid->parentWidget());
    button->setObjectName(buttonName);
    // The picker shows no text of its own; the label beside it names the colour.
    button->setText(QString());
    grid->addWidget(button, row, 1);
    return button;
}

void InspectorSound_design::initMapProperties(WysiwygDataGeneric *data,
                                              WysiwygModuleGeneric *module)
{
    // A null or foreign data pointer makes the cast null, and the module has to be a sound module
    // as well. Otherwise nothing is bound and the widgets stay as they are.
    auto *sound = dynamic_cast<TlvxDataSound *>(data);
    if (!sound || !dynamic_cast<TlvxModuleSound *>(module))
        return;
    // It has to be a reference: the addresses taken below must point into the sound's own options.
    // With a copy they would dangle once this method returns, and edits would never reach the
    // sound.
    PlayerBarDesign &design = sound->options().navbar_graphic;
    WysiwygPropertiesManager *manager = propertiesManager();
    manager->addGroupBox(display_navbar, &design.is_visible);
    manager->addThemeColorWidget(bt_button_text_color1, &design.main_col_icon);
    manager->addThemeColorWidget(bt_button_text_color2, &design.main_col_icon_over);
    manager->addThemeColorWidget(nav_bg_color1, &design.nav_bg_col_1);
    manager->addThemeColorWidget(nav_bg_color2, &design.nav_bg_col_2);
    // The order of these calls differs from the order of the rows on the sheet, so a pair is
    // matched by its names and not by its position.
    manager->addThemeColorWidget(bt_color_progress_bar_cursor, &design.color_progress_cursor);
    manager->addThemeColorWidget(bt_nav_border_color, &design.nav_border_col);
    manager->addThemeColorWidget(bt_color_separator, &design.nav_col_separator);
    manager->addCheckBox(cb_display_button_gradient, &design.nav_display_button_gradient);
    manager->addCheckBox(cb_display_volume_control, &design.nav_display_vol_control);
}
