/*
 * Builds the sheet of a frame component and keeps its ID label in step with the edited properties.
 * The constructor lays out the widgets and subscribes to the manager's change signal.
 * initMapProperties then selects the frame, binds its fields and fills the label for the first
 * time. The two halves share m_data: it names the frame whose ID is shown, and null means there is
 * none.
 */
#include "components/media/editor/InspectorFrame_general.h"

#include "components/media/TlvxDataFrame.h"
#include "components/media/editor/TlvxModuleFrame.h"
#include "editor/PickerBoolCheckWidget.h"
#include "editor/TlvxLinkWidget.h"
#include "editor/WysiwygInspector.h"
#include "editor/WysiwygPropertiesManager.h"

#include <QCoreApplication>
#include <QLabel>
#include <QLineEdit>
#include <QVBoxLayout>

namespace {

// Looks texts up under the form's context, which differs from the class name; tr() would search
// under InspectorFrame_general and miss translations stored here.
QString frameFormText(const char *text)
{
    return QCoreApplication::translate("inspect_frame_generalClass", text);
}

} // namespace

InspectorFrame_general::InspectorFrame_general(QWidget *parent)
    : WysiwygInspectorSheet(parent)
{
    if (objectName().isEmpty())
        setObjectName(QStringLiteral("inspect_frame_generalClass"));
    resize(200, 306);
    setStyleSheet(QStringLiteral("*{font-size:11px;}"));
    setWindowTitle(frameFormText("inspect_frame_generalClass"));
    auto *verticalLayout_2 = new QVBoxLayout(this);
    verticalLayout_2->setSpacing(0);
    verticalLayout_2->setContentsMargins(0, 0, 0, 0);

    auto *widget = new QWidget(this);
    widget->setObjectName(QStringLiteral("widget"));
    auto *verticalLayout = new QVBoxLayout(widget);
    verticalLayout->setContentsMargins(0, 0, 0, 0);
    auto *label = new QLabel(frameFormText("Title"), widget);
    label->setObjectName(QStringLiteral("label"));
    label->setStyleSheet(QStringLiteral(".QLabel {font-weight: bold;}"));
    label->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    verticalLayout->addWidget(label);
    component_description = new QLineEdit(widget);
    component_description->setObjectName(QStringLiteral("component_description"));
    verticalLayout->addWidget(component_description);
    label_frame_id = new QLabel(widget);
    label_frame_id->setObjectName(QStringLiteral("label_frame_id"));
    // Lets the user select and copy the ID, for instance to use it as a link target, without being
    // able to edit it.
    label_frame_id->setTextInteractionFlags(Qt::TextBrowserInteraction);
    verticalLayout->addWidget(label_frame_id);
    verticalLayout_2->addWidget(widget);
    verticalLayout_2->addSpacerItem(
        new QSpacerItem(20, 10, QSizePolicy::Minimum, QSizePolicy::Fixed));

    auto *widget_2 = new QWidget(this);
    widget_2->setObjectName(QStringLiteral("widget_2"));
    auto *horizontalLayout = new QHBoxLayout(widget_2);
    horizontalLayout->setSpacing(0);
    horizontalLayout->setContentsMargins(0, 0, 0, 0);
    cb_enabled_preview = new PickerBoolCheckWidget(widget_2);
    cb_enabled_preview->setObjectName(QStringLiteral("cb_enabled_preview"));
    cb_enabled_preview->setText(frameFormText("Enable preview"));
    horizontalLayout->addWidget(cb_enabled_preview);
    verticalLayout_2->addWidget(widget_2);
    verticalLayout_2->addSpacerItem(
        new QSpacerItem(20, 10, QSizePolicy::Minimum, QSizePolicy::Fixed));

    // The cast gives null for a missing parent or one that is not an inspector, and the link
    // widget is then created without a host.
    auto *host = qobject_cast<WysiwygInspector *>(parent);
    link_widget = new TlvxLinkWidget(this, 111, host);
    link_widget->setObjectName(QStringLiteral("link_widget"));
    link_widget->setMinimumHeight(200);
    verticalLayout_2->addWidget(link_widget);

    link_widget->setOptions(13);
    link_widget->setHostInspector(host);
    // Connected once here rather than in initMapProperties, where every new binding would add
    // another connection and repeat the slot. A signal arriving before a frame is chosen does
    // nothing, as m_data starts out null.
    connect(propertiesManager(), &WysiwygPropertiesManager::propertiesChanged, this,
            &InspectorFrame_general::onPropertiesChanged);
}

void InspectorFrame_general::initMapProperties(WysiwygDataGeneric *data,
                                               WysiwygModuleGeneric *module)
{
    // Reset before the type check, so that after an early return the slot cannot go on reading the
    // previously selected frame.
    m_data = nullptr;
    link_widget->fillLinkTypes();
    auto *frame = dynamic_cast<TlvxDataFrame *>(data);
    if (!frame || !dynamic_cast<TlvxModuleFrame *>(module))
        return;
    // Set ahead of the bindings, so a change signal raised while they are made already finds the
    // new frame.
    m_data = frame;
    WysiwygPropertiesManager *manager = propertiesManager();
    manager->addCheckBox(cb_enabled_preview, &frame->previewEnabledField());
    manager->addLineEdit(component_description, &frame->descriptionField());
    manager->addXmlMappingWidget(link_widget, &frame->link());
    // The label is not bound through the manager, so it is filled directly instead of waiting for
    // the first edit.
    onPropertiesChanged();
}

void InspectorFrame_general::onPropertiesChanged()
{
    if (m_data) {
        // The label text holds markup, so the name is escaped: an ampersand or angle bracket in it
        // appears as typed rather than being parsed.
        label_frame_id->setText(QStringLiteral("ID: <b>")
                                + TlvxDataFrame::frameName(m_data).toHtmlEscaped()
                                + QStringLiteral("</b>"));
    }
}
