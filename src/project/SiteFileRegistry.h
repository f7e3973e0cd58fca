#pragma once

#include "core/util/FactoryRegistry.h"
#include "project/SynchronizedContainer.h"

// The site-wide file containers that the generation area defines: every site opened gets one
// new container of each registered factory, registered in the project under its file name.
using SiteFileRegistry = FactoryRegistry<SynchronizedContainer>;
extern template class FactoryRegistry<SynchronizedContainer>;
