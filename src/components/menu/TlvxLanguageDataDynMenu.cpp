/*
 * Passes each label of one language, with the language's code, to a resource operation.
 */
#include "components/menu/TlvxLanguageDataDynMenu.h"

void TlvxLanguageDataDynMenu::applyResourceOperation(ResourceReferenceOperation *op)
{
    for (const DynMenuNodeData &entry : nodeDataList())
        entry.applyResourceOperation(lang(), op);
}
