#pragma once

#include <QAbstractItemView>
#include <QDialog>
#include <QStringList>

#include <functional>
#include <memory>

class PreviewImagesWidget;
class QDialogButtonBox;
class QTabWidget;
class ResourcesFilesTreeView;
class ResourcesImagesTreeView;
class StylizedButton;
class StylizedGroupButton;

namespace Ui {
class ResourcesManagerDialogClass;
}

// The window over the site's resource library: the images tree with its thumbnails and the
// files tree on two tabs. It manages the library, or lets the user choose images or a file for
// another part of the program through the static choosers, which return resource keys (empty
// when the user cancels).
class ResourcesManagerDialog : public QDialog
{
    Q_OBJECT

public:
    enum Mode { ManagementMode = 0, ImageChoiceMode = 1, FileChoiceMode = 2 };

    explicit ResourcesManagerDialog(QWidget *parent = nullptr);
    ~ResourcesManagerDialog() override;

    // Opens the manager on the files tab for "files", on the images tab otherwise.
    static void openManager(QWidget *parent, const QString &tabName);
    static QString chooseImage(QWidget *parent, const QString &title, const QString &currentKey,
                               const QString &importFolder);
    static QStringList chooseImages(QWidget *parent, const QString &title,
                                    const QString &currentKey);
    static QString chooseFile(QWidget *parent, const QString &title, const QString &currentKey,
                              const QStringList &fileFilters);
    // Whether the page open in the editor has no unsaved change; false, after saying so, when
    // no main window can tell.
    static bool currentPageSaved();

    void setMode(int mode);
    void setSelectionMode(QAbstractItemView::SelectionMode selectionMode);
    void setPageSaved(bool saved);
    void setImportFolder(const QString &folder);
    void setFileFilters(const QStringList &filters);
    void selectKey(const QString &key);
    void selectTab(const QString &tabName);
    void applyDefaultTitle();
    QStringList selectedKeys() const { return m_selectedKeys; }

    ResourcesImagesTreeView *imagesTree() const;
    ResourcesFilesTreeView *filesTree() const;
    PreviewImagesWidget *preview() const;
    QTabWidget *tabWidget() const;
    QDialogButtonBox *buttonBox() const;

    // Closes the window; the editor reads the open page again when a removal changed it.
    void done(int result) override;

protected slots:
    void onCurrentSeletedKey();
    void acceptDoubleClic();
    void doAccept();

private:
    void reloadRewrittenPage();
    // The keys the current tab's tree has selected.
    QStringList chosenKeys() const;
    // A chooser accepts only a choice: its OK button waits for one.
    void updateAcceptButton();
    // A button of a group, with its picture and tool tip.
    static StylizedButton *addGroupButton(StylizedGroupButton *group, const QString &icon,
                                          const QString &toolTip);
    // Runs a chooser dialog in the mode, prepare adding what the chooser sets besides; the
    // selected keys when accepted.
    static QStringList runChooser(QWidget *parent, const QString &title, int mode,
                                  QAbstractItemView::SelectionMode selectionMode,
                                  const QString &currentKey,
                                  const std::function<void(ResourcesManagerDialog &)> &prepare);

    std::unique_ptr<Ui::ResourcesManagerDialogClass> m_form;
    QStringList m_selectedKeys;
    int m_mode = ManagementMode;
};
