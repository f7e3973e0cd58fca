#pragma once

#include "resources/VirtualTreeView.h"

#include <functional>

// The site's own files as a tree, with the command that replaces a library file by a file of
// the user's, by default the one it was copied from.
class ResourcesFilesTreeView : public VirtualTreeView
{
    Q_OBJECT

public:
    // Asks for one file to open (parent, caption, start location, filters joined by "\n");
    // empty when cancelled.
    using OpenFileChooser
        = std::function<QString(QWidget *, const QString &, const QString &, const QString &)>;

    explicit ResourcesFilesTreeView(QWidget *parent = nullptr);

    // Shows the files tree of the site.
    void loadFiles();
    static QString refreshFileText();
    // Name, size, date and key columns of a library tree.
    static QStringList libraryHeaderLabels();
    // Replaces the file dialog; an empty chooser restores it.
    static void setOpenFileChooser(const OpenFileChooser &chooser);

public slots:
    void refreshFile();

protected:
    VirtualTreeViewItem *createItem(VirtualDirectory *node) override;
    void contextMenuEvent(QContextMenuEvent *event) override;

private:
    void tell(const QString &text);
};
