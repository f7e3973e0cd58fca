#pragma once

#include "project/shop/PSExposablePropertyGroupList.h"

#include <QAbstractItemModel>
#include <QColor>
#include <QPixmap>

class QWidget;

// The style groups of one shop block as a two-level tree: groups on top, their properties
// below, the name in column 0 and the value, editable in place, in column 1. The model edits
// its own copy: the list given to setGroups never changes through it.
class PSExposablePropertyGroupListModel : public QAbstractItemModel
{
    Q_OBJECT

public:
    // The owner's font is the base of the shown fonts.
    explicit PSExposablePropertyGroupListModel(QWidget *parent = nullptr);

    void setGroups(const PSExposablePropertyGroupList &groups);
    void clear();
    PSExposablePropertyGroupList groups() const { return m_groups; }

    // The model's own group or property behind an index of that row type; null, with a warning
    // for an index of another type, when there is none. Valid until the content changes.
    PSExposablePropertyGroup *indexGroup(const QModelIndex &index) const;
    PSExposableProperty *indexProperty(const QModelIndex &index) const;

    // The 14 x 14 swatch of a colour, shared through the application's pixmap cache.
    QPixmap pixmap(const QColor &color) const;
    // A colour value as stored or as its name; invalid when it is neither.
    static QColor colorValue(const QVariant &value);

    QModelIndex index(int row, int column,
                      const QModelIndex &parent = QModelIndex()) const override;
    QModelIndex parent(const QModelIndex &index) const override;
    int rowCount(const QModelIndex &parent = QModelIndex()) const override;
    int columnCount(const QModelIndex &parent = QModelIndex()) const override;
    QVariant data(const QModelIndex &index, int role = Qt::DisplayRole) const override;
    bool setData(const QModelIndex &index, const QVariant &value, int role = Qt::EditRole) override;
    QVariant headerData(int section, Qt::Orientation orientation,
                        int role = Qt::DisplayRole) const override;
    Qt::ItemFlags flags(const QModelIndex &index) const override;

signals:
    // After setGroups or clear removed a non-empty content.
    void contentCleared();

private:
    // Whether the index is one of this model's and lies inside the counts under its parent.
    bool isInside(const QModelIndex &index) const;
    QVariant groupData(const PSExposablePropertyGroup &group, int column, int role) const;
    QVariant propertyData(const PSExposableProperty &property, int column, int role) const;
    QFont baseFont() const;
    static QIcon thumbnail(const PSExposableProperty &property);

    QWidget *m_owner;
    // Shared with the caller's list until the first access through indexGroup or
    // indexProperty, which detaches it (hence mutable: those are const queries).
    mutable PSExposablePropertyGroupList m_groups;
};
