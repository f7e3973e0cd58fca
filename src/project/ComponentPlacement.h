#pragma once

#include <QRect>

class TlvxDataGeneric;

// One component as the page writer orders and places it: its rectangle, its data object (not
// owned) and the z it is written with.
class ComponentPlacement
{
public:
    ComponentPlacement() = default;
    ComponentPlacement(TlvxDataGeneric *data, const QRect &rect, int z);

    QRect rect() const { return m_rect; }
    void setRect(const QRect &rect) { m_rect = rect; }
    TlvxDataGeneric *data() const { return m_data; }
    void setData(TlvxDataGeneric *data) { m_data = data; }
    int z() const { return m_z; }
    void setZ(int z) { m_z = z; }
    bool isValid() const { return m_valid; }
    void invalidate() { m_valid = false; }

private:
    QRect m_rect;
    bool m_valid = false;
    TlvxDataGeneric *m_data = nullptr;
    int m_z = 0;
};
