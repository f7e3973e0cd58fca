#pragma once

#include "editor/WysiwygInspectorSheet.h"

class QLabel;
class QStackedWidget;
class ResourceKeyTree;
class TlvxDataTemplateFrame;

// The template frame's sheet: the tree of the site's templates, in which choosing one frames
// it, or a notice while the site has none.
class InspectorTemplateFrame_general : public WysiwygInspectorSheet
{
    Q_OBJECT

public:
    explicit InspectorTemplateFrame_general(QWidget *parent = nullptr);
    ~InspectorTemplateFrame_general() override;

    int minimumSheetHeight() const override { return 0; }
    QString iconName() const override { return QStringLiteral("inspect_template.png"); }
    bool acceptsMultipleSelection() const override { return true; }
    void initMapProperties(WysiwygDataGeneric *data, WysiwygModuleGeneric *module) override;
    void resetBindings() override;

    QStackedWidget *pages() const { return swPages; }
    ResourceKeyTree *pageTree() const { return page_view; }

public slots:
    // The notice while the tree has no template, else the tree.
    void updateCurrentPage();
    // Frames the chosen template, as one undo step.
    void onPageViewChanged(const QString &key);

protected:
    void showEvent(QShowEvent *event) override;

private:
    QStackedWidget *swPages;
    QLabel *lInformations;
    ResourceKeyTree *page_view = nullptr;
    TlvxDataTemplateFrame *m_data = nullptr;
};
