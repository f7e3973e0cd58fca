/*
 * Builds a placement that is valid from the start, unlike a default-constructed one, and keeps the
 * data pointer without taking ownership.
 */
#include "project/ComponentPlacement.h"

ComponentPlacement::ComponentPlacement(TlvxDataGeneric *data, const QRect &rect, int z)
    : m_rect(rect)
    , m_valid(true)
    , m_data(data)
    , m_z(z)
{}
