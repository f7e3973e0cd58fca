#pragma once

#include <QIcon>
#include <QKeySequence>
#include <QSize>
#include <QString>

class QAbstractButton;
class QButtonGroup;
class QFrame;

// What the text style and alignment rows share: their checkable themed buttons laid out left to
// right, the size rule over the buttons that are shown, and showing or hiding one of them.
namespace InspectorButtonRow {

// Lays the frame out as a row without margins or spacing followed by a stretch.
void prepare(QFrame *frame);
QAbstractButton *addButton(QFrame *frame, QButtonGroup *group, int id, const QString &toolTip,
                           const QKeySequence &shortcut, const QIcon &icon);
// Width: the shown buttons' minimum widths plus one pixel between two of them; height: the
// largest minimum height; invalid when no button is shown.
QSize minimumSizeHint(const QButtonGroup *group);
void setButtonShown(QFrame *frame, QButtonGroup *group, int id, bool shown);

} // namespace InspectorButtonRow
