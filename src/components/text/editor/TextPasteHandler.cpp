#include "components/text/editor/TextPasteHandler.h"

#include "components/text/TlvxDataRichText.h"
#include "components/text/editor/TlvxModuleText.h"
#include "editor/WysiwygComponent.h"
#include "editor/WysiwygScene.h"
#include "project/WebProject.h"

#include <QMimeData>

bool TextPasteHandler::canPaste(const QMimeData *mimeData) const
{
    return mimeData && mimeData->hasText();
}

WysiwygComponent *TextPasteHandler::paste(WysiwygScene *scene, const QString &label,
                                          const QMimeData *mimeData, const QPoint *position)
{
    if (!WebProject::openedProject() || !scene || !canPaste(mimeData))
        return nullptr;
    const QSize size(100, 100);
    TlvxDataRichText data;
    WysiwygComponentGeometricData &geometry = data.geometry();
    geometry.setSize(size);
    geometry.setPos(placement(scene, position, size));
    geometry.setZ(scene->topZValue() + WysiwygScene::zStep);
    geometry.setKeepRatio(false);
    const QPoint at = geometry.pos();
    WysiwygComponent *item = scene->addComponent(&data, label, &at, false, nullptr);
    if (!item)
        return nullptr;
    // Selected first, as a double click does, so that the inspector shows the text's sheets
    // when editing starts. The text editor inserts the data itself, so that the text takes the
    // form of any paste into a text; a drop brings its own data rather than the clipboard's.
    scene->selectComponents({item});
    item->setInPlaceEditing(true);
    auto *module = dynamic_cast<TlvxModuleText *>(item->module());
    if (WindowsTextEdit *editor = module ? module->textEdit() : nullptr)
        editor->pasteFrom(mimeData);
    return item;
}
