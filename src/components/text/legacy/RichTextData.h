#pragma once

#include "core/xml/XmlMappingVector.h"
#include "project/HyperLink.h"

#include <QString>

class StyledText;

// The stored text of the oldest page format's rich-text component: markup in the older
// rich-text form and the list of links its "<a href=" tags point into by position.
class RichTextData : public XmlMapping
{
public:
    RichTextData() = default;

    QString text() const { return m_text; }
    void setText(const QString &text) { m_text = text; }
    const QVector<HyperLink> &links() const { return m_links.items; }
    QVector<HyperLink> &links() { return m_links.items; }
    bool isValidText() const { return m_validText; }
    bool isExceedingText() const { return m_exceedingText; }

    // Reads the markup into styled text. With a link list, the record's links are copied into
    // it and link tags take effect; without, link tags are ignored.
    void toStyledText(StyledText &target, QVector<HyperLink> *links = nullptr) const;

    void xmlSerialize(XmlMappingContext *ctx) override;

private:
    XmlMappingVector<HyperLink> m_links;
    QString m_text;
    bool m_validText = true;
    bool m_exceedingText = false;
};
