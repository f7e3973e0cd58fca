#pragma once

#include "users/ProjectEntry.h"

#include <QAbstractTableModel>
#include <QList>

// The profiles of the user data folder, one row each, sorted by name: column 0 the size of the
// profile (its folder picture as decoration), column 1 its name.
class ProjectsModel : public QAbstractTableModel
{
    Q_OBJECT

public:
    static inline const QString folderPicture = QStringLiteral(":/mod_welcome_dialog/folder.png");

    explicit ProjectsModel(QObject *parent = nullptr);

    QString folder() const { return m_folder; }
    const QList<ProjectEntry> &entries() const { return m_entries; }
    // The first row of an equal entry, in column; invalid when none.
    QModelIndex indexOf(const ProjectEntry &entry, int column) const;

    int rowCount(const QModelIndex &parent = QModelIndex()) const override;
    int columnCount(const QModelIndex &parent = QModelIndex()) const override;
    QVariant data(const QModelIndex &index, int role = Qt::DisplayRole) const override;

public slots:
    // Reads the profiles again. Nothing changes, and nothing is announced, while the list of
    // profile files is the same; otherwise selections follow their profiles.
    void update();

private:
    QString m_folder;
    QList<ProjectEntry> m_entries;
};
