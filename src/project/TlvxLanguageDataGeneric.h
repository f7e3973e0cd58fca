#pragma once

#include "project/ComponentLanguageData.h"

class ResourceReferenceOperation;

// Base of the per-language item classes of the components. A class maps "lang" through this
// base first, then its own keys, and hands resource operations to its references and links.
class TlvxLanguageDataGeneric : public ComponentLanguageData
{
public:
    virtual void applyResourceOperation(ResourceReferenceOperation *op);

    // The item's code; for the item of a site without languages, the open site's default
    // language.
    QString getLanguage() const;
};
