#include "editor/WysiwygUndoHistoryDialog.h"

#include "editor/WysiwygScene.h"
#include "editor/WysiwygSceneCommand.h"
#include "ui_WysiwygUndoHistoryDialog.h"

#include <QItemSelectionModel>
#include <QUndoStack>

namespace {

WysiwygSceneCommand *sceneCommand(const QUndoStack *stack, int index)
{
    return dynamic_cast<WysiwygSceneCommand *>(const_cast<QUndoCommand *>(stack->command(index)));
}

} // namespace

WysiwygUndoHistoryDialog::WysiwygUndoHistoryDialog(QWidget *parent, WysiwygScene *scene)
    : QDialog(parent, Qt::Tool)
    , ui(std::make_unique<Ui::WysiwygUndoHistoryDialogClass>())
{
    ui->setupUi(this);
    connect(ui->buttonBox, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(ui->buttonBox, &QDialogButtonBox::rejected, this, &QDialog::reject);
    setAttribute(Qt::WA_DeleteOnClose);

    ui->undoView->setScene(scene);
    ui->undoView->setStack(scene->undoStack());
    // A row selected by the user first decides which steps select their components.
    QItemSelectionModel *selection = ui->undoView->selectionModel();
    disconnect(selection, &QItemSelectionModel::currentChanged, ui->undoView->model(), nullptr);
    connect(selection, &QItemSelectionModel::currentChanged, this,
            &WysiwygUndoHistoryDialog::beforeUndoRedoSelectionChanged);
    show();
}

WysiwygUndoHistoryDialog::~WysiwygUndoHistoryDialog() = default;

WysiwygUndoView *WysiwygUndoHistoryDialog::undoView() const
{
    return ui->undoView;
}

void WysiwygUndoHistoryDialog::beforeUndoRedoSelectionChanged(const QModelIndex &current,
                                                              const QModelIndex &previous)
{
    QUndoStack *stack = ui->undoView->stack();
    if (!stack || !current.isValid())
        return;
    const int c = current.row();
    const int p = previous.row();
    // The model selects the stack's row again after every change of the stack, with an invalid
    // previous row: that is no jump.
    if (p < 0 || c == stack->index() || c == p) {
        stack->setIndex(c);
        return;
    }
    const int first = qMin(c, p);
    const int last = qMax(c, p) - 1;
    const int appliedLast = c < p ? c : c - 1;
    for (int i = first; i <= last; ++i) {
        if (WysiwygSceneCommand *command = sceneCommand(stack, i))
            command->setSelectOnApply(i == appliedLast);
    }
    stack->setIndex(c);
    // Only the jump selects once: a later undo or redo of these steps selects again.
    for (int i = first; i <= last; ++i) {
        if (WysiwygSceneCommand *command = sceneCommand(stack, i))
            command->setSelectOnApply(true);
    }
}
