/*
 * Builds the corner and border rows in one pass and returns plain pointers to the widgets, which
 * the caller then binds. The group owns everything created here, so the returned struct can be
 * copied or dropped freely. The object names let the widgets be found or connected by name.
 */
#include "editor/InspectorBorderRows.h"

#include "editor/EditCssCornerDialog.h"
#include "widgets/ColorControlPicker.h"
#include "widgets/StylizedButtonV2.h"

#include <QComboBox>
#include <QCoreApplication>
#include <QGridLayout>
#include <QGroupBox>
#include <QIcon>
#include <QLabel>

// The group must not have a layout yet, since a widget takes only one. The layout is handed back
// too, and its rows from 2 on are left free.
InspectorBorderRows InspectorBorderRows::build(QGroupBox *group, const char *context)
{
    InspectorBorderRows rows;
    rows.layout = new QGridLayout(group);
    rows.layout->setContentsMargins(10, 10, 10, 0);
    rows.layout->addWidget(new QLabel(QCoreApplication::translate(context, "Corner"), group), 0, 0);
    rows.corner = new QComboBox(group);
    rows.corner->setObjectName(QStringLiteral("cb_corner"));
    EditCssCornerDialog::fillCornerComboBox(rows.corner);
    rows.layout->addWidget(rows.corner, 0, 1);
    rows.editCorner = new StylizedButtonV2(group);
    rows.editCorner->setObjectName(QStringLiteral("bt_edit_corner"));
    rows.editCorner->setFixedSize(22, 22);
    rows.editCorner->setIcon(QIcon(QStringLiteral(":/inspectors/edit-corner.png")));
    rows.editCorner->setTheme(QStringLiteral(":/inspectors/theme-button-generic"));
    rows.layout->addWidget(rows.editCorner, 0, 2);
    rows.borderLabel = new QLabel(QCoreApplication::translate(context, "Border"), group);
    rows.borderLabel->setObjectName(QStringLiteral("lBorder"));
    rows.layout->addWidget(rows.borderLabel, 1, 0);
    rows.borderSize = new QComboBox(group);
    rows.borderSize->setObjectName(QStringLiteral("cb_border_size"));
    // Each width is stored as item data as well as text, because index and width part ways after
    // 10: index 10 is width 10, index 11 is 15 and index 17, the last, is 45. Read the data, not
    // the index.
    for (int size = 0; size <= 10; ++size)
        rows.borderSize->addItem(QString::number(size), size);
    for (int size = 15; size <= 45; size += 5)
        rows.borderSize->addItem(QString::number(size), size);
    rows.layout->addWidget(rows.borderSize, 1, 1);
    rows.borderColor = new ColorControlPicker(group);
    rows.borderColor->setObjectName(QStringLiteral("bt_color_border"));
    rows.borderColor->setFixedSize(22, 22);
    rows.borderColor->setHasAlphaChoice(true);
    rows.layout->addWidget(rows.borderColor, 1, 2);
    return rows;
}
