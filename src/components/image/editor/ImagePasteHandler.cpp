/*
 * Imports pasted or dropped pictures into the open site and, when exactly one came in, places an
 * image component for it above the scene's top z value. paste checks its preconditions, runs the
 * import, then fills a TlvxDataImage with the geometry and the picture's key and hands it to the
 * scene. A null result from the checks after the import does not mean that nothing was imported.
 */
#include "components/image/editor/ImagePasteHandler.h"

#include "components/image/AsyncImageInsertion.h"
#include "components/image/TlvxDataImage.h"
#include "editor/WysiwygScene.h"
#include "editor/WysiwygView.h"
#include "project/WebProject.h"

#include <QCoreApplication>
#include <QPointer>

#include <memory>

bool ImagePasteHandler::canPaste(const QMimeData *mimeData) const
{
    return AsyncImageInsertion::canInsert(mimeData);
}

WysiwygComponent *ImagePasteHandler::paste(WysiwygScene *scene, const QString &label,
                                           const QMimeData *mimeData, const QPoint *position)
{
    WebProject *project = WebProject::openedProject();
    if (!project || !scene || !canPaste(mimeData))
        return nullptr;
    // The import runs its own event loop behind its progress box: the scene may be gone when it
    // returns.
    QPointer<WysiwygScene> guard(scene);
    QWidget *view = scene->getView();
    const auto insertion = std::make_unique<AsyncImageInsertion>(
        nullptr, mimeData, project->projectContext().imagesPath(),
        QCoreApplication::translate("AsyncImageInsertion", "Image import (%1)") + QLatin1Char('/'),
        project->imagesVirtualDir(), view);
    // execute has to be evaluated before guard, which turns null if the scene was destroyed
    // meanwhile.
    if (!insertion->execute(view) || !guard)
        return nullptr;
    // Several pictures (or none) make no component; what was imported stays in the site.
    const QVector<InfoInsertion> inserted = insertion->insertedImages();
    if (inserted.size() != 1 || !inserted.first().isImported())
        return nullptr;
    const InfoInsertion &info = inserted.first();

    const QSize natural(info.width, info.height);
    QSize shown = natural;
    // 800 x 600 is shown at 200 x 150; 120 x 80 is kept as it is, not enlarged.
    if (natural.width() > 200 || natural.height() > 200)
        shown = natural.scaled(200, 200, Qt::KeepAspectRatio);
    TlvxDataImage data;
    WysiwygComponentGeometricData &geometry = data.geometry();
    // The natural size holds the exact ratio; the shown size is rounded to whole pixels.
    geometry.setKeptRatioSize(natural);
    geometry.setKeepRatio(true);
    geometry.setPos(placement(scene, position, shown));
    geometry.setSize(shown);
    geometry.setRot(0);
    geometry.setZ(scene->topZValue() + WysiwygScene::zStep);
    geometry.setLayer(-1);
    data.rollOver().setImage(info.key);
    data.rollOver().setImagesSize(shown);
    const QPoint at = geometry.pos();
    return scene->addComponent(&data, label, &at, false, nullptr);
}
