#pragma once

#include "components/menu/DynMenuLanguageEntries.h"
#include "project/TlvxLanguageDataGeneric.h"

// One language's labels of a menu component.
class TlvxLanguageDataDynMenu : public DynMenuLanguageEntries<TlvxLanguageDataGeneric>
{
public:
    QString className() const override { return QStringLiteral("TlvxLanguageDataDynMenu"); }
    // Indexes every label for the site search and the web fonts' glyphs.
    void applyResourceOperation(ResourceReferenceOperation *op) override;
};
