/*
 * Builds the sheet for a component's background, border, opacity and shadow, and ties its controls
 * to the selected component. The form is built once in the constructor; initMapProperties() then
 * binds the controls to the data of each selection. Most values go through the properties manager,
 * but the corner controls hand their changes to EditCssCornerDialog with the current data. The
 * combo box at the top only switches between the colour and image pages. Some controls are
 * disabled or hidden depending on the module's class.
 */
#include "editor/InspectorBackground.h"

#include "editor/EditCssCornerDialog.h"
#include "editor/InspectorBorderRows.h"
#include "editor/InspectorResources.h"
#include "editor/PickerDropShadowWidget.h"
#include "editor/PickerGradientWidget.h"
#include "editor/PickerImageWidget.h"
#include "editor/TlvxModuleGeneric.h"
#include "editor/WysiwygPropertiesManager.h"
#include "project/TlvxDataGeneric.h"
#include "widgets/ColorControlPicker.h"
#include "widgets/StylizedButtonV2.h"
#include "widgets/TransparencySlider.h"

#include <QComboBox>
#include <QCoreApplication>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QStackedWidget>
#include <QVBoxLayout>

namespace {

// The form's texts share one translation context, so a text looked up under another context would
// stay untranslated.
QString backgroundFormText(const char *text)
{
    return QCoreApplication::translate("inspect_backgroundClass", text);
}

QGroupBox *flatGroup(const char *title, QWidget *parent)
{
    auto *group = new QGroupBox(backgroundFormText(title), parent);
    group->setFlat(true);
    return group;
}

// A vertical layout with the sheets' group spacing and margins.
QVBoxLayout *groupLayout(QGroupBox *group)
{
    auto *layout = new QVBoxLayout(group);
    layout->setSpacing(10);
    layout->setContentsMargins(10, 10, 10, 0);
    return layout;
}

} // namespace

InspectorBackground::InspectorBackground(QWidget *parent)
    : WysiwygInspectorSheet(parent)
{
    // The form comes first because everything after it uses the widgets it creates.
    buildForm();
    // Connects the two colour buttons and the check box to the fill the sheet exchanges: without
    // it a picked colour never reaches the selected components.
    gradient_bg_box->attachValue(nullptr, nullptr, nullptr, nullptr);
    slider_opacity->setLabelMode(TransparencySlider::LabelHidden);
    slider_opacity->setChildAttribute(Qt::WA_MacSmallSize, true);
    // The activated signal comes only from a user's choice, so filling the box for a new selection
    // does not change the component's corners.
    connect(cb_corner, &QComboBox::activated, this, &InspectorBackground::onChangeCorner);
    connect(bt_edit_corner, &StylizedButtonV2::clicked, this, &InspectorBackground::onEditCorner);
    swBackground->setCurrentIndex(0);
    // This finds on_cbBackground_currentIndexChanged() through the object name "cbBackground", so
    // renaming either breaks the page switch without a compile error. It must run after the form
    // is built, as only existing children are searched.
    QMetaObject::connectSlotsByName(this);
}

void InspectorBackground::buildForm()
{
    InspectorResources::ensureLoaded();
    setObjectName(QStringLiteral("inspect_backgroundClass"));
    resize(197, 443);
    setStyleSheet(QStringLiteral("*{font-size:11px;}"));
    setWindowTitle(backgroundFormText("inspect_backgroundClass"));
    auto *layout = new QVBoxLayout(this);
    layout->setSpacing(0);
    layout->setContentsMargins(0, 0, 0, 0);

    QGroupBox *background = flatGroup("Background", this);
    QVBoxLayout *backgroundLayout = groupLayout(background);
    cbBackground = new QComboBox(background);
    cbBackground->setObjectName(QStringLiteral("cbBackground"));
    // The order of these entries must match the order of the pages added below: index 0 is colours
    // and 1 is image, and the index is passed to the stack as it is.
    cbBackground->addItem(backgroundFormText("Couleur(s)"));
    cbBackground->addItem(backgroundFormText("Image"));
    backgroundLayout->addWidget(cbBackground);
    swBackground = new QStackedWidget(background);
    swBackground->setObjectName(QStringLiteral("swBackground"));
    auto *colours = new QWidget(swBackground);
    colours->setObjectName(QStringLiteral("wDegradeColor"));
    auto *coloursLayout = new QVBoxLayout(colours);
    coloursLayout->setContentsMargins(0, 0, 0, 0);
    gradient_bg_box = new PickerGradientWidget(colours);
    gradient_bg_box->setObjectName(QStringLiteral("gradient_bg_box"));
    gradient_bg_box->setFixedHeight(70);
    coloursLayout->addWidget(gradient_bg_box);
    swBackground->addWidget(colours);
    auto *image = new QWidget(swBackground);
    image->setObjectName(QStringLiteral("wImage"));
    auto *imageLayout = new QHBoxLayout(image);
    imageLayout->setContentsMargins(0, 0, 0, 0);
    bt_image_background = new PickerImageWidget(image);
    bt_image_background->setObjectName(QStringLiteral("bt_image_background"));
    bt_image_background->setFixedSize(60, 60);
    // Equal stretches on both sides keep the fixed 60-pixel button centred.
    imageLayout->addStretch();
    imageLayout->addWidget(bt_image_background);
    imageLayout->addStretch();
    swBackground->addWidget(image);
    backgroundLayout->addWidget(swBackground);
    layout->addWidget(background);

    QGroupBox *border = flatGroup("Border", this);
    // The border rows create their own controls; the sheet only keeps pointers to the four it has
    // to bind or connect.
    const InspectorBorderRows rows = InspectorBorderRows::build(border, "inspect_backgroundClass");
    cb_corner = rows.corner;
    bt_edit_corner = rows.editCorner;
    cb_border_size = rows.borderSize;
    bt_color_border = rows.borderColor;
    layout->addWidget(border);

    gbOpacity = flatGroup("Opacity", this);
    gbOpacity->setObjectName(QStringLiteral("gbOpacity"));
    slider_opacity = new TransparencySlider(gbOpacity);
    slider_opacity->setObjectName(QStringLiteral("slider_opacity"));
    groupLayout(gbOpacity)->addWidget(slider_opacity);
    layout->addWidget(gbOpacity);

    auto *shadowRow = new QHBoxLayout;
    widget_drop_shadow = new PickerDropShadowWidget(this);
    widget_drop_shadow->setObjectName(QStringLiteral("widget_drop_shadow"));
    shadowRow->addWidget(widget_drop_shadow);
    shadowRow->addStretch();
    layout->addLayout(shadowRow);
    layout->addWidget(new QWidget(this));
    layout->addStretch();
}

void InspectorBackground::initMapProperties(WysiwygDataGeneric *data, WysiwygModuleGeneric *module)
{
    // The old data is dropped before the checks, so a selection this sheet cannot handle does not
    // leave corner changes going to the previous component.
    setCurrentData(nullptr);
    auto *component = dynamic_cast<TlvxDataGeneric *>(data);
    // Both casts also fail on null, so the code below can use the component and the module without
    // further checks.
    if (!qobject_cast<TlvxModuleGeneric *>(module) || !component)
        return;
    setCurrentData(data);
    // The bindings take addresses of fields inside this object rather than copies, so it must stay
    // alive for as long as they are in use.
    BackgroundProperties &background = component->background();
    WysiwygPropertiesManager *manager = propertiesManager();
    manager->addXmlMappingWidget(widget_drop_shadow, &background.shadow());
    // Corners are not bound through the manager: the box is filled here from the stored sizes, and
    // onChangeCorner() handles the user's choice.
    EditCssCornerDialog::updateCornerComboBox(cb_corner, background.cornerSizes());
    manager->addComboBox(cb_border_size, &background.borderSizeField());
    // A size outside the list is shown as no entry rather than the entry shown before.
    if (cb_border_size->findData(background.borderSize()) < 0)
        cb_border_size->setCurrentIndex(-1);
    manager->addThemeColorWidget(bt_color_border, &background.borderColor());
    manager->addCustomValueWidget(slider_opacity, &background.opacityField());
    manager->addXmlMappingWidget(gradient_bg_box, &background.gradient());
    manager->addXmlMappingWidget(bt_image_background, background.bgImage());

    // With one component selected, the page follows its data, showing the image page if an image
    // is defined. With several selected, the page stays as it was, since they may differ.
    if (manager->boundModules().size() == 1)
        cbBackground->setCurrentIndex(background.bgImage()->isDefined() ? 1 : 0);
    // The test goes by class name, so this sheet needs no header of the module, and derived
    // classes match too. For maps the choice and its pages stay visible but cannot be used.
    const bool map = module->inherits("TlvxModuleGoogleMap");
    cbBackground->setEnabled(!map);
    swBackground->setEnabled(!map);
    const bool colorZone = module->inherits("TlvxModuleColorZone");
    gbOpacity->setVisible(colorZone);
    // Only colour zones are translucent: the others' opacity is put back in the working copy,
    // which reaches the component with its next edit.
    if (!colorZone)
        background.setOpacity(100);
}

void InspectorBackground::onChangeCorner(int index)
{
    // The index is the entry the user picked, and currentData() is the component set by the last
    // initMapProperties().
    EditCssCornerDialog::applyComboChoice(this, currentData(), cb_corner, index);
}

void InspectorBackground::onEditCorner()
{
    EditCssCornerDialog::popup(this, cb_corner, bt_edit_corner);
}

void InspectorBackground::on_cbBackground_currentIndexChanged(int id)
{
    // Only the visible page changes here. Switching to colours does not remove an image, and
    // switching to the image page leaves the gradient as it is.
    swBackground->setCurrentIndex(id);
}
