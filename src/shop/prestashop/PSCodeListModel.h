#pragma once

#include <QStringListModel>

// A list of codes shown by name: the display and edit roles answer the name of a row's code, the
// user role the code itself, so a combo box shows names and its owner reads codes back.
class PSCodeListModel : public QStringListModel
{
    Q_OBJECT

public:
    using QStringListModel::QStringListModel;

    QVariant data(const QModelIndex &index, int role = Qt::DisplayRole) const override;
    void clear();
    // The first row whose whole code matches pattern (a case-insensitive regular expression);
    // invalid when none does.
    QModelIndex indexOf(const QString &pattern) const;

protected:
    virtual QString displayName(const QString &code) const = 0;
};
