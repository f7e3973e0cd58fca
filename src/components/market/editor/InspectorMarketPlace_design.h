#pragma once

#include "editor/WysiwygInspectorSheet.h"

#include <memory>

class FontFamilyChooser;
class TlvxDataMarketPlace;

namespace Ui {
class inspect_marketplace_designClass;
}

// The catalogue's design sheet, for one or several catalogues: size and layout type of the
// product boxes, the colours, fonts and margins of their zones, the cart link and the format of
// the published pictures. After each edit the pictures of the articles are framed anew for the
// new design, within the edit's undo step.
class InspectorMarketPlace_design : public WysiwygInspectorSheet
{
    Q_OBJECT

public:
    explicit InspectorMarketPlace_design(QWidget *parent = nullptr);
    ~InspectorMarketPlace_design() override;

    int minimumSheetHeight() const override { return 0; }
    QString iconName() const override;
    bool acceptsMultipleSelection() const override { return true; }
    void resetBindings() override;
    void initMapProperties(WysiwygDataGeneric *data, WysiwygModuleGeneric *module) override;

    TlvxDataMarketPlace *currentMarket() const { return marketData; }

protected slots:
    void onZoneLayoutChanged(int index);
    void onPropertiesChanged();
    void onChangeCroppingThumbnail(bool on);
    void onChangeLayout(int index);

private:
    std::unique_ptr<Ui::inspect_marketplace_designClass> ui;
    FontFamilyChooser *m_fontChooser = nullptr;
    TlvxDataMarketPlace *marketData = nullptr;
    QString currentLangCode;
    // Set while the sheet frames the pictures after an edit, whose step it joins.
    bool m_reframing = false;
};
