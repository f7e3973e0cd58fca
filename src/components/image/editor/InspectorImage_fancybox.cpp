/*
 * Edits how one image takes part in the lightbox: whether it uses it, whether it belongs to a
 * gallery, which one and in what order. initMapProperties ties the widgets to the image's fields
 * through the properties manager, so the slots here store nothing in the image themselves. They do
 * what follows from a switch or click: tell the general sheet, show or hide the order field, or
 * open the dialog for the settings shared by the whole site.
 */
#include "components/image/editor/InspectorImage_fancybox.h"

#include "components/image/TlvxDataImage.h"
#include "components/image/editor/FancyBoxSettingsDialog.h"
#include "components/image/editor/InspectorImage_general.h"
#include "components/image/editor/TlvxModuleImage.h"
#include "editor/WysiwygInspector.h"
#include "editor/WysiwygPropertiesManager.h"
#include "editor/WysiwygView.h"
#include "project/SynchronizedContainer.h"
#include "project/WebProject.h"

#include <QComboBox>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QSignalBlocker>
#include <QSpinBox>
#include <QVBoxLayout>

InspectorImage_fancybox::InspectorImage_fancybox(QWidget *parent)
    : WysiwygInspectorSheet(parent)
{
    buildForm();
    // The default group comes first, then ten numbered groups whose data is text: group 3 has the
    // string 3 as its data, not the number.
    cb_group->addItem(tr("Default Fancy Group"), QString());
    // The data is the stored text of the group, so that the stored value finds its item.
    for (int n = 1; n <= 10; ++n)
        cb_group->addItem(tr("Fancy Group n %1").arg(n), QString::number(n));
    // Connected after buildForm, so that the initial states set there do not reach the slots.
    connect(cb_fancy_box, &QGroupBox::toggled, this,
            &InspectorImage_fancybox::fancyboxStateChanged);
    connect(gb_grouped_fancybox, &QGroupBox::toggled, this,
            &InspectorImage_fancybox::groupedChanged);
    connect(bt_fancybox_default_settings, &QPushButton::clicked, this,
            &InspectorImage_fancybox::onEditDefaultSettings);
}

void InspectorImage_fancybox::buildForm()
{
    setObjectName(QStringLiteral("inspect_image_fancyboxClass"));
    resize(248, 554);
    setStyleSheet(QStringLiteral("*{font-size:11px;}"));
    setWindowTitle(tr("inspect_image_fancyboxClass"));
    auto *layout = new QVBoxLayout(this);
    layout->setObjectName(QStringLiteral("verticalLayout"));
    layout->setSpacing(0);
    layout->setContentsMargins(0, 0, 0, 0);

    cb_fancy_box = new QGroupBox(tr("Enable fancybox on image"), this);
    cb_fancy_box->setObjectName(QStringLiteral("cb_fancy_box"));
    cb_fancy_box->setFlat(true);
    // A group box starts out checked when it is made checkable, hence the explicit false that
    // follows.
    cb_fancy_box->setCheckable(true);
    cb_fancy_box->setChecked(false);
    auto *boxLayout = new QVBoxLayout(cb_fancy_box);
    boxLayout->setObjectName(QStringLiteral("verticalLayout_3"));
    boxLayout->setSpacing(20);
    boxLayout->setContentsMargins(10, 10, 0, 0);

    auto *holder = new QWidget(cb_fancy_box);
    holder->setObjectName(QStringLiteral("widget"));
    auto *holderLayout = new QVBoxLayout(holder);
    holderLayout->setObjectName(QStringLiteral("verticalLayout_4"));
    holderLayout->setSpacing(0);
    holderLayout->setContentsMargins(0, 0, 0, 0);
    bt_fancybox_default_settings = new QPushButton(tr("Default fancybox settings"), holder);
    bt_fancybox_default_settings->setObjectName(QStringLiteral("bt_fancybox_default_settings"));
    bt_fancybox_default_settings->setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
    holderLayout->addWidget(bt_fancybox_default_settings);
    boxLayout->addWidget(holder);

    // A child of cb_fancy_box: Qt disables the contents of an unchecked group box, so the group
    // and order fields respond only while both boxes are checked.
    gb_grouped_fancybox = new QGroupBox(tr("Group fancybox as gallery"), cb_fancy_box);
    gb_grouped_fancybox->setObjectName(QStringLiteral("gb_grouped_fancybox"));
    gb_grouped_fancybox->setMinimumSize(0, 100);
    gb_grouped_fancybox->setFlat(true);
    gb_grouped_fancybox->setCheckable(true);
    gb_grouped_fancybox->setChecked(false);
    auto *groupLayout = new QVBoxLayout(gb_grouped_fancybox);
    groupLayout->setObjectName(QStringLiteral("verticalLayout_2"));
    groupLayout->setSpacing(9);
    groupLayout->setContentsMargins(10, 10, 10, 0);
    auto *infos = new QLabel(tr("You can group multiple image by activating this option.\nYou can "
                                "force the image ordering by giving a value in the field below."),
                             gb_grouped_fancybox);
    infos->setObjectName(QStringLiteral("lInfos"));
    infos->setWordWrap(true);
    infos->setIndent(0);
    groupLayout->addWidget(infos);
    auto *groupRow = new QHBoxLayout;
    groupRow->setObjectName(QStringLiteral("horizontalLayout_3"));
    groupRow->setSpacing(0);
    cb_group = new QComboBox(gb_grouped_fancybox);
    cb_group->setObjectName(QStringLiteral("cb_group"));
    groupRow->addWidget(cb_group);
    groupRow->addSpacerItem(new QSpacerItem(40, 20, QSizePolicy::Expanding, QSizePolicy::Minimum));
    groupLayout->addLayout(groupRow);
    auto *orderRow = new QHBoxLayout;
    orderRow->setObjectName(QStringLiteral("horizontalLayout"));
    orderRow->setSpacing(0);
    edit_fancybox_order = new QSpinBox(gb_grouped_fancybox);
    edit_fancybox_order->setObjectName(QStringLiteral("edit_fancybox_order"));
    edit_fancybox_order->setButtonSymbols(QAbstractSpinBox::PlusMinus);
    edit_fancybox_order->setAccelerated(true);
    // The order runs from 0 to 10000 and the arrows move it by 10, which leaves room between
    // neighbours: typing 15 puts a picture between those at 10 and 20.
    edit_fancybox_order->setRange(0, 10000);
    edit_fancybox_order->setSingleStep(10);
    edit_fancybox_order->setValue(0);
    orderRow->addWidget(edit_fancybox_order);
    orderRow->addSpacerItem(new QSpacerItem(0, 8, QSizePolicy::Expanding, QSizePolicy::Minimum));
    groupLayout->addLayout(orderRow);
    boxLayout->addWidget(gb_grouped_fancybox);

    layout->addWidget(cb_fancy_box);
    // Takes up the spare height and so keeps the box at the top of the sheet.
    layout->addSpacerItem(new QSpacerItem(8, 0, QSizePolicy::Minimum, QSizePolicy::Expanding));
}

void InspectorImage_fancybox::initMapProperties(WysiwygDataGeneric *data,
                                                WysiwygModuleGeneric *module)
{
    // Assigned even when the result is null, so that the sheet does not keep pointing to an image
    // bound earlier.
    m_data = TlvxModuleImage::boundImage(data, module);
    TlvxDataImage *image = m_data;
    if (!image)
        return;
    WysiwygPropertiesManager *manager = propertiesManager();
    // Binding sets the switches without their signals: only the user's toggling reaches the
    // sheet's own slots.
    const QSignalBlocker lightboxBlocker(cb_fancy_box);
    // Both blockers last to the end of the method and so cover all the bindings below.
    const QSignalBlocker groupBlocker(gb_grouped_fancybox);
    manager->addGroupBox(cb_fancy_box, &image->useFancyboxField());
    manager->addGroupBox(gb_grouped_fancybox, &image->fancyboxGroupedField());
    manager->addSpinBox(edit_fancybox_order, &image->fancyboxIndexField());
    manager->addComboBoxString(cb_group, &image->fancyboxGroupIdField());
    // groupedChanged does not run while the signals are blocked, so the order field's visibility
    // is set here by hand.
    edit_fancybox_order->setVisible(image->isFancyboxGrouped());
}

void InspectorImage_fancybox::fancyboxStateChanged(bool on)
{
    // There may be no inspector, no general sheet, or a sheet of another type under that name; in
    // each case general is null and the switch is not passed on.
    WysiwygInspector *owner = inspector();
    if (auto *general = owner ? qobject_cast<InspectorImage_general *>(
                            owner->sheet(QStringLiteral("InspectorImage_general")))
                              : nullptr)
        general->fancyboxStateChange(on);
}

void InspectorImage_fancybox::groupedChanged(bool on)
{
    // Only the order field is hidden; the group list stays in view, greyed out by its unchecked
    // box.
    edit_fancybox_order->setVisible(on);
}

void InspectorImage_fancybox::onEditDefaultSettings()
{
    FancyBoxSettingsDialog dialog(view());
    dialog.setWindowTitle(bt_fancybox_default_settings->text());
    if (dialog.exec() != QDialog::Accepted)
        return;
    // By now the dialog has put the settings into the project. What is left is to mark the site's
    // global settings as modified, if the project has them, since the change concerns more than
    // the image bound here.
    if (WebProject *project = WebProject::currentProject()) {
        if (SynchronizedContainer *script = project->siteGlobalSettings())
            script->setModified();
    }
    // Reached after every accepted dialog, with or without an open project; a cancelled one has
    // returned above.
    propertiesManager()->notifyPropertyChanged();
}
