/*
 * Builds the form once in the constructor, then initMapProperties binds it to an image each time
 * the selection changes. Most controls are tied to fields of the image through the properties
 * manager, which then carries their values. The tooltip and the corner choice take another path:
 * slots of this class handle them, using m_data and m_language as left by the last binding. Two
 * switches, the reflection and the lightbox, decide which controls can be used, and both act on
 * the picker of the picture under the mouse.
 */
#include "components/image/editor/InspectorImage_general.h"

#include "components/image/TlvxDataImage.h"
#include "components/image/TlvxLanguageDataImage.h"
#include "components/image/editor/TlvxModuleImage.h"
#include "editor/EditCssCornerDialog.h"
#include "editor/InspectorBorderRows.h"
#include "editor/InspectorHyperlink.h"
#include "editor/InspectorResources.h"
#include "editor/PickerDropShadowWidget.h"
#include "editor/PickerImageWidget.h"
#include "editor/WysiwygInspector.h"
#include "editor/WysiwygPropertiesManager.h"
#include "widgets/ColorControlPicker.h"
#include "widgets/StylizedButtonV2.h"
#include "widgets/TransparencySlider.h"

#include <QCheckBox>
#include <QComboBox>
#include <QCoreApplication>
#include <QFrame>
#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QSignalBlocker>
#include <QVBoxLayout>

namespace {

// The link types and controls an image offers in the link sheet.
const int imageLinkOptions = 239;

// The translation context is the fixed name "inspect_image_generalClass", not the class name that
// tr() would use. A text looked up under another context would not find its translation and would
// appear untranslated.
QString generalFormText(const char *text)
{
    return QCoreApplication::translate("inspect_image_generalClass", text);
}

// The text is translated once, when the form is built; a later change of language does not reach a
// label that already exists.
QLabel *formLabel(const char *text, QWidget *parent)
{
    return new QLabel(generalFormText(text), parent);
}

QGroupBox *flatBox(const char *title, QWidget *parent)
{
    auto *box = new QGroupBox(generalFormText(title), parent);
    box->setFlat(true);
    return box;
}

} // namespace

// The form has to be built first, because the calls after it dereference the widgets that
// buildForm creates.
InspectorImage_general::InspectorImage_general(QWidget *parent)
    : WysiwygInspectorSheet(parent)
{
    buildForm();
    slider_opacity->setChildAttribute(Qt::WA_MacSmallSize, true);
    slider_opacity->setLabelMode(TransparencySlider::LabelHidden);
    // QComboBox::activated is emitted for a choice made by the user, not when code changes the
    // index, so filling the corner box in initMapProperties does not come back here as an edit.
    connect(cb_corner, &QComboBox::activated, this, &InspectorImage_general::onChangeCorner);
    connect(bt_edit_corner, &StylizedButtonV2::clicked, this,
            &InspectorImage_general::onEditCorner);
    // Unlike activated, textChanged is also emitted by setText, which is why initMapProperties
    // blocks the signals of this field while it fills it.
    connect(edit_tooltip, &QLineEdit::textChanged, this, &InspectorImage_general::onTooltipChanged);
    // The toggled signal follows changes made by code too, but stays silent when the state does
    // not change; initMapProperties therefore also calls activateReflexion itself.
    connect(cb_reflexion, &QCheckBox::toggled, this, &InspectorImage_general::activateReflexion);
}

void InspectorImage_general::buildForm()
{
    InspectorResources::ensureLoaded();
    setObjectName(QStringLiteral("inspect_image_generalClass"));
    resize(208, 486);
    setMaximumWidth(250);
    setStyleSheet(QStringLiteral("*{font-size:11px;}"));
    setWindowTitle(generalFormText("inspect_image_generalClass"));
    auto *layout = new QVBoxLayout(this);
    layout->setSpacing(0);
    layout->setContentsMargins(0, 0, 0, 0);
    // The main layout has a spacing of 0, so this spacer of 16 pixels is what separates two
    // groups. The layout takes ownership of it.
    const auto gap = [layout] {
        layout->addSpacerItem(new QSpacerItem(8, 16));
    };

    auto *pictures = new QWidget(this);
    pictures->setObjectName(QStringLiteral("widget_3"));
    auto *picturesLayout = new QGridLayout(pictures);
    picturesLayout->setHorizontalSpacing(20);
    picturesLayout->setVerticalSpacing(6);
    picturesLayout->setContentsMargins(0, 0, 0, 0);
    picturesLayout->addWidget(formLabel("Normal", pictures), 0, 0);
    picturesLayout->addWidget(formLabel("Over", pictures), 0, 1);
    bt_image_0 = new PickerImageWidget(pictures);
    bt_image_0->setObjectName(QStringLiteral("bt_image_0"));
    bt_image_0->setFixedSize(60, 60);
    picturesLayout->addWidget(bt_image_0, 1, 0);
    bt_image_1 = new PickerImageWidget(pictures);
    bt_image_1->setObjectName(QStringLiteral("bt_image_1"));
    bt_image_1->setFixedSize(60, 60);
    picturesLayout->addWidget(bt_image_1, 1, 1);
    layout->addWidget(pictures);
    gap();

    auto *tooltip = new QWidget(this);
    tooltip->setObjectName(QStringLiteral("widget_2"));
    auto *tooltipLayout = new QVBoxLayout(tooltip);
    tooltipLayout->setContentsMargins(0, 0, 0, 0);
    tooltipLayout->addWidget(formLabel("Tooltip", tooltip));
    edit_tooltip = new QLineEdit(tooltip);
    edit_tooltip->setObjectName(QStringLiteral("edit_tooltip"));
    tooltipLayout->addWidget(edit_tooltip);
    layout->addWidget(tooltip);
    gap();

    QGroupBox *border = flatBox("Border", this);
    border->setObjectName(QStringLiteral("groupBox"));
    // The rows are created inside the group box by a shared builder, and the members below keep
    // pointers to its widgets. The constructor connects to two of them, so they must be set before
    // buildForm returns.
    const InspectorBorderRows rows
        = InspectorBorderRows::build(border, "inspect_image_generalClass");
    rows.layout->setSpacing(10);
    cb_corner = rows.corner;
    bt_edit_corner = rows.editCorner;
    lBorder = rows.borderLabel;
    cb_border_size = rows.borderSize;
    bt_color_border = rows.borderColor;
    layout->addWidget(border);
    gap();

    QGroupBox *opacity = flatBox("Image opacity", this);
    opacity->setObjectName(QStringLiteral("groupBox_2"));
    auto *opacityLayout = new QVBoxLayout(opacity);
    opacityLayout->setSpacing(10);
    opacityLayout->setContentsMargins(10, 10, 10, 0);
    slider_opacity = new TransparencySlider(opacity);
    slider_opacity->setObjectName(QStringLiteral("slider_opacity"));
    opacityLayout->addWidget(slider_opacity);
    layout->addWidget(opacity);
    gap();

    widget_drop_shadow = new PickerDropShadowWidget(this);
    widget_drop_shadow->setObjectName(QStringLiteral("widget_drop_shadow"));
    layout->addWidget(widget_drop_shadow);

    auto *container = new QWidget(this);
    container->setObjectName(QStringLiteral("widget"));
    auto *containerLayout = new QVBoxLayout(container);
    containerLayout->setSpacing(10);
    containerLayout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(container);
    gap();

    auto *line = new QFrame(this);
    line->setObjectName(QStringLiteral("line"));
    line->setFrameShape(QFrame::HLine);
    line->setFrameShadow(QFrame::Sunken);
    layout->addWidget(line);

    auto *reflexion = new QWidget(this);
    reflexion->setObjectName(QStringLiteral("wReflexion"));
    auto *reflexionLayout = new QVBoxLayout(reflexion);
    reflexionLayout->setSpacing(10);
    reflexionLayout->setContentsMargins(10, 10, 10, 0);
    cb_reflexion = new QCheckBox(generalFormText("Has reflection"), reflexion);
    cb_reflexion->setObjectName(QStringLiteral("cb_reflexion"));
    reflexionLayout->addWidget(cb_reflexion);
    layout->addWidget(reflexion);
    // The stretch takes the height left over, which keeps the groups together at the top of a tall
    // sheet.
    layout->addStretch();
}

void InspectorImage_general::initMapProperties(WysiwygDataGeneric *data,
                                               WysiwygModuleGeneric *module)
{
    // The old binding is dropped before the check. If the new selection is not an image, m_data
    // stays null and onTooltipChanged returns without writing to the image bound before.
    m_data = nullptr;
    TlvxDataImage *image = TlvxModuleImage::boundImage(data, module);
    if (!image)
        return;
    if (WysiwygInspector *owner = inspector()) {
        // The link sheet is shared with other components, so its choices are set again at each
        // binding to an image. Nothing happens if there is no such sheet.
        if (auto *link = qobject_cast<InspectorHyperlink *>(
                owner->sheet(QStringLiteral("InspectorHyperlink"))))
            link->setLinkOptions(imageLinkOptions);
    }
    m_data = image;
    // The cast needs no check here: boundImage returns an image only when the module is a
    // TlvxModuleImage.
    m_language = static_cast<TlvxModuleImage *>(module)->getCurrentLangCode();
    TlvxLanguageDataImage *language = image->languageData(m_language);

    BackgroundProperties &background = image->background();
    EditCssCornerDialog::updateCornerComboBox(cb_corner, background.cornerSizes());
    WysiwygPropertiesManager *manager = propertiesManager();
    // The manager receives the addresses of fields inside this image, so another image needs a new
    // binding, even when its values are the same.
    manager->addXmlMappingWidget(widget_drop_shadow, &background.shadow());
    manager->addCheckBox(cb_reflexion, &image->hasReflexionField());
    manager->addComboBox(cb_border_size, &background.borderSizeField());
    manager->addThemeColorWidget(bt_color_border, &background.borderColor());
    manager->addCustomValueWidget(slider_opacity, &image->rollOver().opacityField());
    // The picture shown can be replaced here, not removed.
    bt_image_0->forbidRemove();
    manager->addXmlMappingWidget(bt_image_0, &image->rollOver().image());
    manager->addXmlMappingWidget(bt_image_1, &image->rollOver().imageOver());

    {
        // Without the blocker, setText would run onTooltipChanged, which writes the text back and
        // announces a change although nobody typed anything.
        const QSignalBlocker blocker(edit_tooltip);
        edit_tooltip->setText(language ? language->tooltip() : QString());
    }
    manager->addSingleSelectionWidget(edit_tooltip);

    // Both calls set the enabled state of bt_image_1, so their order counts: the lightbox comes
    // last, and when it is on the picker ends up disabled whatever the reflection says.
    activateReflexion(image->hasReflexion());
    fancyboxStateChange(image->useFancybox());
}

// Disables the border, corner and shadow controls and the picker of the second picture while the
// reflection is on. The stored values are left alone, so they are still there when the reflection
// is switched off. The opacity and the normal picture remain editable.
void InspectorImage_general::activateReflexion(bool b)
{
    const QList<QWidget *> styled = {lBorder,         cb_border_size,     bt_edit_corner, cb_corner,
                                     bt_color_border, widget_drop_shadow, bt_image_1};
    for (QWidget *widget : styled)
        widget->setDisabled(b);
}

// Changes the picker and not the data: a second picture already chosen stays stored while the
// lightbox is on.
void InspectorImage_general::fancyboxStateChange(bool b)
{
    bt_image_1->setEnabled(!b);
}

void InspectorImage_general::onTooltipChanged(const QString &text)
{
    if (!m_data)
        return;
    // The text is stored with its outer blanks removed and inner runs reduced to one space: "  my
    // cat " becomes "my cat". The field itself keeps what was typed, so the cursor does not jump
    // while the user is still writing.
    if (TlvxLanguageDataImage *language = m_data->languageData(m_language))
        language->setTooltip(text.simplified());
    propertiesManager()->notifyPropertyChanged();
}

void InspectorImage_general::onChangeCorner(int n)
{
    EditCssCornerDialog::applyComboChoice(this, m_data, cb_corner, n);
}

void InspectorImage_general::onEditCorner()
{
    EditCssCornerDialog::popup(this, cb_corner, bt_edit_corner);
}
