/*
 * Holds five independent on/off switches as plain values. A setter changes its own member and
 * checks no other, so file name indexation can be on while image indexation is off.
 */
#pragma once

#include "core/xml/XmlMapping.h"

// What the site search index takes in beyond the visible texts of the pages.
class SearchSettings : public XmlMapping
{
public:
    bool enableImageIndexation() const { return m_enableImageIndexation; }
    void setEnableImageIndexation(bool on) { m_enableImageIndexation = on; }
    bool enableImageFilenameIndexation() const { return m_enableImageFilenameIndexation; }
    void setEnableImageFilenameIndexation(bool on) { m_enableImageFilenameIndexation = on; }
    bool indexMetaPageTitle() const { return m_indexMetaPageTitle; }
    void setIndexMetaPageTitle(bool on) { m_indexMetaPageTitle = on; }
    bool indexMetaPageKeywords() const { return m_indexMetaPageKeywords; }
    void setIndexMetaPageKeywords(bool on) { m_indexMetaPageKeywords = on; }
    bool indexMetaPageDescription() const { return m_indexMetaPageDescription; }
    void setIndexMetaPageDescription(bool on) { m_indexMetaPageDescription = on; }

    // Maps the same five members; a switch added to the class needs its own line there to be
    // mapped.
    void xmlSerialize(XmlMappingContext *ctx) override;

private:
    // Both image switches start off, while the three meta switches below start on.
    bool m_enableImageIndexation = false;
    bool m_enableImageFilenameIndexation = false;
    bool m_indexMetaPageTitle = true;
    bool m_indexMetaPageKeywords = true;
    bool m_indexMetaPageDescription = true;
};
