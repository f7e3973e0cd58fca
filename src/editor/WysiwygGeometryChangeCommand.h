#pragma once

#include "editor/WysiwygSceneCommand.h"
#include "project/WysiwygComponentGeometricData.h"

#include <QList>

// Changes the geometry of components: moves, resizes, rotations, restacking and layer changes.
// Successive changes of one kind (other than moves) of the same components merge into one step.
class WysiwygGeometryChangeCommand : public WysiwygSceneCommand
{
public:
    WysiwygGeometryChangeCommand(WysiwygScene *scene, const QStringList &ids, const QString &kind,
                                 const QList<WysiwygComponentGeometricData> &newGeometries,
                                 QUndoCommand *parent = nullptr);
    WysiwygGeometryChangeCommand(WysiwygScene *scene, const QString &id, const QString &kind,
                                 const WysiwygComponentGeometricData &newGeometry,
                                 QUndoCommand *parent = nullptr);

    void undo() override;
    void redo() override;
    int id() const override { return 1; }
    bool mergeWith(const QUndoCommand *other) override;

    QString kind() const { return m_kind; }

private:
    void apply(const QList<WysiwygComponentGeometricData> &geometries);

    QList<WysiwygComponentGeometricData> m_oldGeometries;
    QList<WysiwygComponentGeometricData> m_newGeometries;
    QStringList m_ids;
    QString m_kind;
};
