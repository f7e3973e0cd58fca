// A page file of any bytes, read as the site reads its pages.

#include "FuzzSupport.h"

#include "project/WebPageData.h"

extern "C" int LLVMFuzzerInitialize(int *argc, char ***argv)
{
    Fuzz::initialize(argc, argv);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    WebProject &project = Fuzz::site();
    const QString name = QStringLiteral("fuzz.wpml");
    Fuzz::writeFile(project.projectContext().webPagesPath() + name, data, size);
    WebPageData page(&project, name);
    if (page.load(QString()))
        Fuzz::checkWrittenBack(page, page.xmlTagName());
    return 0;
}
