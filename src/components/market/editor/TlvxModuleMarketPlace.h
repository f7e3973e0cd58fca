#pragma once

#include "editor/TlvxModuleGeneric.h"

class TlvxDataMarketPlace;

// The editor side of an e-shop catalogue. The catalogue is drawn from a rendering of its own
// HTML; the module fills a newly placed catalogue with four sample articles, shows the class
// icon under the rendering while the catalogue is empty, keeps the pictures of the articles
// framed for the box design, and has the definition file published again when a grip is
// released.
class TlvxModuleMarketPlace : public TlvxModuleGeneric
{
    Q_OBJECT

public:
    TlvxModuleMarketPlace();

    void refreshContent(bool isNew) override;
    void onPropertyChanged(const QString &property) override;
    bool onInspectorValueChanged(QWidget *widget, WysiwygDataGeneric *before,
                                 WysiwygDataGeneric *after) override;
    void paint(QPainter *painter) override;
    void updateLiveStyle() override;
    QStringList inspectorSheetNames() const override;
    QString inspectorTitle() const override;

    TlvxDataMarketPlace *marketData() const;
    // The catalogue a sheet is bound to: data, when module is a catalogue's; else null.
    static TlvxDataMarketPlace *boundMarket(WysiwygDataGeneric *data, WysiwygModuleGeneric *module);
    // The file of sample picture index among the application's project resources.
    static QString samplePicture(int index);

private:
    void addSampleArticles(TlvxDataMarketPlace *data);
};
