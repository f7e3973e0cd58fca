#pragma once

#include <QDialog>
#include <QModelIndex>

#include <memory>

namespace Ui {
class WysiwygUndoHistoryDialogClass;
}

class WysiwygScene;
class WysiwygUndoView;

// The undo history of the page being edited, in a small tool window: one row per step, the
// first row for the page as it was read. Selecting a row undoes or redoes every step up to it,
// and only the last step applied selects its components.
class WysiwygUndoHistoryDialog : public QDialog
{
    Q_OBJECT

public:
    WysiwygUndoHistoryDialog(QWidget *parent, WysiwygScene *scene);
    ~WysiwygUndoHistoryDialog() override;

    WysiwygUndoView *undoView() const;

public slots:
    void beforeUndoRedoSelectionChanged(const QModelIndex &current, const QModelIndex &previous);

private:
    std::unique_ptr<Ui::WysiwygUndoHistoryDialogClass> ui;
};
