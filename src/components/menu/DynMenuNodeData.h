#pragma once

#include "core/xml/XmlMapping.h"

#include <QString>

class ResourceReferenceOperation;

// One menu item's entry in one language: its label and what measuring found of it.
class DynMenuNodeData : public XmlMapping
{
public:
    DynMenuNodeData() = default;
    explicit DynMenuNodeData(const QString &label);

    QString label() const { return m_label; }
    // Line feeds are dropped: an item shows one line.
    void setLabel(const QString &label);
    // The first maxVisible characters when that is positive, else the whole label.
    QString displayLabel() const;
    int maxVisible() const { return m_maxVisible; }
    void setMaxVisible(int count) { m_maxVisible = count; }
    int rootWidth() const { return m_rootWidth; }
    void setRootWidth(int width) { m_rootWidth = width; }
    bool isHidden() const { return m_hidden; }
    void setHidden(bool hidden) { m_hidden = hidden; }
    void resetLayout();

    // Indexes the label for the site search and, under both item styles of the menu being
    // processed, for the web fonts' glyphs.
    void applyResourceOperation(const QString &languageCode, ResourceReferenceOperation *op) const;

    void xmlSerialize(XmlMappingContext *ctx) override;

private:
    bool m_hidden = false;
    QString m_label;
    int m_maxVisible = 0;
    int m_rootWidth = 0;
};
