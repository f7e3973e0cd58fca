#pragma once

#include <QHash>
#include <QPersistentModelIndex>
#include <QStyledItemDelegate>

class FlashVariablesModel;
class QAbstractItemView;

// Edits and draws the value cells of the Flash variables table with an editor suited to each
// variable's type (combo box, spin box, colour picker or text); names keep the standard editing.
class FlashVariablesDelegate : public QStyledItemDelegate
{
    Q_OBJECT

public:
    FlashVariablesDelegate(QAbstractItemView *view, FlashVariablesModel *model);

    bool eventFilter(QObject *watched, QEvent *event) override;
    void paint(QPainter *painter, const QStyleOptionViewItem &option,
               const QModelIndex &index) const override;
    QSize sizeHint(const QStyleOptionViewItem &option, const QModelIndex &index) const override;
    QWidget *createEditor(QWidget *parent, const QStyleOptionViewItem &option,
                          const QModelIndex &index) const override;
    void setEditorData(QWidget *editor, const QModelIndex &index) const override;
    void setModelData(QWidget *editor, QAbstractItemModel *model,
                      const QModelIndex &index) const override;

    // The colour of a value: "#" with 3, 6, 9 or 12 hexadecimal digits, or a colour keyword.
    static QColor colorFromValue(const QString &value);

public slots:
    void showMessage(const QModelIndex &index, const QString &title, const QString &message);

private:
    int typeOf(const QModelIndex &index) const;
    QWidget *viewportChildOf(QWidget *widget) const;

    QAbstractItemView *m_view;
    // The cell of every editor made; the view may already have let one go.
    mutable QHash<const QObject *, QPersistentModelIndex> m_editorIndexes;
    FlashVariablesModel *m_model;
};
