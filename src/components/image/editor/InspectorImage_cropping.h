#pragma once

#include "editor/WysiwygInspectorSheet.h"

class CroppingImageWidget;
class QCheckBox;
class QSlider;
class TlvxDataImage;

// Chooses the part of an image's picture that the page shows: the whole picture darkened with
// a bright rectangle the user sizes with the slider and drags. The crop is stored in percent in
// the transformation of the picture shown and applied when the site is published.
class InspectorImage_cropping : public WysiwygInspectorSheet
{
    Q_OBJECT

public:
    explicit InspectorImage_cropping(QWidget *parent = nullptr);

    int minimumSheetHeight() const override { return 350; }
    QString iconName() const override { return QStringLiteral("inspect_image_crop.png"); }
    bool acceptsMultipleSelection() const override { return false; }
    void initMapProperties(WysiwygDataGeneric *data, WysiwygModuleGeneric *module) override;

    TlvxDataImage *boundData() const { return m_data; }
    CroppingImageWidget *cropView() const { return graphicsView_cropping; }
    QSlider *slider() const { return slider_cropping; }

public slots:
    void onValueChanged(int value);
    void onCroppingChange();

protected:
    void resizeEvent(QResizeEvent *event) override;

private:
    void buildForm();

    TlvxDataImage *m_data = nullptr;
    QCheckBox *cb_cropping_enabled = nullptr;
    CroppingImageWidget *graphicsView_cropping = nullptr;
    QSlider *slider_cropping = nullptr;
};
