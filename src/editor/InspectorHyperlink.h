#pragma once

#include "editor/WysiwygInspectorSheet.h"

class TlvxLinkWidget;

// The link of the selected image, colour zone or button, edited in the link editor.
class InspectorHyperlink : public WysiwygInspectorSheet
{
    Q_OBJECT

public:
    explicit InspectorHyperlink(QWidget *parent = nullptr);

    int minimumSheetHeight() const override { return 0; }
    QString iconName() const override { return QStringLiteral("link.png"); }
    bool acceptsMultipleSelection() const override { return false; }
    void initMapProperties(WysiwygDataGeneric *data, WysiwygModuleGeneric *module) override;

    // The link types and controls offered, as the components' own sheets choose them.
    void setLinkOptions(int options);
    TlvxLinkWidget *linkWidget() const { return lwLink; }

public slots:
    void onHasEmailChanged(bool on);

private:
    // The "Display email" box shows the site's flag, without writing it back.
    void showSiteMailFlag();

    TlvxLinkWidget *lwLink;
};
