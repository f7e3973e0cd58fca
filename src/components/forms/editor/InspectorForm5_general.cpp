#include "components/forms/editor/InspectorForm5_general.h"

#include "components/forms/TlvxDataContactForm5.h"
#include "components/forms/editor/TlvxModuleForm5.h"

#include <QCoreApplication>
#include <QPushButton>

namespace {

InspectorForm5_general::FormDesigner &installedFormDesigner()
{
    static InspectorForm5_general::FormDesigner designer;
    return designer;
}

} // namespace

InspectorForm5_general::InspectorForm5_general(QWidget *parent)
    : WysiwygInspectorSheet(parent)
{
    if (objectName().isEmpty())
        setObjectName(QStringLiteral("inspect_form5_generalClass"));
    resize(245, 552);
    setMaximumSize(300, QWIDGETSIZE_MAX);
    setStyleSheet(QString());
    bt_form_settings = new QPushButton(this);
    bt_form_settings->setObjectName(QStringLiteral("bt_form_settings"));
    bt_form_settings->setGeometry(38, 26, 166, 38);
    bt_form_settings->setText(
        QCoreApplication::translate("inspect_form5_generalClass", "Form settings"));
    bt_form_settings->setEnabled(false);
    setWindowTitle(
        QCoreApplication::translate("inspect_form5_generalClass", "inspect_form5_generalClass"));
    connect(bt_form_settings, &QPushButton::clicked, this,
            &InspectorForm5_general::onClickFormSettings);
}

void InspectorForm5_general::setFormDesigner(const FormDesigner &designer)
{
    installedFormDesigner() = designer;
}

void InspectorForm5_general::initMapProperties(WysiwygDataGeneric *data,
                                               WysiwygModuleGeneric *module)
{
    m_data = qobject_cast<TlvxModuleForm5 *>(module) ? dynamic_cast<TlvxDataContactForm5 *>(data)
                                                     : nullptr;
    bt_form_settings->setEnabled(m_data && installedFormDesigner());
}

void InspectorForm5_general::onClickFormSettings()
{
    const FormDesigner &designer = installedFormDesigner();
    if (!m_data || !designer)
        return;
    if (!designer(window(), m_data))
        return;
    m_data->updateDefinitionFiles();
    notifyPropertyChanged();
}
