/*
 * Gives property sheets their default answers and passes the binding work to a properties manager
 * the sheet owns as its QObject child. The view and the inspector are not stored but looked up
 * through the scene at each call. For that reason setScene has to come before attachModule, which
 * passes the view to the pickers as the owner of their dialogs.
 */
#include "editor/WysiwygInspectorSheet.h"

#include "editor/PickerImageWidget.h"
#include "editor/WysiwygPropertiesManager.h"
#include "editor/WysiwygScene.h"
#include "editor/WysiwygView.h"
#include "widgets/ColorControlPicker.h"

#include <QSignalBlocker>
#include <QSpinBox>

WysiwygInspectorSheet::WysiwygInspectorSheet(QWidget *parent)
    : QWidget(parent)
    , m_propertiesManager(new WysiwygPropertiesManager(this))
{}

bool WysiwygInspectorSheet::handleKeySequence(const QKeySequence &)
{
    return false;
}

int WysiwygInspectorSheet::minimumSheetHeight() const
{
    return 380;
}

QString WysiwygInspectorSheet::iconName() const
{
    return QStringLiteral("Background.png");
}

void WysiwygInspectorSheet::resetBindings()
{
    // The bindings point into working copies, so they are dropped together with the pointer to the
    // copy bound last.
    m_propertiesManager->clearBindings();
    m_currentData = nullptr;
}

void WysiwygInspectorSheet::setScene(WysiwygScene *scene)
{
    m_scene = scene;
    m_propertiesManager->setScene(scene);
}

WysiwygView *WysiwygInspectorSheet::view() const
{
    return m_scene ? m_scene->getView() : nullptr;
}

WysiwygInspector *WysiwygInspectorSheet::inspector() const
{
    WysiwygView *v = view();
    return v ? v->inspector() : nullptr;
}

void WysiwygInspectorSheet::attachModule(WysiwygModuleGeneric *module)
{
    m_propertiesManager->addModule(module);
    WysiwygView *owner = view();
    const QList<PickerImageWidget *> images = findChildren<PickerImageWidget *>();
    for (PickerImageWidget *picker : images)
        picker->setDialogParent(owner);
    const QList<ColorControlPicker *> colors = findChildren<ColorControlPicker *>();
    for (ColorControlPicker *picker : colors)
        picker->setPopupOwner(owner);
}

void WysiwygInspectorSheet::notifyPropertyChanged()
{
    m_propertiesManager->notifyPropertyChanged();
}

void WysiwygInspectorSheet::enableSpinBox(QSpinBox *spin, bool b)
{
    // Clearing first keeps a disabled box from showing an old number; enabling it again does not
    // bring the number back.
    if (!b)
        spin->clear();
    spin->setEnabled(b);
}

void WysiwygInspectorSheet::changeSpinBoxValue(QSpinBox *spin, int n)
{
    // Unblocked, valueChanged would reach the manager and be written as a user's edit.
    const QSignalBlocker blocker(spin);
    spin->setValue(n);
}
