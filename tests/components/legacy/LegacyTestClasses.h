#pragma once

// The classes of the tests of the older page format: the current component families and the
// older classes.
#include "components/button/ButtonXmlClasses.h"
#include "components/forms/FormsXmlClasses.h"
#include "components/image/ImageXmlClasses.h"
#include "components/legacy/LegacyXmlClasses.h"
#include "components/media/MediaXmlClasses.h"
#include "components/menu/MenuXmlClasses.h"
#include "components/photoalbum/PhotoAlbumXmlClasses.h"
#include "components/text/TextXmlClasses.h"
#include "project/ProjectXmlClasses.h"

// Everything the older pages need; without the image family when withImage is false.
inline void registerLegacyTestClasses(bool withImage = true)
{
    registerProjectXmlClasses();
    registerTextXmlClasses();
    if (withImage)
        registerImageXmlClasses();
    registerButtonXmlClasses();
    registerPhotoAlbumXmlClasses();
    registerMediaXmlClasses();
    registerMenuXmlClasses();
    registerFormsXmlClasses();
    registerLegacyXmlClasses();
}
