#pragma once

#include <QStyledItemDelegate>

class ResourcesPagesTreeView;

// Paints the rows of a pages tree: the selection as a band across the whole view, and the
// colour marker of the row's template, at the right end of a template row or at the left edge
// of a page row.
class ResourcesPagesTreeViewDelegate : public QStyledItemDelegate
{
    Q_OBJECT

public:
    explicit ResourcesPagesTreeViewDelegate(QObject *parent);

    void paint(QPainter *painter, const QStyleOptionViewItem &option,
               const QModelIndex &index) const override;
    void paintRow(QPainter *painter, const QStyleOptionViewItem &option,
                  const QModelIndex &index) const;
    QWidget *createEditor(QWidget *parent, const QStyleOptionViewItem &option,
                          const QModelIndex &index) const override;
    // The marker of a template colour, drawn once per colour and mode for every view.
    static QPixmap markerPixmap(const QColor &colour, const QSize &size, bool templateMode);

private:
    ResourcesPagesTreeView *m_treeView;
};
