/*
 * Builds the sheet for a Flash movie's variables and its two playback options, then binds it to a
 * component. Changes reach the properties manager by two routes: the check boxes are registered
 * with it, while the variables table raises its own signal, which the constructor forwards.
 */
#include "components/media/editor/InspectorFlash_variables.h"

#include "components/media/TlvxDataFlash.h"
#include "components/media/editor/TlvxModuleFlash.h"
#include "editor/UIFlashVariablesEditor.h"
#include "editor/WysiwygPropertiesManager.h"

#include <QCheckBox>
#include <QCoreApplication>
#include <QVBoxLayout>

InspectorFlash_variables::InspectorFlash_variables(QWidget *parent)
    : WysiwygInspectorSheet(parent)
{
    if (objectName().isEmpty())
        setObjectName(QStringLiteral("InspectorFlash_variables"));
    resize(200, 334);
    setStyleSheet(QStringLiteral("*{font-size:11px;}"));
    auto *verticalLayout_2 = new QVBoxLayout(this);
    verticalLayout_2->setSpacing(0);
    verticalLayout_2->setContentsMargins(0, 0, 0, 0);

    fveVarsEditor = new UIFlashVariablesEditor(this, false);
    fveVarsEditor->setObjectName(QStringLiteral("fveVarsEditor"));
    fveVarsEditor->setMinimumHeight(300);
    verticalLayout_2->addWidget(fveVarsEditor);
    verticalLayout_2->addSpacerItem(
        new QSpacerItem(8, 16, QSizePolicy::Minimum, QSizePolicy::Fixed));

    auto *widget = new QWidget(this);
    widget->setObjectName(QStringLiteral("widget"));
    // With the Maximum policy the options block does not grow taller than its size hint, so spare
    // height is not spent on it.
    widget->setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Maximum);
    auto *verticalLayout = new QVBoxLayout(widget);
    verticalLayout->setSpacing(0);
    verticalLayout->setContentsMargins(0, 0, 0, 0);
    cb_fullscreen = new QCheckBox(
        QCoreApplication::translate("InspectorFlash_variables", "Permit fullscreen mode"), widget);
    cb_fullscreen->setObjectName(QStringLiteral("cb_fullscreen"));
    verticalLayout->addWidget(cb_fullscreen);
    cb_loop = new QCheckBox(
        QCoreApplication::translate("InspectorFlash_variables", "Loop animation"), widget);
    cb_loop->setObjectName(QStringLiteral("cb_loop"));
    verticalLayout->addWidget(cb_loop);
    verticalLayout_2->addWidget(widget);

    // Thanks to Q_OBJECT, tr() uses the class name as its context, the same one the check box
    // texts name explicitly. The source text is the lookup key, so altering even one letter makes
    // existing translations miss.
    fveVarsEditor->setLabelText(tr("Optionnal flash variables"));
    // The table is not registered with the manager, so this connection is what reports an edited
    // variable. The manager also serves as the connection's context: it must exist by now, and Qt
    // drops the connection when it is destroyed.
    connect(fveVarsEditor, &UIFlashVariablesEditor::notifyPropertyChanged, propertiesManager(),
            [this] { propertiesManager()->notifyPropertyChanged(); });
}

void InspectorFlash_variables::initMapProperties(WysiwygDataGeneric *data,
                                                 WysiwygModuleGeneric *module)
{
    auto *flash = dynamic_cast<TlvxDataFlash *>(data);
    if (!flash || !dynamic_cast<TlvxModuleFlash *>(module))
        return;
    // The movie has no known variables: the table shows the component's own list only.
    fveVarsEditor->setDefaultVariables(FlashVariableList());
    // The table receives the address of the component's own list, which stays the component's
    // property.
    fveVarsEditor->setVariables(&flash->flashVariables());
    WysiwygPropertiesManager *manager = propertiesManager();
    manager->addCheckBox(cb_fullscreen, &flash->fullscreenField());
    manager->addCheckBox(cb_loop, &flash->loopField());
}
