#pragma once

#include "editor/WysiwygInspectorSheet.h"

// The sheet shown while a text is edited in place: it holds the formatting toolbar, which the
// text module places in it when editing starts.
class InspectorRichText : public WysiwygInspectorSheet
{
    Q_OBJECT

public:
    explicit InspectorRichText(QWidget *parent = nullptr);

    int minimumSheetHeight() const override { return 0; }
    QString iconName() const override { return QStringLiteral("text.png"); }
    bool acceptsMultipleSelection() const override { return false; }
    void initMapProperties(WysiwygDataGeneric *, WysiwygModuleGeneric *) override {}
};
