/*
 * Installs the ResourcesManagerDialog choosers as callbacks of the editor's widgets; the image
 * chooser needs a lambda to pass an empty import folder as its fourth argument.
 */
#include "resources/ResourceChoosers.h"

#include "editor/PickerImageWidget.h"
#include "editor/TlvxLinkWidget.h"
#include "resources/ResourcesManagerDialog.h"

void registerResourceChoosers()
{
    PickerImageWidget::setImageChooser(
        [](QWidget *parent, const QString &title, const QString &current) {
            return ResourcesManagerDialog::chooseImage(parent, title, current, QString());
        });
    TlvxLinkWidget::setFileChooser(&ResourcesManagerDialog::chooseFile);
}
