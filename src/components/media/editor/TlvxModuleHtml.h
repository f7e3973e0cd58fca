#pragma once

#include "editor/TlvxModuleGeneric.h"

class TlvxDataHtml;

// The editor side of an HTML code component: the rendered code while its preview is on and the
// program allows previews, else a placeholder with the description.
class TlvxModuleHtml : public TlvxModuleGeneric
{
    Q_OBJECT

public:
    TlvxModuleHtml();

    // The rendering loads the code against the site's files folder, where its markers lead.
    void refreshContent(bool newComponent) override;
    void onPropertyChanged(const QString &property) override;
    bool onInspectorValueChanged(QWidget *widget, WysiwygDataGeneric *before,
                                 WysiwygDataGeneric *after) override;
    void paint(QPainter *painter) override;
    // Pasted code embeds pictures, scripts and players from the web, as the published page does.
    bool previewLoadsRemoteContent() const override { return true; }
    QStringList inspectorSheetNames() const override;
    QString inspectorTitle() const override;

    bool isPreviewEnabled() const;
    TlvxDataHtml *htmlData() const;
};
