#include "project/BlogMailHooks.h"

BlogMailHooks &BlogMailHooks::instance()
{
    static BlogMailHooks hooks;
    return hooks;
}
