#pragma once

#include "editor/WysiwygComponent.h"
#include "editor/WysiwygToolBarButton.h"
#include "project/WysiwygComponentGeometricData.h"

#include <QList>
#include <QPoint>
#include <QPointer>
#include <QWidget>

#include <functional>

class QTimeLine;
class WysiwygInspectorGeometry;
class WysiwygInspectorSheet;
class WysiwygModuleGeneric;
class WysiwygScene;
class WysiwygToolBar;

// The floating properties window of one page editor view. It shows as tabs the sheets that every
// selected component lists, binds them to the selected components and titles itself after the
// selection; it fades in and out with the selection, remembers where the user put it and keeps
// inside the screen, and hands the keys that none of its widgets took to the editor view.
class WysiwygInspector : public QWidget
{
    Q_OBJECT
    // The view connects the scene's signals to the protected slots.
    friend class WysiwygView;

public:
    WysiwygInspector(QWidget *parent, WysiwygScene *scene);

    WysiwygScene *scene() const;
    WysiwygToolBar *toolBar() const { return m_toolBar; }

    // Registers a sheet as a tab; tabs appear in registration order.
    void addSheet(WysiwygInspectorSheet *sheet);
    // The registered sheet of that class, ignoring case; null when none.
    WysiwygInspectorSheet *sheet(const QString &className) const;
    WysiwygInspectorGeometry *geometrySheet() const;
    WysiwygInspectorSheet *currentSheet() const;
    void showSheet(WysiwygInspectorSheet *sheet);
    // The modules of the selection that list at least one registered sheet, while on the page.
    QList<WysiwygModuleGeneric *> boundModules() const;
    // Binds the shown sheets again, after data changed outside them.
    void refreshSheets();
    void refreshGeometrySheet();

    // Hides the window: at once, or by fading its opacity down to 0; a hidden one stays hidden.
    void fadeOut(bool immediately);
    // Shows the window at its remembered position, fading its opacity up to 1.
    void fadeIn();
    void keepInsideDesktop();
    // Clears the closed-by-user state and shows the window.
    void reopen();
    bool isClosedByUser() const { return m_closedByUser; }
    QPoint rememberedPosition() const { return m_position; }
    // Where the window is to show from now on, in place of beside the canvas.
    void setRememberedPosition(const QPoint &position);

protected slots:
    void setOpacityValue(int value);
    void slot_selectionChanged(const QList<WysiwygComponent *> &list, bool b_init_sheet);
    void slot_selectionChanged(const QList<WysiwygComponent *> &list);
    void geometryChanged(const WysiwygComponentGeometricData &geo);
    void toolBar_buttonClicked(WysiwygToolBarButton *button);

protected:
    void keyPressEvent(QKeyEvent *event) override;
    void changeEvent(QEvent *event) override;
    void moveEvent(QMoveEvent *event) override;
    void closeEvent(QCloseEvent *event) override;

private:
    void placeBesideTheCanvas();
    void bindSheet(WysiwygInspectorSheet *sheet);
    void bindShownSheets(const std::function<bool(WysiwygInspectorSheet *)> &which);
    void undoStackChanged();

    WysiwygToolBar *m_toolBar;
    QList<QPointer<WysiwygModuleGeneric>> m_boundModules;
    bool m_closedByUser = false;
    QPoint m_position;
    // The first showing places the window beside the editor's canvas; later ones keep where it
    // was, or where the user put it.
    bool m_placed = false;
    QTimeLine *m_timeLine;
    QPointer<WysiwygScene> m_scene;
};
