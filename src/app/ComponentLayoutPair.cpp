/*
 * Compares the pair and takes it out of a QVariant; the type test keeps a variant of another type
 * from being converted, leaving the defaults.
 */
#include "app/ComponentLayoutPair.h"

ComponentLayoutPair::ComponentLayoutPair(int blockKind, const QString &layoutName)
    : kind(blockKind)
    , layout(layoutName)
{}

ComponentLayoutPair::ComponentLayoutPair(const QVariant &variant)
{
    if (variant.metaType() == QMetaType::fromType<ComponentLayoutPair>())
        *this = variant.value<ComponentLayoutPair>();
}

bool ComponentLayoutPair::operator==(const ComponentLayoutPair &other) const
{
    return kind == other.kind && layout == other.layout;
}
