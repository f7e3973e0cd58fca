#pragma once

#include "editor/WysiwygInspectorSheet.h"

class QLineEdit;

// The name of the selected anchors: letters, digits, underscore and hyphen, at most 15
// characters. With several anchors selected, a typed name is given to all of them.
class InspectorAnchor_general : public WysiwygInspectorSheet
{
    Q_OBJECT

public:
    explicit InspectorAnchor_general(QWidget *parent = nullptr);

    QString iconName() const override { return QStringLiteral("inspect_anchor.png"); }
    bool acceptsMultipleSelection() const override { return true; }
    void initMapProperties(WysiwygDataGeneric *data, WysiwygModuleGeneric *module) override;

    QLineEdit *nameEdit() const { return edit_anchor_name; }

private:
    QLineEdit *edit_anchor_name = nullptr;
};
