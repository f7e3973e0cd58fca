// A resource files list of any bytes, brought in line with a folder holding a few files.

#include "FuzzSupport.h"

#include "project/FilesInfo.h"

extern "C" int LLVMFuzzerInitialize(int *argc, char ***argv)
{
    Fuzz::initialize(argc, argv);
    const QString folder = Fuzz::site().projectContext().filesPath();
    for (const char *name : {"doc.pdf", "Doc.pdf", "notes.txt"})
        Fuzz::writeFile(folder + QLatin1String(name), nullptr, 0);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    WebProject &project = Fuzz::site();
    Fuzz::writeFile(project.projectContext().filesPath() + FilesInfo::fileName, data, size);
    FilesInfo list;
    if (list.load(&project))
        Fuzz::checkWrittenBack(list, FilesInfo::rootName);
    return 0;
}
