#pragma once

#include <QMetaType>
#include <QString>
#include <QVariant>

// The shop block and product layout a style-sheet request of the main window is about; it
// travels inside a QVariant as a dynamic property of the pending request.
struct ComponentLayoutPair
{
    // 0 cart block, 1 account block, 2 currency block, 3 product block.
    int kind = 0;
    // The product block's layout name; empty for the other kinds.
    QString layout;

    ComponentLayoutPair() = default;
    ComponentLayoutPair(int blockKind, const QString &layoutName);
    // A null variant, or one of another type, gives the default value.
    explicit ComponentLayoutPair(const QVariant &variant);

    bool operator==(const ComponentLayoutPair &other) const;
};

Q_DECLARE_METATYPE(ComponentLayoutPair)
