#pragma once

#include "core/util/FactoryRegistry.h"

#include <QPoint>
#include <QSize>
#include <QString>

class QMimeData;
class WysiwygComponent;
class WysiwygScene;

// What a page canvas makes of pasted or dropped pictures and text: new image and text
// components, which their component areas provide. The canvas reaches them through
// ScenePasteRegistry under imageName and textName; with nothing registered it pastes copied
// components only.
class ScenePasteHandler
{
public:
    static inline const QString imageName = QStringLiteral("image");
    static inline const QString textName = QStringLiteral("text");

    virtual ~ScenePasteHandler() = default;

    virtual bool canPaste(const QMimeData *mimeData) const = 0;
    // Adds one component made of mimeData to scene as one undo step named label, placed at
    // position (the page's top left corner without one); the added component, or null when
    // nothing was added.
    virtual WysiwygComponent *paste(WysiwygScene *scene, const QString &label,
                                    const QMimeData *mimeData, const QPoint *position)
        = 0;

protected:
    // Where a component of size lands for position: not left of or above the page's origin, and
    // moved back inside the scene's visible work area where it would stick out right or below.
    static QPoint placement(const WysiwygScene *scene, const QPoint *position, const QSize &size);
};

using ScenePasteRegistry = FactoryRegistry<ScenePasteHandler>;
extern template class FactoryRegistry<ScenePasteHandler>;
