#include "CanvasTestClasses.h"

#include "core/xml/XmlMappingRegistration.h"
#include "editor/WysiwygComponent.h"
#include "editor/WysiwygScene.h"
#include "project/ModuleRegistry.h"

#include <QGraphicsRectItem>
#include <QPainter>
#include <QScrollBar>
#include <QTest>

bool CanvasBoxModule::takesShortcuts = false;
int CanvasBoxModule::reloadCount = 0;
QList<QKeySequence> CanvasBoxModule::offeredShortcuts;

CanvasBoxData::CanvasBoxData()
{
    setSize(QSize(40, 40));
}

void CanvasBoxData::xmlSerializeData(XmlMappingContext *context)
{
    TlvxDataGeneric::xmlSerializeData(context);
    xmlMap(context, QStringLiteral("label"), label);
    xmlMap(context, QStringLiteral("color"), color);
}

void CanvasBoxModule::paint(QPainter *painter)
{
    const auto *data = static_cast<const CanvasBoxData *>(getData());
    const QSize size = data->geometry().size();
    painter->fillRect(QRect(QPoint(0, 0), size), data->color);
}

QStringList CanvasBoxModule::inspectorSheetNames() const
{
    return {QStringLiteral("InspectorGeometry")};
}

QString CanvasBoxModule::displayName() const
{
    const auto *data = static_cast<const CanvasBoxData *>(getData());
    return data && !data->label.isEmpty() ? data->label : QStringLiteral("Box");
}

void CanvasBoxModule::switchInPlaceEditing(bool on)
{
    // Editing in place gives the item the keyboard focus, as a text editor would.
    component()->setFlag(QGraphicsItem::ItemIsFocusable, on);
    if (on)
        component()->setFocus();
}

bool CanvasBoxModule::handleShortcut(const QKeySequence &keys)
{
    offeredShortcuts.append(keys);
    return takesShortcuts;
}

QList<QGraphicsItem *> CanvasBoxModule::itemButtons()
{
    QList<QGraphicsItem *> buttons;
    for (int i = 0; i < 2; ++i) {
        auto *button = new QGraphicsRectItem(0, 0, 16, 16);
        button->setPen(Qt::NoPen);
        buttons.append(button);
    }
    return buttons;
}

void CanvasBoxModule::reload()
{
    ++reloadCount;
}

void registerCanvasTestClasses()
{
    XmlMappingRegistration::add<CanvasBoxData>(QStringLiteral("TlvxDataCanvasBox"));
    XmlMappingRegistration::add<CanvasAccountBlockData>(
        QStringLiteral("TlvxDataPrestaShopAccount"));
    XmlMappingRegistration::add<CanvasProductBlockData>(QStringLiteral("TlvxDataPrestaShop"));
    for (const char *name :
         {"TlvxDataCanvasBox", "TlvxDataPrestaShopAccount", "TlvxDataPrestaShop"})
        ModuleRegistry::add<CanvasBoxModule>(QLatin1String(name));
}

bool showEditor(TestEditorView &view, WysiwygScene &scene, const QSizeF &page)
{
    scene.setSceneRect(QRectF(QPointF(0, 0), page));
    view.attachScene(&scene);
    view.resize(600, 400);
    view.show();
    view.activateWindow();
    if (!QTest::qWaitForWindowActive(&view))
        return false;
    view.horizontalScrollBar()->setValue(0);
    view.verticalScrollBar()->setValue(0);
    return true;
}

WysiwygComponent *addTestBox(WysiwygScene &scene, const QPoint &pos, const QSize &size, int z,
                             const QString &label, int rot, bool pageElement)
{
    CanvasBoxData data;
    data.geometry().setPos(pos);
    data.geometry().setSize(size);
    data.geometry().setZ(z);
    data.geometry().setRot(rot);
    data.label = label;
    const QString id = scene.createComponentFromDump(data.className(),
                                                     data.toXmlString(QStringLiteral("dump"), true),
                                                     pageElement, QString(), false);
    return scene.componentById(id);
}
