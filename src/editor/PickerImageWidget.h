#pragma once

#include <QPixmap>
#include <QPointer>
#include <QWidget>

#include <functional>

class ImageResourceReference;
class InternalImageButton;
class QToolButton;

// Edits one image reference of a component, page or site: shows the referenced library image on
// a large button that opens the image chooser, with a small remove button in its corner. Inspector
// sheets exchange the value as a dump (setXmlValue, valueXmlChanged); dialogs attach a reference
// of their own data, which the picker then rewrites, announcing it with valueChanged().
class PickerImageWidget : public QWidget
{
    Q_OBJECT

public:
    // Opens the library's image chooser over parent with a title and the key shown first; the
    // chosen key, empty when cancelled.
    using ImageChooser
        = std::function<QString(QWidget *parent, const QString &title, const QString &current)>;

    explicit PickerImageWidget(QWidget *parent = nullptr);
    ~PickerImageWidget() override;

    // The chooser is installed by the resources area; without one a click chooses nothing.
    static void setImageChooser(const ImageChooser &chooser);

    // Edits ref from now on (the caller keeps it alive). When receiver and slot (a SLOT() text)
    // are both given, valueChanged() goes to that slot only.
    void attachValue(ImageResourceReference *ref, QObject *receiver, const char *slot);
    void setImage(const QString &key, bool silent);
    void forbidRemove();
    void setDialogParent(QWidget *parent) { m_dialogParent = parent; }
    QWidget *dialogParent() const { return m_dialogParent; }
    bool hasImage() const;
    QPixmap imagePixmap() const;
    // The pixel size of the shown image in its file; -1 x -1 while there is none.
    QSize imageSize() const;
    void setImageToolTip(const QString &text);

    int kind() const { return m_kind; }
    bool isMixed() const { return m_mixed; }
    bool isRemoveShown() const;

public slots:
    void setXmlValue(const QString &data);
    void onSelectImage();
    void onRemoveImage();
    void slot_imageLoaded();

signals:
    void valueXmlChanged(const QString &dump);
    void valueChanged();
    void new_image_has_been_loaded();
    void image_loaded();

protected:
    void resizeEvent(QResizeEvent *event) override;

private:
    void applyReference(const ImageResourceReference &ref, bool silent);
    void showRemoveButton(bool imageNamed);

    int m_kind = -1;
    ImageResourceReference *m_reference;
    ImageResourceReference *m_ownReference;
    QPointer<InternalImageButton> m_imageButton;
    QPointer<QToolButton> m_removeButton;
    bool m_mixed = false;
    bool m_removeForbidden = false;
    bool m_silentLoad = false;
    bool m_emitting = false;
    QWidget *m_dialogParent = nullptr;
};
