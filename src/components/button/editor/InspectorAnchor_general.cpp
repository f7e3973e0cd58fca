/*
 * Builds a sheet with one text field and binds that field to the name of the selected anchor. The
 * constructor creates the widgets once; initMapProperties then gives the properties manager the
 * address of the anchor's own field, so no slot is needed here to carry the text over.
 */
#include "components/button/editor/InspectorAnchor_general.h"

#include "components/button/TlvxDataAnchor.h"
#include "components/button/editor/TlvxModuleAnchor.h"
#include "editor/WysiwygPropertiesManager.h"

#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QRegularExpressionValidator>
#include <QSpacerItem>
#include <QVBoxLayout>

InspectorAnchor_general::InspectorAnchor_general(QWidget *parent)
    : WysiwygInspectorSheet(parent)
{
    setObjectName(QStringLiteral("inspect_anchor_generalClass"));
    resize(200, 345);
    setMaximumWidth(250);
    setStyleSheet(QStringLiteral("*{font-size:11px;}"));
    setWindowTitle(tr("inspect_anchor_generalClass"));
    auto *layout = new QVBoxLayout(this);
    layout->setObjectName(QStringLiteral("verticalLayout_2"));
    layout->setSpacing(0);
    layout->setContentsMargins(0, 0, 0, 0);

    auto *holder = new QWidget(this);
    holder->setObjectName(QStringLiteral("widget"));
    auto *grid = new QGridLayout(holder);
    grid->setObjectName(QStringLiteral("gridLayout"));
    grid->setContentsMargins(0, 0, 0, 0);
    grid->setHorizontalSpacing(0);
    grid->setVerticalSpacing(6);
    auto *label = new QLabel(tr("Anchor name"), holder);
    label->setObjectName(QStringLiteral("label"));
    label->setStyleSheet(QStringLiteral(".QLabel{font-weight:bold;}"));
    grid->addWidget(label, 0, 0);
    edit_anchor_name = new QLineEdit(holder);
    edit_anchor_name->setObjectName(QStringLiteral("edit_anchor_name"));
    // The validator matches the whole text: a character outside the set is refused as typed.
    edit_anchor_name->setValidator(new QRegularExpressionValidator(
        QRegularExpression(QStringLiteral("[A-Za-z0-9_-]+")), edit_anchor_name));
    // The length limit also cuts text set from code, while the validator restricts only what the
    // user types. A name of 20 characters would show its first 15.
    edit_anchor_name->setMaxLength(15);
    grid->addWidget(edit_anchor_name, 1, 0);
    layout->addWidget(holder);
    // The expanding spacer takes the spare height and keeps the field at the top.
    layout->addItem(new QSpacerItem(20, 290, QSizePolicy::Minimum, QSizePolicy::Expanding));
}

void InspectorAnchor_general::initMapProperties(WysiwygDataGeneric *data,
                                                WysiwygModuleGeneric *module)
{
    // Nothing is bound when boundAnchor finds no anchor for this data and module.
    if (TlvxDataAnchor *anchor = TlvxModuleAnchor::boundAnchor(data, module))
        propertiesManager()->addLineEdit(edit_anchor_name, &anchor->anchorNameField());
}
