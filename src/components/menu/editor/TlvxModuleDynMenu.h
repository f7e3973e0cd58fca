#pragma once

#include "editor/TlvxModuleGeneric.h"

class TlvxDataDynMenu;

// The editor side of a menu: gives a new menu its sample items, measures the labels of every
// language against the component after each change, and shows the menu's own HTML.
class TlvxModuleDynMenu : public TlvxModuleGeneric
{
    Q_OBJECT

public:
    void refreshContent(bool newComponent) override;
    void onPropertyChanged(const QString &property) override;
    bool onInspectorValueChanged(QWidget *widget, WysiwygDataGeneric *before,
                                 WysiwygDataGeneric *after) override;
    void paint(QPainter *painter) override;
    void updateLiveStyle() override;
    QStringList inspectorSheetNames() const override;
    QString inspectorTitle() const override;

    TlvxDataDynMenu *menuData() const;

private:
    // Text heights of both levels, then every language measured in turn, the edited one last so
    // that the items hold its entries afterwards.
    void refreshMenuLayout();
    void addSampleMenu();
};
