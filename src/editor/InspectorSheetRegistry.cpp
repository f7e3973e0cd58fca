/*
 * Holds the one explicit instantiation promised by the header's extern template.
 */
#include "editor/InspectorSheetRegistry.h"

template class FactoryRegistry<WysiwygInspectorSheet, QWidget *>;
