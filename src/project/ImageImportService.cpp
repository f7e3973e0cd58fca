#include "project/ImageImportService.h"

template class FactoryRegistry<ImageImportService>;
