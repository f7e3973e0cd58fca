/*
 * Instantiates the chooser registry and creates the chooser that chooserName() selects.
 */
#include "editor/FontFamilyChooser.h"

template class FactoryRegistry<FontFamilyChooser, QWidget *>;

FontFamilyChooser *FontFamilyChooser::create(QWidget *parent)
{
    return FontFamilyChooserRegistry::create(chooserName(), parent);
}
