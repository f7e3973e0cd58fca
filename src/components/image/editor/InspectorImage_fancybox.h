#pragma once

#include "editor/WysiwygInspectorSheet.h"

class QComboBox;
class QGroupBox;
class QLabel;
class QPushButton;
class QSpinBox;
class TlvxDataImage;

// The lightbox of an image: whether a click opens the picture enlarged, whether it browses a
// group of pictures as a gallery, which group and in which order; its button opens the site's
// lightbox settings.
class InspectorImage_fancybox : public WysiwygInspectorSheet
{
    Q_OBJECT

public:
    explicit InspectorImage_fancybox(QWidget *parent = nullptr);

    int minimumSheetHeight() const override { return 250; }
    QString iconName() const override { return QStringLiteral("inspect_image_fancybox.png"); }
    bool acceptsMultipleSelection() const override { return false; }
    void initMapProperties(WysiwygDataGeneric *data, WysiwygModuleGeneric *module) override;

    TlvxDataImage *boundData() const { return m_data; }

public slots:
    void fancyboxStateChanged(bool on);
    void groupedChanged(bool on);
    void onEditDefaultSettings();

private:
    void buildForm();

    TlvxDataImage *m_data = nullptr;
    QGroupBox *cb_fancy_box = nullptr;
    QPushButton *bt_fancybox_default_settings = nullptr;
    QGroupBox *gb_grouped_fancybox = nullptr;
    QComboBox *cb_group = nullptr;
    QSpinBox *edit_fancybox_order = nullptr;
};
