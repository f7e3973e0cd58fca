#pragma once

#include "core/util/FactoryRegistry.h"

class QWidget;
class WysiwygInspectorSheet;

// The inspector sheets of the component families, registered under their class names by the
// families' editor libraries at start-up; every page editor view creates one of each, with its
// inspector as parent, before its geometry sheet.
using InspectorSheetRegistry = FactoryRegistry<WysiwygInspectorSheet, QWidget *>;
extern template class FactoryRegistry<WysiwygInspectorSheet, QWidget *>;
