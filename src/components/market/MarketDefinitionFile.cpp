#include "components/market/MarketDefinitionFile.h"

namespace {

// The version of the file's format: a project holding another one writes the file again.
constexpr int definitionFormatVersion = 18;

} // namespace

MarketDefinitionFile::MarketDefinitionFile()
{
    setVersion(definitionFormatVersion);
    setDefinitionFileName(fileName);
}
