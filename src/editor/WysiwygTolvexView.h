#pragma once

#include "editor/WysiwygView.h"

#include <QDateTime>
#include <QPointer>
#include <QString>
#include <QTimer>

class LayerManagerWidget;
class LayoutRuleProxy;
class UnderConstructionItem;
class WebPageData;
class WysiwygDataGeneric;
class WysiwygTlvxScene;

// The page editor: shows the page of the open site that the project opens, built from the
// page's data with its template's elements behind it, in the language chosen in the main
// window, on the page's background; copies the canvas back into the page when the project
// saves it, and keeps a small snapshot picture of the page up to date. The project drives it
// through its signals (WebProject::connectSignals).
class WysiwygTolvexView : public WysiwygView
{
    Q_OBJECT

public:
    explicit WysiwygTolvexView(QWidget *parent = nullptr);
    ~WysiwygTolvexView() override;

    // Creates the page scene (a child of the view's parent) and the inspector; the inspector
    // floats over inspectorParent.
    void initialize(QWidget *inspectorParent);
    // The language chosen in the main window: the view reads it whenever it decides which
    // language to show.
    void setSelectedLanguage(const QString *code) { m_selectedLanguage = code; }
    WysiwygTlvxScene *pageScene() const;
    // The layer dock, reached through the scene's layer factory; null without one.
    LayerManagerWidget *layerManager() const;
    WebPageData *currentPage() const { return m_currentPage; }
    UnderConstructionItem *bannerItem() const { return m_bannerItem; }
    bool isPageLoading() const { return m_pageLoading; }
    // Whether a snapshot of the page shown waits for the page to rest.
    bool isSnapshotPending() const { return m_snapshotTimer.isActive(); }

    // The rulers along the top and the left of the view, with the corner piece where they meet
    // (LayoutRuleWidget both).
    void createRulers(QWidget *horizontalRuler, QWidget *verticalRuler, QWidget *corner);
    LayoutRuleProxy *rulers() const;

    // Reads the current page again, after site-wide edits.
    void reloadCurrentPage();
    // A new component of the class, placed as the scene places new components; its data
    // object, or null when nothing was added.
    WysiwygDataGeneric *addNewComponent(const QString &className, const QString &text);

    // Languages: the page's components are shown in the current code, the other components
    // (the template's above all) in the secondary code; both are empty on a site with one
    // language.
    void updateLanguageCodes();
    QString getCurrentLangCode() const { return m_currentLangCode; }
    QString getSecondaryLangCode() const { return m_secondaryLangCode; }
    bool isPageMultilingual() const;
    // Shows each component as its language and layer say, and renders them again.
    void applyLanguage();
    void updateComponentVisibility();
    // After the site properties changed: languages and every component's rendering again.
    void refreshAfterSiteProperties();

    // Background and canvas size of the current page (its template's background when it has
    // one).
    void applyPageBackground();
    // After the site's colours changed: the page background, every component's rendering and
    // the inspector's sheets again.
    void refreshLook();
    void loadPageBackground(WebPageData *page);
    void updateSceneRect();

signals:
    void sig_snapShotWebPageChanged(const QString &id);
    void pagePropertiesChanged();

public slots:
    void refreshBackground();
    void updateBackground();
    void onCompWebkitContentLoaded();
    void onTimerWebkitComponents();
    void onPageModified(bool b);
    void onTimeoutSnapshot();
    void createSnapShot(WebPageData *p, bool b_force);
    void onSelectorLangChanged(const QString &code);
    void onWebProject_reading_page(WebPageData *page);
    void onWebProject_saving_page(WebPageData *page, bool resetModifiedFlag);
    void onWebProject_closed();
    void onWebProject_create_new_page(WebPageData *page, bool showWizard, bool &accept);
    void onWebProject_error_occured(const QString &errorString);
    void onWebProject_error_reading_page(const QString &idPage);
    // The project wrote a page file: a save of the page shown ends here.
    void onWebProject_page_saved(const QString &id);
    // Asked before another page replaces the current one or the site closes: whether to go
    // on, and whether to save the changes first.
    void onConfirmationClosingCurrentPage(bool &accept, bool &save);
    // Asked before a page or template file is erased.
    void onConfirmationDeleteCurrentPage(const QString &id, bool &accept);
    // The properties of the page shown, on its multi-language tab or on the tab named; once
    // accepted the page is saved, the pages linking to it are written again after a change of
    // name, and the page is read again.
    void editPageProperties_langTab();
    void editPageProperties(const QString &defaultTab);
    void editPageProperties();
    // Copies what the page and its components hold in a language the user chooses into the
    // language being edited; the components' part is one undo step.
    void transfertLanguagesDatas();

protected:
    void createInspectorSheets() override;
    void mousePressEvent(QMouseEvent *event) override;
    void mouseDoubleClickEvent(QMouseEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;
    void drawForeground(QPainter *painter, const QRectF &rect) override;

private:
    // The page whose background and size apply: the template of the current page, else the
    // page itself.
    WebPageData *backgroundPage() const;
    QString backgroundPictureFile() const;
    // Shows each component as its language and layer say.
    void refreshVisibility();
    void refreshImageReferential(WebPageData *page);
    // Builds an item of the data for the page shown (kind "template" or "new"), owned by
    // owner's page and hidden when masked in the language code.
    void buildComponent(WysiwygDataGeneric *data, const QString &kind, WebPageData *owner,
                        const QString &code);

    QString m_currentLangCode;
    QString m_secondaryLangCode;
    WebPageData *m_currentPage = nullptr;
    const QString *m_selectedLanguage = nullptr;
    QTimer m_snapshotTimer;
    UnderConstructionItem *m_bannerItem = nullptr;
    bool m_pageLoading = false;
    QTimer m_renderingTimer;
    QDateTime m_loadStart;
    // The page whose save the view copied and waits to see written.
    QString m_pendingSave;
    QPointer<LayoutRuleProxy> m_rulers;
};
