#pragma once

#include "editor/TlvxModuleGeneric.h"

class TlvxDataSearchEngine;

// The editor side of a search box: its rendered HTML, the look and label of a new box, and a
// least size that keeps the button and the border.
class TlvxModuleSearchEngine : public TlvxModuleGeneric
{
    Q_OBJECT

public:
    // A new box gets the grey button and the "Search" label of the language being edited.
    void refreshContent(bool newComponent) override;
    void onPropertyChanged(const QString &property) override;
    bool onInspectorValueChanged(QWidget *widget, WysiwygDataGeneric *before,
                                 WysiwygDataGeneric *after) override;
    void paint(QPainter *painter) override;
    void updateLiveStyle() override;
    QStringList inspectorSheetNames() const override;
    QString inspectorTitle() const override;

    TlvxDataSearchEngine *searchData() const;

private:
    void writeNewBoxDefaults(TlvxDataSearchEngine *data);
    void updateMinimumSize();
};
