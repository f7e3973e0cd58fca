#pragma once

#include <QDockWidget>
#include <QPointer>
#include <QString>

class GlobalPageController;
class MultilanguageSettings;
class MultilanguageToolBar;
class PreviewPagesWidget;
class QAction;
class QSplitter;
class QVBoxLayout;
class ResourcesPagesTreeView;
class VirtualTreeViewItem;
class WebProject;

// The dock of the site's pages: the site language bar, the tree of pages, the tree of masters
// and the strip of snapshots of the folder shown. It creates, duplicates and removes pages and
// masters, makes a page the home page after a question and opens what the user selects.
class WebPageSelectorControl : public QDockWidget
{
    Q_OBJECT

public:
    explicit WebPageSelectorControl(QWidget *parent = nullptr);

    // Builds the content; the language string belongs to the caller and must outlive the dock.
    void initialize(WebProject *project, GlobalPageController *controller,
                    QString *currentLanguage);
    void retranslate();

    QSplitter *splitter() const;
    QAction *removeAction() const { return m_removeAction; }
    QAction *newPageAction() const;
    QAction *newTemplateAction() const;
    QAction *homePageAction() const;
    QAction *duplicateAction() const;
    void addWidget(QWidget *widget);
    void updateLanguageSettings(const MultilanguageSettings &settings);
    void setMultilanguageEnabled(bool enabled);

    ResourcesPagesTreeView *pagesTree() const;
    ResourcesPagesTreeView *mastersTree() const;
    PreviewPagesWidget *preview() const;
    MultilanguageToolBar *languageBar() const;
    QString pendingPageKey() const { return m_pendingPageKey; }
    // The tree the user works in: the one with a selection or a name being edited, pages tree
    // first; null when neither.
    ResourcesPagesTreeView *activeTree() const;

    // The main window's page properties command, found from any widget inside it.
    static QAction *pagePropertiesAction(QWidget *widget);
    // The same for the trees' context menus, which ask their owner.
    Q_INVOKABLE QAction *pagePropertiesAction() const;

signals:
    void langChanged(const QString &code);
    void langDialogSettingsRequired();
    void langGlobalSettingsChanged();

public slots:
    void editPropertiesOfItem();
    void refreshAllIcons();
    void removeElement();
    void newPage();
    void newTemplate();
    void setHomePage();
    void duplicatePage();
    void refreshWebPage(const QString &idPage);

protected slots:
    void onSelectionPreviewChanged();
    void onCurrentPageChanged(VirtualTreeViewItem *item);
    void onProjectClosed();
    void onTemporizedCurrentPageChanged();

protected:
    void showEvent(QShowEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;

private:
    // A tree with its header in a container for the splitter.
    QWidget *createTreePart(ResourcesPagesTreeView *tree, const QString &title);
    void applyRemoveText();

    QPointer<GlobalPageController> m_controller;
    QPointer<QVBoxLayout> m_extraLayout;
    QPointer<ResourcesPagesTreeView> m_pagesTree;
    QPointer<ResourcesPagesTreeView> m_mastersTree;
    QPointer<PreviewPagesWidget> m_preview;
    QPointer<MultilanguageToolBar> m_languageBar;
    QPointer<QSplitter> m_splitter;
    QString *m_currentLanguage = nullptr;
    QPointer<QAction> m_removeAction;
    QString m_pendingPageKey;
};
