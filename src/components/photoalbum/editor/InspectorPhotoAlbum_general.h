#pragma once

#include "editor/WysiwygInspectorSheet.h"

#include <QStringList>

#include <functional>
#include <memory>

class StylizedButton;
class TlvxDataPhotoAlbum;

namespace Ui {
class inspect_photoalbum_generalClass;
}

// The album's first sheet, for one album at a time: where its photos come from (the site's own
// images or an account of the outside photo service), and for its own images the ordered list
// of photos with the buttons that add, remove, reorder and edit them, the zoom of the list, the
// size of the published photos and the JPEG option. Every change is one undoable property change
// and has the album's definition file written again at the next publication.
class InspectorPhotoAlbum_general : public WysiwygInspectorSheet
{
    Q_OBJECT

public:
    // Asks the user for images of the site's library: the chosen keys in the chooser's order,
    // none when cancelled.
    using ImageChooser = std::function<QStringList(QWidget *parent, const QString &title,
                                                   const QString &preselected)>;

    explicit InspectorPhotoAlbum_general(QWidget *parent = nullptr);
    ~InspectorPhotoAlbum_general() override;

    // The program's image chooser; while none is set, photos cannot be added.
    static void setImageChooser(ImageChooser chooser);

    bool handleKeySequence(const QKeySequence &sequence) override;
    int minimumSheetHeight() const override { return 0; }
    QString iconName() const override;
    bool acceptsMultipleSelection() const override { return false; }
    void initMapProperties(WysiwygDataGeneric *data, WysiwygModuleGeneric *module) override;

    TlvxDataPhotoAlbum *currentAlbum() const { return m_album; }
    // The languages whose photo texts the sheet loads and commits.
    QStringList editedLanguages() const;

protected slots:
    void onPropsChanged();
    void onGallerySourceChanged(int index);
    void onGallerySourceChanged(const QString &key);
    void valueSliderThumbnailChanged(int value);
    void onResolutionChanged(int n);
    void addImage();
    void removeImage();
    void upCurrentImage();
    void downCurrentImage();
    void editCurrentPhotoProperties();
    void on_treeview_images_itemSelectionChanged();

private:
    // Rebuilds the album's photos and their texts from the list, then records the change.
    void commitImageList(bool reselect);
    void storeImageList(bool reselect);
    void loadImageList(TlvxDataPhotoAlbum *album);
    void reselectCurrentImage();

    std::unique_ptr<Ui::inspect_photoalbum_generalClass> ui;
    QString m_langCode;
    QStringList m_langList;
    TlvxDataPhotoAlbum *m_album = nullptr;
    StylizedButton *m_addButton;
    StylizedButton *m_removeButton;
    StylizedButton *m_upButton;
    StylizedButton *m_downButton;
    StylizedButton *m_propertiesButton;
};
