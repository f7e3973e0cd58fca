#include "editor/PickerImageWidget.h"

#include "editor/InternalImageButton.h"
#include "project/ImageResourceReference.h"
#include "widgets/GUI_PaintUtils.h"

#include <QToolButton>

namespace {

// Index of the standard delete icon.
constexpr int iconDelete = 0;

PickerImageWidget::ImageChooser &installedChooser()
{
    static PickerImageWidget::ImageChooser chooser;
    return chooser;
}

QString dumpOf(const ImageResourceReference &ref)
{
    return ref.toXmlString(QStringLiteral("dump"), true);
}

} // namespace

PickerImageWidget::PickerImageWidget(QWidget *parent)
    : QWidget(parent)
    , m_ownReference(new ImageResourceReference)
{
    m_reference = m_ownReference;
    m_imageButton = new InternalImageButton(this);
    m_imageButton->setToolTip(tr("clic here to select an image"));
    m_removeButton = new QToolButton(this);
    m_removeButton->setToolTip(tr("clic here to remove img"));
    m_removeButton->hide();
    m_removeButton->resize(20, 20);
    m_removeButton->setIcon(GUI_PaintUtils::standardIcon(iconDelete));
    connect(m_imageButton, &InternalImageButton::clicked, this, &PickerImageWidget::onSelectImage);
    connect(m_removeButton, &QToolButton::clicked, this, &PickerImageWidget::onRemoveImage);
    connect(m_imageButton, &InternalImageButton::image_loaded, this,
            &PickerImageWidget::slot_imageLoaded);
}

PickerImageWidget::~PickerImageWidget()
{
    delete m_ownReference;
}

void PickerImageWidget::setImageChooser(const ImageChooser &chooser)
{
    installedChooser() = chooser;
}

void PickerImageWidget::setXmlValue(const QString &data)
{
    // A receiver of our own signal handing a value back would re-enter the binding manager if
    // a dialog were opened here: the text goes to the log instead.
    if (m_emitting)
        qWarning("PickerImageWidget::setXmlValue while emitting: %s", qUtf8Printable(data));
    setEnabled(!data.isEmpty());
    if (data.isEmpty()) {
        m_removeButton->hide();
        m_mixed = true;
        m_imageButton->update();
        return;
    }
    m_mixed = false;
    // An unreadable text leaves the reference at its defaults: an empty reference to an image.
    ImageResourceReference probe;
    probe.fromXmlString(data, QStringLiteral("dump"));
    m_kind = probe.type();
    if (m_kind == ResourceReference::Image)
        applyReference(probe, true);
}

void PickerImageWidget::attachValue(ImageResourceReference *ref, QObject *receiver,
                                    const char *slot)
{
    if (!ref)
        return;
    m_kind = ref->type();
    m_reference = ref;
    applyReference(*ref, true);
    if (receiver && slot) {
        disconnect(this, SIGNAL(valueChanged()), nullptr, nullptr);
        connect(this, SIGNAL(valueChanged()), receiver, slot);
    }
}

void PickerImageWidget::applyReference(const ImageResourceReference &ref, bool silent)
{
    showRemoveButton(!ref.key().isEmpty());
    if (m_reference && m_reference != &ref)
        *m_reference = ref;
    m_silentLoad = silent;
    m_imageButton->loadImage(ref.key());
}

void PickerImageWidget::showRemoveButton(bool imageNamed)
{
    m_removeButton->setVisible(imageNamed && !m_removeForbidden);
}

bool PickerImageWidget::isRemoveShown() const
{
    return !m_removeButton->isHidden();
}

void PickerImageWidget::setImage(const QString &key, bool silent)
{
    m_mixed = false;
    showRemoveButton(!key.isEmpty());
    // Before any value arrived the choice is only shown.
    if (m_kind == ResourceReference::Image && m_reference) {
        // A new reference for the key: any crop or transformation of the previous image goes.
        *m_reference = ImageResourceReference(key);
        m_reference->setModified();
        m_reference->updateSyncModification();
    }
    m_silentLoad = silent;
    m_imageButton->loadImage(key);
}

void PickerImageWidget::onSelectImage()
{
    setFont(QFont());
    if (m_mixed)
        return;
    const ImageChooser &chooser = installedChooser();
    if (!chooser)
        return;
    const QString current
        = m_kind == ResourceReference::Image && m_reference ? m_reference->key() : QString();
    const QString key = chooser(m_dialogParent ? m_dialogParent : window(), QString(), current);
    if (!key.isEmpty())
        setImage(key, false);
}

void PickerImageWidget::onRemoveImage()
{
    if (m_mixed)
        return;
    setImage(QString(), false);
}

void PickerImageWidget::slot_imageLoaded()
{
    if (m_silentLoad) {
        emit image_loaded();
        return;
    }
    if (m_kind == ResourceReference::Image && m_reference) {
        m_emitting = true;
        emit valueXmlChanged(dumpOf(*m_reference));
        emit valueChanged();
        m_emitting = false;
        emit new_image_has_been_loaded();
    }
}

void PickerImageWidget::forbidRemove()
{
    m_removeForbidden = true;
    m_removeButton->hide();
}

bool PickerImageWidget::hasImage() const
{
    return !m_imageButton->pixmap().isNull();
}

QPixmap PickerImageWidget::imagePixmap() const
{
    return m_imageButton->pixmap();
}

QSize PickerImageWidget::imageSize() const
{
    return m_imageButton->sourceSize();
}

void PickerImageWidget::setImageToolTip(const QString &text)
{
    m_imageButton->setToolTip(text);
}

void PickerImageWidget::resizeEvent(QResizeEvent *event)
{
    QWidget::resizeEvent(event);
    m_imageButton->setGeometry(0, 0, width() - 2, height() - 2);
    m_removeButton->setGeometry(width() - 20, height() - 20, 20, 20);
}
