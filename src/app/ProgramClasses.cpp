#include "app/ProgramClasses.h"

#include "app/MainWindow.h"
#include "components/market/editor/InspectorMarketPlace_general.h"
#include "registration/ClassRegistration.h"

void registerProgramClasses()
{
    registerClassesAndServices();
    InspectorMarketPlace_general::setStockEditor([] {
        if (MainWindow *window = MainWindow::instance())
            window->editMarketStock();
    });
}
