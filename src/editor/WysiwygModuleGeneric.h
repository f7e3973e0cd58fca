#pragma once

#include <QList>
#include <QObject>
#include <QSize>
#include <QStringList>

#include <optional>

class QGraphicsItem;
class QGraphicsSceneDragDropEvent;
class QKeyEvent;
class QKeySequence;
class QMenu;
class QMimeData;
class QPainter;
class QPixmap;
class QWidget;
class WysiwygComponent;
class WysiwygDataGeneric;
class WysiwygInspector;
class WysiwygInspectorSheet;

// The editor side of one component while its page is open: owns the component's data object
// and answers its scene item, the scene and the inspector through the virtual protocol below,
// whose defaults are neutral. Concrete modules derive from TlvxModuleGeneric.
class WysiwygModuleGeneric : public QObject
{
    Q_OBJECT

public:
    WysiwygModuleGeneric();
    ~WysiwygModuleGeneric() override;

    // Takes ownership of data (deleting the data and snapshot held before) and keeps a clone of
    // it as the snapshot that editors compare against.
    void setData(WysiwygDataGeneric *data);
    WysiwygDataGeneric *getData() const { return m_data; }
    WysiwygDataGeneric *getDataSnapshot() const { return m_dataSnapshot; }

    // The scene item showing the module; set by the item when it attaches the module.
    WysiwygComponent *component() const { return m_component; }
    void setComponent(WysiwygComponent *component) { m_component = component; }

    virtual void contextMenu(QMenu *menu);
    virtual void afterReload();
    virtual void refreshContent(bool refresh);
    // property: "", "resizing" or the data's previous XML dump.
    virtual void onPropertyChanged(const QString &property);
    virtual void dropFiles(QGraphicsSceneDragDropEvent *event);
    virtual bool acceptsDrop(const QMimeData *mime);
    virtual bool onInspectorValueChanged(QWidget *widget, WysiwygDataGeneric *before,
                                         WysiwygDataGeneric *after);
    virtual void keyPressed(QKeyEvent *event);
    // True when the module takes the key sequence while its component is edited in place.
    virtual bool handleShortcut(const QKeySequence &keys);
    virtual QString displayName() const;
    virtual void paint(QPainter *painter) = 0;
    virtual void refreshInspector(WysiwygInspector *inspector);
    // The user switched the inspector to another tab while the component is selected.
    virtual void onCurrentSheetChanged(WysiwygInspectorSheet *sheet);
    virtual bool canRotate() const;
    // The item's z value in the scene, derived from the stored z.
    virtual int effectiveZValue() const;
    virtual bool hasInPlaceEditing() const;
    virtual void switchInPlaceEditing(bool on);
    // Buttons shown beside the component when it is selected alone; scene items of their own,
    // handed over to the component item.
    virtual QList<QGraphicsItem *> itemButtons();
    virtual void reload();
    virtual void updateLiveStyle();
    virtual QStringList inspectorSheetNames() const = 0;
    virtual QStringList secondarySheetNames() const;
    virtual QString inspectorTitle() const = 0;
    virtual QSize ratioSize(const WysiwygDataGeneric *data) const;
    virtual int borderWidth(const WysiwygDataGeneric *data) const;
    // The size the component takes at its content's own size (a picture at its file's size,
    // border included): empty for kinds whose content has no size of its own, an invalid size
    // while the content has none yet.
    virtual std::optional<QSize> originalSize(const WysiwygDataGeneric *data) const;

    // A pixmap loaded once per key for the whole run (scaled to size when both its sides are 0
    // or more); a file that cannot be loaded caches a null pixmap.
    static QPixmap *cachedPixmap(const QString &key, const QString &path, const QSize &size);

public slots:
    void action_remove();
    void action_show_inspector();
    void repaintComponent();

private:
    WysiwygComponent *m_component = nullptr;
    WysiwygDataGeneric *m_data = nullptr;
    WysiwygDataGeneric *m_dataSnapshot = nullptr;
};
