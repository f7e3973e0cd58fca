/*
 * Holds one pointer to the registered window, without owning it.
 */
#include "users/MainWindowServices.h"

namespace {

MainWindowServices *s_mainWindowServices = nullptr;

} // namespace

MainWindowServices::~MainWindowServices()
{
    // Destroying an object that is no longer registered must not remove its successor.
    if (s_mainWindowServices == this)
        s_mainWindowServices = nullptr;
}

MainWindowServices *MainWindowServices::instance()
{
    return s_mainWindowServices;
}

void MainWindowServices::setInstance(MainWindowServices *services)
{
    s_mainWindowServices = services;
}
