#pragma once

#include <QDialog>

class QCheckBox;
class QComboBox;

// Edits the lightbox settings that all lightboxes of the open site share: the size of the
// enlarged pictures, the transition, the title position and cyclic browsing. Accepting stores
// them in the project and saves the project file.
class FancyBoxSettingsDialog : public QDialog
{
    Q_OBJECT

public:
    explicit FancyBoxSettingsDialog(QWidget *parent = nullptr);

    QComboBox *imageSizeCombo() const { return cbImageSize; }
    QComboBox *animationTypeCombo() const { return cbAnimationType; }
    QComboBox *titlePositionCombo() const { return cbTitlePosition; }
    QCheckBox *cyclicModeCheckBox() const { return cb_enable_cyclic_mode; }

public slots:
    void accept() override;

private:
    void buildForm();

    QComboBox *cbImageSize = nullptr;
    QComboBox *cbAnimationType = nullptr;
    QComboBox *cbTitlePosition = nullptr;
    QCheckBox *cb_enable_cyclic_mode = nullptr;
};
