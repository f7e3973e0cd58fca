#pragma once

#include <QDialog>
#include <QHash>
#include <QMap>
#include <QModelIndex>
#include <QPointer>
#include <QUrl>

#include <memory>

class HelpViewer;
class PageFinder;
class QAction;
class QCheckBox;
class QDialogButtonBox;
class QFrame;
class QGridLayout;
class QHBoxLayout;
class QHelpContentItem;
class QHelpEngine;
class QHelpLink;
class QLabel;
class QLineEdit;
class QPrinter;
class QPushButton;
class QSplitter;
class QTabWidget;
class QToolBar;
class QToolButton;
class QVBoxLayout;
class QWebEngineFindTextResult;

// The dialog in which the user reads the manual: contents, index and search beside the page,
// find in page, previous and next topic, zoom and print, in a full or a minimal (page only)
// view. On a change of the interface language it shows the manual of that language.
class HelpWindow : public QDialog
{
    Q_OBJECT

public:
    HelpWindow(const QString &collectionFile, QWidget *parent = nullptr);
    ~HelpWindow() override;

    // The one shared window, created by the first call; later calls ignore their arguments.
    static HelpWindow *instance(const QString &collectionFile, QWidget *parent = nullptr);
    static bool exists();
    static HelpWindow *sharedWindow();
    // Shows a topic in the shared window's minimal view; false when there is no shared window.
    static bool showLinkIfOpen(const QString &link);

    // The filter of a language among a collection's filters: that language's, else English,
    // else the first filter, else none.
    static QString chooseFilter(const QStringList &filters, const QString &language);
    // The search input with "*" appended to every word that has none.
    static QString wildcardSearchInput(const QString &input);

    void setDocumentationSourcePath(const QString &path);
    QString documentationSourcePath() const { return documentationSource; }
    void setDocumentationOutputPath(const QString &path);
    QString documentationOutputPath() const { return documentationOutput; }

    QStringList customFilters() const;
    QString currentFilter() const;
    void setCurrentFilter(const QString &filter);
    bool isFullView() const { return fullView; }
    QByteArray splitterState() const;
    void restoreSplitterState(const QByteArray &state);
    QHelpEngine *helpEngine() const { return engine; }
    QUrl homeUrl() const;
    QUrl parentTopicUrl(const QUrl &url) const;

signals:
    void aboutToShow(bool firstShow);
    void aboutToHide();

public slots:
    void setCollectionFile(const QString &collectionFile);
    void showMinimalHelp(const QUrl &url);
    void showHelp(const QUrl &url);
    void setSource(const QUrl &url);
    void showHome();
    // The full view on the contents tab, at the manual's first page.
    void showContents();
    void setFullView(bool fullView);

protected slots:
    bool findInWebPage(const QString &ttf, bool forward);
    void findNext();
    void findPrevious();
    void findCurrentText(const QString &text);
    void internal_contentsCreated();
    void internal_search();
    void internal_indexingFinished();
    void internal_indexingStarted();
    void internal_searchingFinished(int hits);
    void internal_searchingStarted();
    void internal_contentWidget_pressed(const QModelIndex &index);
    void internal_indexWidget_linksActivated(const QMap<QString, QUrl> &links,
                                             const QString &keyword);
    void on_aPrint_triggered();
    void on_aFind_triggered();
    void on_aCompile_triggered();
    void on_hvHelp_sourceChanged(const QUrl &url);
    void on_pbPreviousTopic_clicked();
    void on_pbNextTopic_clicked();
    bool hasParentNode();
    void goToParentNode();

protected:
    void showEvent(QShowEvent *event) override;
    void hideEvent(QHideEvent *event) override;
    void changeEvent(QEvent *event) override;

private:
    void setupForm();
    void retranslateForm();
    void retranslate();
    QAction *createAction(const char *name, const QString &icon);
    QHelpContentItem *contentItem(const QModelIndex &index) const;
    // The entry of the contents that shows the page of the address, anchor aside; invalid when
    // none does.
    QModelIndex topicIndex(const QUrl &url, const QModelIndex &parent = QModelIndex()) const;
    void collectParentTopics(const QModelIndex &parent, QHash<QUrl, QUrl> *parents) const;
    void showInView(const QUrl &url, bool full);
    void updateTopicButtons();
    void stepTopic(int offset);
    void findAndShowResult(const QString &text, bool forward);
    void showFindResult(const QString &text, bool forward, const QWebEngineFindTextResult &result);
    void paintFindField(bool found);
    void showIndexLinks(const QList<QHelpLink> &documents, const QString &keyword);

    // The form: every widget and action under its object name.
    QAction *aPrevious = nullptr;
    QAction *aNext = nullptr;
    QAction *aHome = nullptr;
    QAction *aPrint = nullptr;
    QAction *aToggleView = nullptr;
    QAction *aCompile = nullptr;
    QAction *aZoomIn = nullptr;
    QAction *aZoomOut = nullptr;
    QAction *aZoomReset = nullptr;
    QAction *aFind = nullptr;
    QAction *aCopy = nullptr;
    QVBoxLayout *vboxLayout = nullptr;
    QToolBar *toolBar = nullptr;
    QSplitter *splitter = nullptr;
    QTabWidget *twDocks = nullptr;
    QWidget *layoutWidget = nullptr;
    QGridLayout *gridLayout = nullptr;
    QFrame *fHelpViewer = nullptr;
    QVBoxLayout *verticalLayout = nullptr;
    HelpViewer *hvHelp = nullptr;
    QWidget *wFind = nullptr;
    QHBoxLayout *hboxLayout = nullptr;
    QToolButton *tbFindClose = nullptr;
    QLineEdit *leFind = nullptr;
    QToolButton *tbFindPrevious = nullptr;
    QToolButton *tbFindNext = nullptr;
    QCheckBox *cbFindCaseSensitive = nullptr;
    QLabel *lFind = nullptr;
    QPushButton *pbPreviousTopic = nullptr;
    QPushButton *pbNextTopic = nullptr;
    QDialogButtonBox *dbbButtons = nullptr;

    QHelpEngine *engine = nullptr;
    QWidget *contentsTab = nullptr;
    QWidget *indexTab = nullptr;
    QWidget *searchTab = nullptr;
    bool fullView = true;
    bool firstShow = true;
    QUrl pendingUrl;
    // True once the contents of the engine's current filter exist: a topic named by its page
    // alone is found among them.
    bool contentsCurrent = false;
    QString documentationSource;
    QString documentationOutput;
    PageFinder *m_finder = nullptr;
    // The text and active match of the last find, to tell when a search wrapped.
    QString m_lastFindText;
    int m_lastActiveMatch = 0;
    std::unique_ptr<QPrinter> m_printer;

    static QPointer<HelpWindow> s_sharedWindow;
};
