#pragma once

#include "core/xml/XmlMapping.h"

// The texts of one gallery picture in one language. A comment never edited (first_init) shows
// the picture's default description.
class GalleryItemComment : public XmlMapping
{
public:
    bool isFirstInit() const { return m_firstInit; }
    QString description() const { return m_description; }
    // Also marks the comment as edited.
    void setDescription(const QString &text);
    QString comment() const { return m_comment; }
    void setComment(const QString &text) { m_comment = text; }

    void xmlSerialize(XmlMappingContext *ctx) override;

private:
    bool m_firstInit = true;
    QString m_description;
    QString m_comment;
};
