/*
 * Holds the one hooks object, created on first use with framedTemplate unset.
 */
#include "project/TemplateFrameHooks.h"

TemplateFrameHooks &TemplateFrameHooks::instance()
{
    static TemplateFrameHooks hooks;
    return hooks;
}
