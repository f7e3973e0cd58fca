#pragma once

#include "editor/WysiwygScene.h"
#include "project/WysiwygClipboardItem.h"

#include <QColor>
#include <QPixmap>
#include <QPointer>

class QMimeData;
class WysiwygTolvexView;

// The canvas of a page of the open site. It tags copied components with the site and page they
// come from and pastes them back from the clipboard or a drop, as it pastes pictures and text,
// builds the page's context menu, keeps the edit actions' enabled states, paints the page's
// background picture behind the components and lifts one layer above the others on request.
class WysiwygTlvxScene : public WysiwygScene
{
    Q_OBJECT

public:
    // The page background as the view hands it in. How the picture is placed across the page:
    // 0 and 1 from the page's left edge, 2 from the window's left edge, 3 centred on the page.
    struct PageBackground
    {
        QColor color = Qt::white;
        QPixmap picture;
        bool repeatHorizontally = true;
        bool repeatVertically = true;
        int positionMode = 0;
        bool fixed = false;
    };

    explicit WysiwygTlvxScene(QObject *parent = nullptr);
    ~WysiwygTlvxScene() override;

    // The main window's action opening the page properties: in the context menu, and run by a
    // double click on an empty spot of the page.
    QAction *pagePropertiesAction() const { return m_pagePropertiesAction; }
    void setPagePropertiesAction(QAction *action) { m_pagePropertiesAction = action; }
    QAction *languageTransferAction() const { return m_languageTransferAction; }

    // Stores the background and fills the scene with its colour; the picture is painted behind
    // the components at zoom 1.
    void setPageBackground(const PageBackground &background);
    const PageBackground &pageBackground() const { return m_background; }
    // Lifts the components of the layer above the others and makes only them editable; -1 ends
    // the isolation.
    void setIsolatedLayer(int layerId);

    // Where copies come from and pastes go: the open site's project file, its resources
    // folder and the page open in the editor.
    static WysiwygClipboardItem clipboardContext();
    // Pastes the components of mime data; false when no site is open or the data holds
    // nothing this page can take.
    // Pastes a picture, copied components or text, first that applies; false when the data
    // holds none of them or no site is open.
    bool pasteMimeData(const QMimeData *mimeData, const QPoint *position);
    bool canPaste() const;
    // The entries of the context menu, in the order it shows them.
    void buildContextMenu(QMenu *menu);

    void retranslateActions() override;
    void updateActionStates() override;

public slots:
    void action_copySelection() override;
    void action_pasteSelection() override;
    void action_duplicate() override;

protected slots:
    // Puts the selected components into the layer whose id the sending action carries.
    void addSelectedComponentToExistingLayer();

protected:
    void prepareNewData(WysiwygDataGeneric *data) override;
    void dropMimeData(QGraphicsSceneDragDropEvent *event) override;
    void drawPageBackground(QPainter *painter, const QRectF &rect, bool onScreen) override;
    void contextMenuEvent(QGraphicsSceneContextMenuEvent *event) override;

private:
    WysiwygTolvexView *pageView() const;
    // Pastes through the handler registered under handlerName; false when none takes the data.
    bool pasteWith(const QString &handlerName, const QString &label, const QMimeData *mimeData,
                   const QPoint *position);

    QPointer<QAction> m_pagePropertiesAction;
    QPointer<QAction> m_languageTransferAction;
    PageBackground m_background;
};
