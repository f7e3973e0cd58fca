#pragma once

#include "editor/WysiwygInspectorSheet.h"

class QCheckBox;
class QGroupBox;
class QLabel;
class QPushButton;
class QSpinBox;
class StylizedGroupButton;
class WheelSpinBox;
class WysiwygComponentGeometricData;

// The sheet of position, size with an optional kept proportion, rotation and layer of the
// selected components.
class WysiwygInspectorGeometry : public WysiwygInspectorSheet
{
    Q_OBJECT

public:
    explicit WysiwygInspectorGeometry(QWidget *parent = nullptr);

    int minimumSheetHeight() const override;
    QString iconName() const override;
    bool acceptsMultipleSelection() const override;
    void initMapProperties(WysiwygDataGeneric *data, WysiwygModuleGeneric *module) override;

    // Position and size are editable only for one selected component.
    void setSingleSelection(bool single);
    // Shows the geometry of a component being dragged, writing nothing back.
    void showGeometry(const WysiwygComponentGeometricData &geo);

    // The size after one side was set to value with the proportion of reference kept for the
    // part inside a border of the given width; the other side stops at 10000.
    static QSize keptRatioSize(const QSize &reference, int value, Qt::Orientation edited,
                               int border);

    QSpinBox *posXSpin() const { return m_posX; }
    QSpinBox *posYSpin() const { return m_posY; }
    QSpinBox *widthSpin() const { return m_width; }
    QSpinBox *heightSpin() const { return m_height; }
    QCheckBox *keepRatioBox() const { return m_keepRatio; }
    WheelSpinBox *rotationWheel() const { return m_rotation; }
    QGroupBox *rotationGroup() const { return m_rotationGroup; }
    QLabel *layerLabel() const { return m_layerLabel; }

public slots:
    virtual void onWidthChanged(int val);
    virtual void onHeightChanged(int val);
    void onRotateClockwise();
    void onRotateAnticlockwise();
    void onChangelayer();

protected:
    // Applies an edited side, keeping the proportion when asked, and hands the change over.
    void applySide(int val, Qt::Orientation edited, int border);

    QWidget *m_originalSizeBox;
    QPushButton *m_originalSizeButton;

private:
    void buildForm();
    void buildRotationButtons();

    WysiwygDataGeneric *m_data = nullptr;
    QSpinBox *m_posX;
    QSpinBox *m_posY;
    QSpinBox *m_width;
    QSpinBox *m_height;
    QCheckBox *m_keepRatio;
    QGroupBox *m_rotationGroup;
    WheelSpinBox *m_rotation;
    StylizedGroupButton *m_rotationButtons;
    QLabel *m_layerLabel;
};
