#pragma once

#include "core/util/FactoryRegistry.h"

class QWidget;
class WysiwygInspectorSheet;

// The inspector sheets of the component families, registered by each family's editor side under
// the sheet's class name; every page editor view creates one of each, with the inspector as
// parent, besides the editor's own sheets.
using InspectorSheetRegistry = FactoryRegistry<WysiwygInspectorSheet, QWidget *>;
extern template class FactoryRegistry<WysiwygInspectorSheet, QWidget *>;
