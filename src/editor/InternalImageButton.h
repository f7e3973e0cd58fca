#pragma once

#include "widgets/StylizedButtonV2.h"

#include <QPixmap>
#include <QSize>
#include <QTimer>

class PickerImageWidget;

// The large button of the image picker: shows the chosen library image, decoded off the GUI
// thread, and blinks a dotted placeholder while it has none.
class InternalImageButton : public StylizedButtonV2
{
    Q_OBJECT

public:
    explicit InternalImageButton(PickerImageWidget *owner);

    // Loads the library image named by key; an empty key clears the image at once.
    void loadImage(const QString &key);
    QPixmap pixmap() const { return m_pixmap; }
    // The pixel size of the image in its file, as the last load read it; -1 x -1 without one.
    QSize sourceSize() const { return m_sourceSize; }
    int blinkLevel() const { return m_blinkLevel; }

signals:
    void image_loaded();

public slots:
    void updateImage();
    void blinkElement();

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    void paintPlaceholder(QPainter &painter);

    QPixmap m_pixmap;
    QSize m_sourceSize{-1, -1};
    QTimer m_blinkTimer;
    bool m_blinkRising = true;
    int m_blinkLevel = 0;
    QPixmap m_placeholder;
    PickerImageWidget *m_owner;
    // Each load is numbered; a worker delivering the result of an earlier load is dropped.
    quint64 m_loadNumber = 0;
};
