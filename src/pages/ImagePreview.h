#pragma once

#include "core/util/AsynchronousImage.h"

#include <QSize>
#include <QToolButton>

class ImageTransformation;

// A button showing one picture, read in the background at a small size and drawn scaled into
// the button with a black frame.
class ImagePreview : public QToolButton
{
    Q_OBJECT

public:
    // With a receiver and a slot (a SLOT() text), clicking the button calls that slot.
    explicit ImagePreview(QWidget *parent = nullptr, const char *name = nullptr,
                          QObject *receiver = nullptr, const char *slot = nullptr);

    void clear();
    // Only the rotation of the transformation is used.
    void setImage(const QString &fileName, const ImageTransformation &transformation);
    // The size of the picture in its file once read; -1 x -1 until then.
    QSize sourceSize() const { return m_sourceSize; }
    // Whether a picture is shown.
    bool hasImage() const { return !m_image.image().isNull(); }
    // The rectangle the picture is drawn into for the button's present size.
    QRect imageRect() const;

    QSize sizeHint() const override;

    // The size the button asks for; -1 x -1 asks for nothing, 0 x 0 for the plain widget hint.
    QSize preferredSize{-1, -1};

public slots:
    void onImageLoaded(int status);

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    AsynchronousImage m_image;
    QSize m_sourceSize{-1, -1};
};
