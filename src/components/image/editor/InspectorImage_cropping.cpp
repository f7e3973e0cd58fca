/*
 * Ties the crop view and its slider to the crop of the bound image. Both user actions end in
 * onCroppingChange: a drag arrives by croppingChanged, a slider move by onValueChanged, which
 * resizes the rectangle first. onCroppingChange reads the rectangle, writes its percentages into
 * the picture's transformation and notifies the properties manager. initMapProperties goes the
 * other way, from the data to the view and slider, without writing the crop back.
 */
#include "components/image/editor/InspectorImage_cropping.h"

#include "components/image/TlvxDataImage.h"
#include "components/image/editor/CroppingImageWidget.h"
#include "components/image/editor/TlvxModuleImage.h"
#include "editor/WysiwygPropertiesManager.h"
#include "project/ImageTransformation.h"

#include <QCheckBox>
#include <QSignalBlocker>
#include <QSlider>
#include <QVBoxLayout>

InspectorImage_cropping::InspectorImage_cropping(QWidget *parent)
    : WysiwygInspectorSheet(parent)
{
    buildForm();
    connect(slider_cropping, &QSlider::valueChanged, this,
            &InspectorImage_cropping::onValueChanged);
    connect(graphicsView_cropping, &CroppingImageWidget::croppingChanged, this,
            &InspectorImage_cropping::onCroppingChange);
}

void InspectorImage_cropping::buildForm()
{
    setObjectName(QStringLiteral("inspect_image_croppingClass"));
    resize(280, 642);
    setMaximumSize(10000, 16777215);
    setStyleSheet(QStringLiteral("*{font-size:11px;}"));
    setWindowTitle(tr("inspect_image_croppingClass"));
    auto *layout = new QVBoxLayout(this);
    layout->setObjectName(QStringLiteral("verticalLayout"));
    cb_cropping_enabled = new QCheckBox(tr("Cropping enabled"), this);
    cb_cropping_enabled->setObjectName(QStringLiteral("cb_cropping_enabled"));
    layout->addWidget(cb_cropping_enabled);
    graphicsView_cropping = new CroppingImageWidget(this);
    graphicsView_cropping->setObjectName(QStringLiteral("graphicsView_cropping"));
    QSizePolicy fixed(QSizePolicy::Fixed, QSizePolicy::Fixed);
    fixed.setHeightForWidth(graphicsView_cropping->sizePolicy().hasHeightForWidth());
    graphicsView_cropping->setSizePolicy(fixed);
    layout->addWidget(graphicsView_cropping);
    slider_cropping = new QSlider(Qt::Horizontal, this);
    slider_cropping->setObjectName(QStringLiteral("slider_cropping"));
    // The slider counts whole percent of the picture's width and height.
    slider_cropping->setRange(0, 100);
    layout->addWidget(slider_cropping);
    layout->addSpacerItem(new QSpacerItem(20, 40, QSizePolicy::Minimum, QSizePolicy::Expanding));
}

void InspectorImage_cropping::initMapProperties(WysiwygDataGeneric *data,
                                                WysiwygModuleGeneric *module)
{
    m_data = TlvxModuleImage::boundImage(data, module);
    TlvxDataImage *image = m_data;
    if (!image)
        return;
    propertiesManager()->addCheckBox(cb_cropping_enabled, &image->cropEnabledField());
    const ImageResourceReference &picture = image->rollOver().image();
    graphicsView_cropping->setImage(picture.ref());
    graphicsView_cropping->setCropping(picture.transformation().crop());
    // Setting the slider would otherwise run onValueChanged and write the crop back, cut to whole
    // percent: a stored width of 33.3 puts the slider at 33, and the crop would become 33.
    const QSignalBlocker blocker(slider_cropping);
    slider_cropping->setValue(static_cast<int>(graphicsView_cropping->ratioCropping() * 100));
}

void InspectorImage_cropping::onValueChanged(int value)
{
    graphicsView_cropping->setRatioCropping(value / 100.0);
    // setRatioCropping places the rectangle without emitting croppingChanged, so the crop is
    // stored by this direct call.
    onCroppingChange();
}

void InspectorImage_cropping::onCroppingChange()
{
    // Without a shown picture the conversion to percent would divide by zero.
    if (!m_data || !graphicsView_cropping->hasPicture())
        return;
    ImageResourceReference &picture = m_data->rollOver().image();
    // Copied, changed and set back, so that the rest of the transformation keeps its values.
    ImageTransformation transformation = picture.transformation();
    transformation.setCrop(graphicsView_cropping->croppingFromItem());
    picture.setTransformation(transformation);
    picture.updateSyncModification();
    propertiesManager()->notifyPropertyChanged();
}

void InspectorImage_cropping::resizeEvent(QResizeEvent *event)
{
    WysiwygInspectorSheet::resizeEvent(event);
    const QSize available = layout()->contentsRect().size();
    QSize fitted = graphicsView_cropping->imageSize();
    if (fitted.width() <= 0 || fitted.height() <= 0 || available.isEmpty())
        return;
    // An 800 x 600 picture in a space of 260 x 500 becomes 260 x 195, and the slider then goes to
    // y = 215.
    fitted.scale(available, Qt::KeepAspectRatio);
    graphicsView_cropping->resize(fitted);
    // Has to follow the resize, because refreshImage loads and scales for the view's current size.
    graphicsView_cropping->refreshImage();
    slider_cropping->move(0, fitted.height() + 20);
}
