// A virtual folder tree of any bytes, laid over a folder holding a few images.

#include "FuzzSupport.h"

#include "project/VirtualDirectory.h"
#include "project/VirtualDirectoryRecords.h"

extern "C" int LLVMFuzzerInitialize(int *argc, char ***argv)
{
    Fuzz::initialize(argc, argv);
    const QString folder = Fuzz::site().projectContext().imagesPath();
    for (const char *name : {"a.png", "B.png", "b.png", "c d.png"})
        Fuzz::writeFile(folder + QLatin1String(name), nullptr, 0);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    const QString folder = Fuzz::site().projectContext().imagesPath();
    const QString key = WebProject::imagesTreeKey;
    Fuzz::writeFile(folder + VirtualDirectory::recordsFilePrefix + key + QStringLiteral(".xml"),
                    data, size);
    VirtualDirectory tree;
    tree.load(key, folder, QStringLiteral("*.png"), QDir::Files);
    // The tree writes its records back; they must read again.
    if (!tree.save())
        std::abort();
    VirtualDirectoryRecords records;
    if (!records.loadFromFile(tree.recordsPath(), VirtualDirectoryRecords::rootName))
        std::abort();
    return 0;
}
