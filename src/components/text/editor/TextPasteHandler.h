#pragma once

#include "editor/ScenePasteHandler.h"

// Pasted or dropped text becomes a text component of 100 x 100 pixels, opened for editing with
// the clipboard's text pasted into it.
class TextPasteHandler : public ScenePasteHandler
{
public:
    bool canPaste(const QMimeData *mimeData) const override;
    WysiwygComponent *paste(WysiwygScene *scene, const QString &label, const QMimeData *mimeData,
                            const QPoint *position) override;
};
