#pragma once

#include "project/HyperLink.h"

#include <QList>

class QAbstractButton;
class QListWidget;
class QWidget;

// The list of files attached to a custom payment script or to the custom checkout form: one row
// per link (its description as text, the HyperLink as Qt::UserRole data), five rows at most,
// edited through the hyperlink dialog restricted to the project's files.
namespace AttachedFileLinks {

constexpr int maximumRows = 5;

void appendRow(QListWidget *list, const HyperLink &link);
QList<HyperLink> links(const QListWidget *list);
// Where the published site keeps the file of each defined link: "vq_files/" and its URL.
QStringList publishedPaths(const QList<HyperLink> &links);

// Opens the hyperlink dialog on an empty file link; an accepted one becomes the current row.
void addRow(QListWidget *list, QWidget *parent);
// Opens the hyperlink dialog on the first selected row's link; nothing without a selection.
void editSelectedRow(QListWidget *list, QWidget *parent);
void removeSelectedRow(QListWidget *list);
// Add is enabled while the list is not full, remove and edit while a row is selected.
void updateButtons(const QListWidget *list, QAbstractButton *add, QAbstractButton *remove,
                   QAbstractButton *edit);

} // namespace AttachedFileLinks
