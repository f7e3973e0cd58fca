/*
 * Implements the base class's key methods over a stored string and adds a switch.
 */
#pragma once

#include "project/ResourceReference.h"

// A reference that may stand for one file per language.
class MultilangResourceReference : public ResourceReference
{
public:
    MultilangResourceReference();
    explicit MultilangResourceReference(const QString &key);

    QString key() const override { return m_ref; }
    void setRef(const QString &key) override;
    bool isMultilang() const override { return m_multilang; }
    void setMultilang(bool on) { m_multilang = on; }

    void xmlSerialize(XmlMappingContext *ctx) override;

private:
    QString m_ref;
    // Starts off even though both constructors pass the Multilang type to the base.
    bool m_multilang = false;
};
