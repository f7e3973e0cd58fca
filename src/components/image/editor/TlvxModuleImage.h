#pragma once

#include "editor/TlvxModuleGeneric.h"

#include <QImage>
#include <QSize>

class TlvxDataImage;

// The editor side of an image component. It paints itself from pictures it composes in memory
// (never through the offscreen renderer): the picture file decoded on a pool thread and scaled to
// the inner size, the rounded corners, the border, the drop shadow and the opacity. It fits the
// frame to a newly chosen picture and to border changes, and takes a picture dropped on it.
class TlvxModuleImage : public TlvxModuleGeneric
{
    Q_OBJECT

public:
    TlvxModuleImage();

    void refreshContent(bool newComponent) override;
    void onPropertyChanged(const QString &what) override;
    void dropFiles(QGraphicsSceneDragDropEvent *event) override;
    bool acceptsDrop(const QMimeData *mime) override;
    bool onInspectorValueChanged(QWidget *sender, WysiwygDataGeneric *current,
                                 WysiwygDataGeneric *edited) override;
    void paint(QPainter *painter) override;
    bool canRotate() const override;
    void updateLiveStyle() override;
    QStringList inspectorSheetNames() const override;
    QString inspectorTitle() const override;
    // The effective border: none while the reflection is on.
    int borderWidth(const WysiwygDataGeneric *data) const override;
    std::optional<QSize> originalSize(const WysiwygDataGeneric *data) const override;

    TlvxDataImage *imageData() const;
    // The image data a sheet binds: data when module is an image module, else null.
    static TlvxDataImage *boundImage(WysiwygDataGeneric *data, WysiwygModuleGeneric *module);
    // The picture as drawn: the canvas with the opacity applied.
    QImage displayImage() const { return m_displayImage; }
    QImage shadowImage() const { return m_shadowImage; }
    // True while a decode of the picture file runs.
    bool isDecoding() const { return m_decoding; }

    // Takes the picture of an imported file: the frame keeps its size and only its kept ratio
    // takes the picture's proportions; one undo step.
    void takeImportedImage(const QString &key, const QSize &pixelSize);

public slots:
    void reloadImage();
    void imageUpdated2(QImage img0, QSize size);
    void rebuildImage();

signals:
    // The picture of the newest reload was taken (or there was nothing to decode).
    void imageReloaded();

private:
    // The least frame keeps the effective border and one pixel of picture.
    void applyMinimumSize();
    void fitPicturesToFrame();
    void startDecode();
    void composeImage();
    void buildShadowImage();
    // The picture rule of the frame: fits the frame to the kept ratio of the edited copy.
    bool adjustToPicture(QWidget *sender, TlvxDataImage *current, TlvxDataImage *edited);

    QImage m_shadowImage;
    QImage m_scaledImage;
    QImage m_canvas;
    QImage m_displayImage;
    // Reloads are numbered: only the picture of the newest one is shown, and one decode runs
    // at a time; a reload asked meanwhile starts when it ends.
    quint64 m_reloadNumber = 0;
    bool m_decoding = false;
};
