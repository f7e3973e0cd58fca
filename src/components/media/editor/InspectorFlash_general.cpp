/*
 * Builds the property sheet of a Flash movie and binds it to a component. The constructor only
 * lays out the title field and the link chooser, since no component is known yet.
 * initMapProperties later hands the properties manager pointers to the component's own fields, so
 * nothing here copies values between widgets and data.
 */
#include "components/media/editor/InspectorFlash_general.h"

#include "components/media/TlvxDataFlash.h"
#include "components/media/editor/TlvxModuleFlash.h"
#include "editor/TlvxLinkWidget.h"
#include "editor/WysiwygInspector.h"
#include "editor/WysiwygPropertiesManager.h"

#include <QCoreApplication>
#include <QLabel>
#include <QLineEdit>
#include <QVBoxLayout>

InspectorFlash_general::InspectorFlash_general(QWidget *parent)
    : WysiwygInspectorSheet(parent)
{
    if (objectName().isEmpty())
        setObjectName(QStringLiteral("inspect_flash_generalClass"));
    resize(200, 360);
    setStyleSheet(QStringLiteral("*{font-size:11px;}"));
    auto *verticalLayout_2 = new QVBoxLayout(this);
    verticalLayout_2->setSpacing(0);
    verticalLayout_2->setContentsMargins(0, 0, 0, 0);

    auto *widget = new QWidget(this);
    widget->setObjectName(QStringLiteral("widget"));
    auto *verticalLayout = new QVBoxLayout(widget);
    verticalLayout->setContentsMargins(0, 0, 0, 0);
    auto *label_2
        = new QLabel(QCoreApplication::translate("inspect_flash_generalClass", "Title"), widget);
    label_2->setObjectName(QStringLiteral("label_2"));
    label_2->setStyleSheet(QStringLiteral(".QLabel {font-weight: bold;}"));
    verticalLayout->addWidget(label_2);
    component_description = new QLineEdit(widget);
    component_description->setObjectName(QStringLiteral("component_description"));
    verticalLayout->addWidget(component_description);
    verticalLayout_2->addWidget(widget);
    verticalLayout_2->addSpacerItem(
        new QSpacerItem(8, 16, QSizePolicy::Minimum, QSizePolicy::Fixed));

    // Null when the sheet has no parent or the parent is not an inspector; the sheet is still
    // built, and the link widget then gets a null host.
    auto *host = qobject_cast<WysiwygInspector *>(parent);
    link_widget = new TlvxLinkWidget(this, 111, host);
    link_widget->setObjectName(QStringLiteral("link_widget"));
    link_widget->setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Expanding);
    verticalLayout_2->addWidget(link_widget);

    // The options are combined as flags: a movie can be given as a file or as a web address.
    link_widget->setOptions(TlvxLinkWidget::FileLinkOption | TlvxLinkWidget::WebLinkOption);
    link_widget->setHostInspector(host);
}

void InspectorFlash_general::initMapProperties(WysiwygDataGeneric *data,
                                               WysiwygModuleGeneric *module)
{
    // Done ahead of the type check, so the list of link types is filled even when nothing gets
    // bound.
    link_widget->fillLinkTypes();
    auto *flash = dynamic_cast<TlvxDataFlash *>(data);
    // Data and module must both be of the Flash kind. A null argument fails here too, because
    // dynamic_cast of null gives null.
    if (!flash || !dynamic_cast<TlvxModuleFlash *>(module))
        return;
    WysiwygPropertiesManager *manager = propertiesManager();
    manager->addLineEdit(component_description, &flash->descriptionField());
    manager->addXmlMappingWidget(link_widget, &flash->file());
}
