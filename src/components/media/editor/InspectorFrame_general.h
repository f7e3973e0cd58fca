#pragma once

#include "editor/WysiwygInspectorSheet.h"

class PickerBoolCheckWidget;
class QLabel;
class QLineEdit;
class TlvxDataFrame;
class TlvxLinkWidget;

// The frame's sheet: description, the frame's name as link target, preview switch and link.
class InspectorFrame_general : public WysiwygInspectorSheet
{
    Q_OBJECT

public:
    explicit InspectorFrame_general(QWidget *parent = nullptr);

    int minimumSheetHeight() const override { return 0; }
    QString iconName() const override { return QStringLiteral("inspect_frame.png"); }
    bool acceptsMultipleSelection() const override { return true; }
    void initMapProperties(WysiwygDataGeneric *data, WysiwygModuleGeneric *module) override;

    QLabel *frameIdLabel() const { return label_frame_id; }
    TlvxLinkWidget *linkWidget() const { return link_widget; }

public slots:
    // The name follows the description as it is edited.
    void onPropertiesChanged();

private:
    QLineEdit *component_description;
    QLabel *label_frame_id;
    PickerBoolCheckWidget *cb_enabled_preview;
    TlvxLinkWidget *link_widget;
    TlvxDataFrame *m_data = nullptr;
};
