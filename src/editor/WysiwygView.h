#pragma once

#include <QGraphicsView>
#include <QPointer>

class QKeyEvent;
class QWheelEvent;
class WysiwygInspector;
class WysiwygInspectorSheet;
class WysiwygScene;
class WysiwygUndoHistoryDialog;

// The view in which a page is edited: shows one editor scene, owns the scene's floating
// inspector and the undo history window, keeps the zoom factor and the page's modified state,
// and turns arrow keys and Backspace into moves and deletions. Subclasses create the inspector
// sheets.
class WysiwygView : public QGraphicsView
{
    Q_OBJECT

public:
    explicit WysiwygView(QWidget *parent = nullptr);
    ~WysiwygView() override;

    void attachScene(WysiwygScene *scene = nullptr);
    WysiwygScene *getScene() const;
    WysiwygInspector *inspector() const;
    // Registers a sheet with the inspector; the view's sheets are created in
    // createInspectorSheets.
    void addSheet(WysiwygInspectorSheet *sheet);
    WysiwygInspectorSheet *currentSheet() const;
    void setInspectorParent(QWidget *widget) { m_inspectorParent = widget; }
    void setUndoEmptyLabel(const QString &text) { m_undoEmptyLabel = text; }
    QString undoEmptyLabel() const { return m_undoEmptyLabel; }
    void setCursorPath(const QString &path) { m_cursorPath = path; }
    QString cursorPath() const { return m_cursorPath; }
    double zoomFactor() const { return m_zoom; }
    bool isModified() const { return isWindowModified(); }
    WysiwygUndoHistoryDialog *undoHistoryDialog() const;

    // The editor keys: arrows move the selection by one pixel, Backspace deletes it. True when
    // the key was used. The inspector forwards the keys that none of its widgets took.
    bool handleKeyPress(QKeyEvent *event);
    void reloadAllComponents();

    virtual void reinitialize();

signals:
    void modified(bool b);
    void zoomChanged(qreal zoom);

public slots:
    void setModified(bool f = true);
    void showUndoHistory();
    void hideInspector();
    void showInspector();
    void action_unselectAllComponents();
    void initializeWysiwygView();
    void resetZoom();
    void zoomIn();
    void zoomOut();
    void selectionChange();

protected:
    virtual void createInspectorSheets() = 0;

    void wheelEvent(QWheelEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;

private:
    void applyZoom();

    QPointer<WysiwygInspector> m_inspector;
    QString m_cursorPath;
    QWidget *m_inspectorParent = nullptr;
    double m_zoom = 1.0;
    QPointer<WysiwygUndoHistoryDialog> m_undoHistoryDialog;
    QString m_undoEmptyLabel;
};
