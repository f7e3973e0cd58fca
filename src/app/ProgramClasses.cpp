#include "app/ProgramClasses.h"

#include "app/MainWindow.h"
#include "components/market/editor/InspectorMarketPlace_general.h"
#include "registration/ClassRegistration.h"

// Pictures that no code of their library refers to by name. The program links the libraries
// statically and keeps only what it refers to: left to the static initialisers, these were
// missing (the tool bar's Save, Resources, Preview and Visit showed no icon).
static void registerUnreferencedPictures()
{
    Q_INIT_RESOURCE(main_window_icons);
    Q_INIT_RESOURCE(editor_pictures);
    Q_INIT_RESOURCE(users);
    Q_INIT_RESOURCE(resources_manager);
}

void registerProgramClasses()
{
    registerUnreferencedPictures();
    registerClassesAndServices();
    InspectorMarketPlace_general::setStockEditor([] {
        if (MainWindow *window = MainWindow::instance())
            window->editMarketStock();
    });
}
