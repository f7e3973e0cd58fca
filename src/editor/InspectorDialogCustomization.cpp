/*
 * Shows one button that hands over to a dialog opener installed from elsewhere, so this sheet
 * needs no knowledge of the dialog. The opener is a single function shared by all instances and
 * looked up at each click, so installing one also serves sheets that already exist.
 */
#include "editor/InspectorDialogCustomization.h"

#include <QCoreApplication>
#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

namespace {

// A function-local static is built on first use, so an opener can be installed even during static
// initialisation of another unit.
InspectorDialogCustomization::DialogOpener &installedDialogOpener()
{
    static InspectorDialogCustomization::DialogOpener opener;
    return opener;
}

// The context and the English text together are the translation key; changing either loses the
// existing translation.
QString customizationFormText(const char *text)
{
    return QCoreApplication::translate("inspect_dialog_customizationClass", text);
}

} // namespace

InspectorDialogCustomization::InspectorDialogCustomization(QWidget *parent)
    : WysiwygInspectorSheet(parent)
{
    setObjectName(QStringLiteral("inspect_dialog_customizationClass"));
    resize(250, 333);
    setMaximumSize(250, 333);
    setWindowTitle(QString());
    setStyleSheet(QStringLiteral("*{font-size:11px;}"));
    auto *layout = new QVBoxLayout(this);
    layout->setSpacing(0);
    layout->setContentsMargins(0, 0, 0, 0);
    auto *group = new QGroupBox(customizationFormText("Interface window"), this);
    group->setFlat(true);
    auto *groupLayout = new QGridLayout(group);
    groupLayout->setSpacing(10);
    groupLayout->setContentsMargins(10, 10, 10, 10);
    auto *label = new QLabel(
        customizationFormText("Click on this button to modify the colors of your websote "
                              "interface's windows. (Search results, etc...)"),
        group);
    label->setWordWrap(true);
    groupLayout->addWidget(label, 0, 0);
    bt_dialog_customization = new QPushButton(customizationFormText("Dialog customization"), group);
    bt_dialog_customization->setObjectName(QStringLiteral("bt_dialog_customization"));
    groupLayout->addWidget(bt_dialog_customization, 1, 0);
    layout->addWidget(group);
    layout->addStretch();
    // Connects the button's clicked signal to on_bt_dialog_customization_clicked by object name,
    // so it has to run after the button is created and named.
    QMetaObject::connectSlotsByName(this);
}

void InspectorDialogCustomization::setDialogOpener(const DialogOpener &opener)
{
    installedDialogOpener() = opener;
}

void InspectorDialogCustomization::on_bt_dialog_customization_clicked()
{
    // An empty std::function tests false. The dialog's parent is the top-level window around the
    // sheet, not the sheet itself.
    if (const DialogOpener &opener = installedDialogOpener())
        opener(window());
}
