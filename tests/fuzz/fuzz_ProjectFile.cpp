// A project file of any bytes, read into an open site.

#include "FuzzSupport.h"

extern "C" int LLVMFuzzerInitialize(int *argc, char ***argv)
{
    Fuzz::initialize(argc, argv);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    WebProject &project = Fuzz::site();
    const QString path
        = project.projectContext().projectPath() + WebProject::defaultProjectFileName;
    Fuzz::writeFile(path, data, size);
    if (project.loadFromFile(path, project.xmlTagName()))
        Fuzz::checkWrittenBack(project, project.xmlTagName());
    return 0;
}
