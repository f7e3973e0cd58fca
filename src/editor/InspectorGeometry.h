#pragma once

#include "editor/WysiwygInspectorGeometry.h"
#include "editor/WysiwygModuleGeneric.h"

#include <QPointer>

// The geometry sheet as the editor view creates it; rotation is editable only while one
// component is bound.
class InspectorGeometry : public WysiwygInspectorGeometry
{
    Q_OBJECT

public:
    explicit InspectorGeometry(QWidget *parent = nullptr);

    int minimumSheetHeight() const override;
    void resetBindings() override;
    void initMapProperties(WysiwygDataGeneric *data, WysiwygModuleGeneric *module) override;

public slots:
    void onWidthChanged(int val) override;
    void onHeightChanged(int val) override;
    // Sizes the bound component to its content's own size, its proportion kept from then on.
    void onRedimToOriginalSize();

private:
    // What the kept proportion leaves out: the border around a content of its own size (the
    // proportion is the picture's), nothing for other kinds.
    int contentBorder() const;

    // The bound component whose content has a size of its own, and the data the sheet edits.
    QPointer<WysiwygModuleGeneric> m_sizedModule;
    WysiwygDataGeneric *m_sizedData = nullptr;
};
