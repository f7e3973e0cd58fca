#pragma once

#include "editor/WysiwygModuleGeneric.h"
#include "editor/WysiwygScene.h"
#include "editor/WysiwygView.h"
#include "project/TlvxDataGeneric.h"

#include <QColor>
#include <QKeySequence>
#include <QList>

// A filled rectangle component for the editor tests: its label is the module's display name.
class CanvasBoxData : public TlvxDataGeneric
{
public:
    CanvasBoxData();
    QString className() const override { return QStringLiteral("TlvxDataCanvasBox"); }
    void xmlSerializeData(XmlMappingContext *context) override;

    QString label;
    QColor color = Qt::red;
};

// Shop blocks, limited to one per page unless of the product class.
class CanvasAccountBlockData : public CanvasBoxData
{
public:
    QString className() const override { return QStringLiteral("TlvxDataPrestaShopAccount"); }
};

class CanvasProductBlockData : public CanvasBoxData
{
public:
    QString className() const override { return QStringLiteral("TlvxDataPrestaShop"); }
};

class CanvasBoxModule : public WysiwygModuleGeneric
{
    Q_OBJECT

public:
    void paint(QPainter *painter) override;
    QStringList inspectorSheetNames() const override;
    QString inspectorTitle() const override { return QStringLiteral("Box"); }
    QString displayName() const override;
    bool canRotate() const override { return true; }
    bool hasInPlaceEditing() const override { return true; }
    void switchInPlaceEditing(bool on) override;
    bool handleShortcut(const QKeySequence &keys) override;
    QList<QGraphicsItem *> itemButtons() override;
    void reload() override;

    static int reloadCount;
    // What handleShortcut answers, and the sequences it was offered.
    static bool takesShortcuts;
    static QList<QKeySequence> offeredShortcuts;
};

class TestEditorView : public WysiwygView
{
    Q_OBJECT

public:
    using WysiwygView::WysiwygView;

protected:
    void createInspectorSheets() override {}
};

// Records the drops that no component took.
class DropScene : public WysiwygScene
{
public:
    int drops = 0;

protected:
    void dropMimeData(QGraphicsSceneDragDropEvent *) override { ++drops; }
};

void registerCanvasTestClasses();

class WysiwygComponent;

// Shows the view on the scene over a page of the given size, active and scrolled to the top
// left corner; false when the window could not be shown.
bool showEditor(TestEditorView &view, WysiwygScene &scene, const QSizeF &page);

// Builds a test box in the scene (no undo step) and returns its item.
WysiwygComponent *addTestBox(WysiwygScene &scene, const QPoint &pos, const QSize &size, int z,
                             const QString &label = QString(), int rot = 0,
                             bool pageElement = true);
