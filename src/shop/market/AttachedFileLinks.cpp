/*
 * Keeps the links in the list widget itself: each row carries its HyperLink as data and a text
 * made from it. Adding and editing both run the link dialog and write to the list only when it is
 * accepted. None of these functions refreshes the buttons, so the caller has to call
 * updateButtons() after a change of rows or selection.
 */
#include "shop/market/AttachedFileLinks.h"

#include "editor/TlvxLinkDialog.h"
#include "project/ApplicationSettings.h"
#include "project/WebProject.h"

#include <QAbstractButton>
#include <QListWidget>

namespace {

// Link dialog options: file links only, without "No link"; adding also hides the script button.
constexpr int attachLinkOptions = 0x211;
constexpr int attachedLinkEditOptions = 0x11;

// Sets text and data together, so that a row never describes a link other than the one it holds.
void showAttachedLink(QListWidgetItem *item, const HyperLink &link)
{
    item->setText(link.description(WebProject::currentProject(), false));
    item->setData(Qt::UserRole, QVariant::fromValue(link));
}

} // namespace

namespace AttachedFileLinks {

// Building the item with the list as parent appends it and gives the list ownership. The row limit
// is not checked here, only in addRow().
void appendRow(QListWidget *list, const HyperLink &link)
{
    showAttachedLink(new QListWidgetItem(list), link);
}

QList<HyperLink> links(const QListWidget *list)
{
    QList<HyperLink> result;
    for (int row = 0; row < list->count(); ++row)
        result.append(list->item(row)->data(Qt::UserRole).value<HyperLink>());
    return result;
}

QStringList publishedPaths(const QList<HyperLink> &links)
{
    QStringList paths;
    // Undefined links are skipped, so the result can be shorter than the input and its positions
    // need not match the rows.
    for (const HyperLink &link : links) {
        if (link.isDefined())
            paths.append(ApplicationSettings::siteFilesFolderName() + QLatin1Char('/')
                         + link.getUrl());
    }
    return paths;
}

void addRow(QListWidget *list, QWidget *parent)
{
    // Checked before the dialog opens, so the user never fills in a link that could not be added.
    if (list->count() >= maximumRows)
        return;
    TlvxLinkDialog dialog(parent, HyperLink(), attachLinkOptions, nullptr);
    if (dialog.exec() != QDialog::Accepted)
        return;
    appendRow(list, dialog.link());
    QListWidgetItem *item = list->item(list->count() - 1);
    list->setCurrentItem(item);
    list->scrollToItem(item);
}

void editSelectedRow(QListWidget *list, QWidget *parent)
{
    const QList<QListWidgetItem *> selected = list->selectedItems();
    if (selected.isEmpty())
        return;
    QListWidgetItem *item = selected.first();
    TlvxLinkDialog dialog(parent, item->data(Qt::UserRole).value<HyperLink>(),
                          attachedLinkEditOptions, nullptr);
    if (dialog.exec() == QDialog::Accepted)
        showAttachedLink(item, dialog.link());
}

void removeSelectedRow(QListWidget *list)
{
    const QList<QListWidgetItem *> selected = list->selectedItems();
    // Deleting a QListWidgetItem also takes it out of its list.
    if (!selected.isEmpty())
        delete selected.first();
}

void updateButtons(const QListWidget *list, QAbstractButton *add, QAbstractButton *remove,
                   QAbstractButton *edit)
{
    const bool hasSelection = !list->selectedItems().isEmpty();
    add->setEnabled(list->count() < maximumRows);
    remove->setEnabled(hasSelection);
    edit->setEnabled(hasSelection);
}

} // namespace AttachedFileLinks
