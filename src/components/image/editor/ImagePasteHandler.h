#pragma once

#include "editor/ScenePasteHandler.h"

// Pasted or dropped pictures become an image component: the picture is imported into the site's
// images, and the component shows it at its natural size, or scaled into 200 x 200 when larger.
class ImagePasteHandler : public ScenePasteHandler
{
public:
    bool canPaste(const QMimeData *mimeData) const override;
    WysiwygComponent *paste(WysiwygScene *scene, const QString &label, const QMimeData *mimeData,
                            const QPoint *position) override;
};
