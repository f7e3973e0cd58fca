/*
 * Adds a file key to ResourceReference, read alike through key() and ref(); setRef also marks the
 * reference modified when the key differs.
 */
#pragma once

#include "project/ResourceReference.h"

// A reference to a file of the site's own files.
class FileResourceReference : public ResourceReference
{
public:
    FileResourceReference();
    explicit FileResourceReference(const QString &key);

    QString key() const override { return m_ref; }
    QString ref() const { return m_ref; }
    void setRef(const QString &key) override;
    bool isMultilang() const override { return true; }

    // Compares type and key only, so references that differ in their modified or publication state
    // can still be equal.
    bool operator==(const FileResourceReference &other) const;
    bool operator!=(const FileResourceReference &other) const { return !(*this == other); }

    void xmlSerialize(XmlMappingContext *ctx) override;

private:
    QString m_ref;
};
