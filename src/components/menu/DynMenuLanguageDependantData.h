#pragma once

#include "components/menu/DynMenuLanguageEntries.h"
#include "project/LanguageDependantData.h"

// One language's labels of a menu in the older page format; a menu reading it keeps the
// entries as its current per-language data.
class DynMenuLanguageDependantData : public DynMenuLanguageEntries<LanguageDependantData>
{
public:
    QString className() const override { return QStringLiteral("DynMenuLanguageDependantData"); }
    bool isEmpty() const override { return false; }
    bool differsFrom(const LanguageDependantData &) const override { return true; }
    void applyResourceOperation(ResourceReferenceOperation *) override {}
};
