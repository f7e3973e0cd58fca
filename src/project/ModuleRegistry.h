#pragma once

#include "core/util/FactoryRegistry.h"

class WysiwygModuleGeneric;

// The editor modules of the component classes, registered by the editor side under the class
// name of their data object. The site model and generation run without any module registered.
using ModuleRegistry = FactoryRegistry<WysiwygModuleGeneric>;
extern template class FactoryRegistry<WysiwygModuleGeneric>;
