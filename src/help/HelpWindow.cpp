/*
 * Builds the help dialog, with contents, index and search tabs beside the page, and keeps page,
 * contents tree and buttons in step. setCollectionFile() creates the engine and its tabs; the
 * contents arrive later, and internal_contentsCreated() then loads the address that showInView()
 * kept in pendingUrl. Links end in setSource(), the viewer reports the new address back, and
 * on_hvHelp_sourceChanged() selects the matching entry. A changed filter makes the contents stale
 * until they are built again, which contentsCurrent records. Without a collection the engine is
 * null. Text searches are answered later, through the finder.
 */
#include "help/HelpWindow.h"

#include "core/language/LanguageManager.h"
#include "help/DocumentationBuilder.h"
#include "help/HelpCollectionBuilder.h"
#include "help/HelpSystem.h"
#include "help/HelpViewer.h"
#include "help/PageFinder.h"
#include "help/UITopicChooser.h"

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QDebug>
#include <QDialogButtonBox>
#include <QDir>
#include <QEvent>
#include <QFileInfo>
#include <QFrame>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QHelpContentItem>
#include <QHelpContentModel>
#include <QHelpContentWidget>
#include <QHelpEngine>
#include <QHelpIndexWidget>
#include <QHelpLink>
#include <QHelpSearchEngine>
#include <QHelpSearchQueryWidget>
#include <QHelpSearchResultWidget>
#include <QLabel>
#include <QLibraryInfo>
#include <QLineEdit>
#include <QPrintDialog>
#include <QPrinter>
#include <QPushButton>
#include <QRegularExpression>
#include <QSpacerItem>
#include <QSplitter>
#include <QTabWidget>
#include <QToolBar>
#include <QToolButton>
#include <QVBoxLayout>
#include <QWebEngineFindTextResult>
#include <QWebEngineHistory>

// The window's pictures are compiled into the help library, which nothing else refers to.
static void initHelpWindowResources()
{
    // Q_INIT_RESOURCE cannot be used inside a namespace, so its function stands before the unnamed
    // one.
    Q_INIT_RESOURCE(help);
}

namespace {

constexpr int fullViewPanelWidth = 250;
constexpr int viewWidth = 850;
constexpr int viewHeight = 540;
constexpr int tabMargin = 3;
const QColor notFoundColour(255, 102, 102);

QVBoxLayout *helpTabLayout(QWidget *page)
{
    auto *layout = new QVBoxLayout(page);
    layout->setContentsMargins(tabMargin, tabMargin, tabMargin, tabMargin);
    layout->setSpacing(tabMargin);
    return layout;
}

} // namespace

// A guarded pointer: it turns null by itself when the window is deleted, also when its parent
// deletes it. exists() and instance() rely on that.
QPointer<HelpWindow> HelpWindow::s_sharedWindow;

HelpWindow::HelpWindow(const QString &collectionFile, QWidget *parent)
    : QDialog(parent)
{
    // The static variable makes the resources load once, with the first window, and before
    // setupForm() asks for the icons.
    static const bool resourcesLoaded = (initHelpWindowResources(), true);
    Q_UNUSED(resourcesLoaded);
    setupForm();
    // As the layout's menu bar the tool bar sits along the top edge, outside the margins of the
    // layout.
    vboxLayout->setMenuBar(toolBar);
    toolBar->layout()->setContentsMargins(5, 5, 5, 5);
    toolBar->setStyleSheet(QStringLiteral(".QToolBar{ border: 0; }"));
    // In a dialog, Return presses an auto-default button. The search field uses Return for the
    // next match, so the Close button must not react to it.
    if (QPushButton *close = dbbButtons->button(QDialogButtonBox::Close))
        close->setAutoDefault(false);
    layoutWidget->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
    aCopy->setEnabled(false);
    wFind->hide();
    lFind->hide();

    connect(hvHelp, &HelpViewer::backwardAvailable, aPrevious, &QAction::setEnabled);
    connect(hvHelp, &HelpViewer::forwardAvailable, aNext, &QAction::setEnabled);
    connect(aPrevious, &QAction::triggered, hvHelp, &QWebEngineView::back);
    connect(aNext, &QAction::triggered, hvHelp, &QWebEngineView::forward);
    connect(aHome, &QAction::triggered, this, &HelpWindow::showHome);
    connect(aCopy, &QAction::triggered, this,
            [this] { hvHelp->page()->triggerAction(QWebEnginePage::Copy); });
    connect(hvHelp, &HelpViewer::copyAvailable, aCopy, &QAction::setEnabled);
    connect(aZoomIn, &QAction::triggered, hvHelp, qOverload<>(&HelpViewer::zoomIn));
    connect(aZoomOut, &QAction::triggered, hvHelp, qOverload<>(&HelpViewer::zoomOut));
    connect(aZoomReset, &QAction::triggered, hvHelp, &HelpViewer::resetZoom);
    connect(tbFindNext, &QToolButton::clicked, this, &HelpWindow::findNext);
    connect(leFind, &QLineEdit::returnPressed, this, &HelpWindow::findNext);
    // Each change of the text starts a search, so matches follow the typing without Return.
    connect(leFind, &QLineEdit::textChanged, this, &HelpWindow::findCurrentText);
    connect(tbFindPrevious, &QToolButton::clicked, this, &HelpWindow::findPrevious);
    connect(aToggleView, &QAction::triggered, this, &HelpWindow::setFullView);
    // The slots named on_... are connected by hand. A call of QMetaObject::connectSlotsByName()
    // would connect those matching an object name a second time, and they would run twice.
    connect(aPrint, &QAction::triggered, this, &HelpWindow::on_aPrint_triggered);
    connect(aFind, &QAction::triggered, this, &HelpWindow::on_aFind_triggered);
    connect(aCompile, &QAction::triggered, this, &HelpWindow::on_aCompile_triggered);
    connect(hvHelp, &HelpViewer::sourceChanged, this, &HelpWindow::on_hvHelp_sourceChanged);
    connect(pbPreviousTopic, &QPushButton::clicked, this, &HelpWindow::on_pbPreviousTopic_clicked);
    connect(pbNextTopic, &QPushButton::clicked, this, &HelpWindow::on_pbNextTopic_clicked);
    // Releasing the printer also allows the next print, since on_aPrint_triggered() does nothing
    // while one is held.
    connect(hvHelp, &QWebEngineView::printFinished, this, [this] { m_printer.reset(); });
    m_finder = new PageFinder(hvHelp->page(), this);
    // The answer carries the text and flags it belongs to, so it is judged by the search that was
    // made and not by what the field holds by then.
    connect(m_finder, &PageFinder::answered, this,
            [this](const QString &text, QWebEnginePage::FindFlags flags,
                   const QWebEngineFindTextResult &result) {
                showFindResult(text, !flags.testFlag(QWebEnginePage::FindBackward), result);
            });

    // Comes last because it fills the tabs and hands the engine to the viewer, both of which
    // setupForm() has to create first.
    setCollectionFile(collectionFile);
}

HelpWindow::~HelpWindow()
{
    // The viewer dies with the widgets below this window and reports its last page change as it
    // goes, when this window is no longer one.
    disconnect(hvHelp, nullptr, this, nullptr);
}

QAction *HelpWindow::createAction(const char *name, const QString &icon)
{
    auto *action = new QAction(this);
    action->setObjectName(QString::fromLatin1(name));
    QIcon picture;
    picture.addFile(icon, QSize(), QIcon::Normal, QIcon::Off);
    action->setIcon(picture);
    return action;
}

// Creates the actions first, since the find buttons borrow the icons of aPrevious and aNext, then
// the widgets from the outside in, and the translated texts last, when all they are set on exists.
void HelpWindow::setupForm()
{
    if (objectName().isEmpty())
        setObjectName(QStringLiteral("HelpWindow"));
    resize(655, 480);

    aPrevious = createAction("aPrevious", QStringLiteral(":/icons/icons/previous.png"));
    aPrevious->setEnabled(false);
    aNext = createAction("aNext", QStringLiteral(":/icons/icons/next.png"));
    aNext->setEnabled(false);
    aHome = createAction("aHome", QStringLiteral(":/icons/icons/home.png"));
    aPrint = createAction("aPrint", QStringLiteral(":/icons/icons/print.png"));
    aToggleView = createAction("aToggleView", QStringLiteral(":/icons/icons/view.png"));
    aToggleView->setCheckable(true);
    // The checked state stands for the full view, and showInView() and setFullView() compare with
    // it. setChecked() does not emit triggered(), so no layout change is started from here.
    aToggleView->setChecked(true);
    aCompile = createAction("aCompile", QStringLiteral(":/icons/icons/compile.png"));
    aCompile->setText(QStringLiteral("Compile"));
    aCompile->setIconText(QStringLiteral("Compile"));
    aCompile->setToolTip(QStringLiteral("Compile"));
    aZoomIn = createAction("aZoomIn", QStringLiteral(":/icons/icons/zoomin.png"));
    aZoomOut = createAction("aZoomOut", QStringLiteral(":/icons/icons/zoomout.png"));
    aZoomReset = createAction("aZoomReset", QStringLiteral(":/icons/icons/resetzoom.png"));
    aFind = createAction("aFind", QStringLiteral(":/icons/icons/find.png"));
    aFind->setShortcut(QKeySequence(QStringLiteral("Ctrl+F")));
    aCopy = createAction("aCopy", QStringLiteral(":/icons/icons/copy.png"));

    vboxLayout = new QVBoxLayout(this);
    vboxLayout->setObjectName(QStringLiteral("vboxLayout"));
    toolBar = new QToolBar(this);
    toolBar->setObjectName(QStringLiteral("toolBar"));
    toolBar->setMovable(false);
    toolBar->setAllowedAreas(Qt::TopToolBarArea);
    toolBar->setIconSize(QSize(32, 32));
    toolBar->setFloatable(false);

    splitter = new QSplitter(Qt::Horizontal, this);
    splitter->setObjectName(QStringLiteral("splitter"));
    twDocks = new QTabWidget(splitter);
    twDocks->setObjectName(QStringLiteral("twDocks"));
    twDocks->setSizePolicy(QSizePolicy::Maximum, QSizePolicy::Expanding);
    splitter->addWidget(twDocks);
    layoutWidget = new QWidget(splitter);
    layoutWidget->setObjectName(QStringLiteral("layoutWidget"));
    gridLayout = new QGridLayout(layoutWidget);
    gridLayout->setObjectName(QStringLiteral("gridLayout"));
    gridLayout->setContentsMargins(0, 0, 0, 0);

    fHelpViewer = new QFrame(layoutWidget);
    fHelpViewer->setObjectName(QStringLiteral("fHelpViewer"));
    fHelpViewer->setFrameShape(QFrame::StyledPanel);
    fHelpViewer->setFrameShadow(QFrame::Sunken);
    verticalLayout = new QVBoxLayout(fHelpViewer);
    verticalLayout->setObjectName(QStringLiteral("verticalLayout"));
    verticalLayout->setSpacing(0);
    verticalLayout->setContentsMargins(0, 0, 0, 0);
    hvHelp = new HelpViewer(fHelpViewer);
    hvHelp->setObjectName(QStringLiteral("hvHelp"));
    verticalLayout->addWidget(hvHelp);
    gridLayout->addWidget(fHelpViewer, 0, 0, 1, 4);

    wFind = new QWidget(layoutWidget);
    wFind->setObjectName(QStringLiteral("wFind"));
    wFind->setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Maximum);
    hboxLayout = new QHBoxLayout(wFind);
    hboxLayout->setObjectName(QStringLiteral("hboxLayout"));
    tbFindClose = new QToolButton(wFind);
    tbFindClose->setObjectName(QStringLiteral("tbFindClose"));
    tbFindClose->setIcon(QIcon(QStringLiteral(":/icons/icons/close.png")));
    hboxLayout->addWidget(tbFindClose);
    leFind = new QLineEdit(wFind);
    leFind->setObjectName(QStringLiteral("leFind"));
    hboxLayout->addWidget(leFind);
    tbFindPrevious = new QToolButton(wFind);
    tbFindPrevious->setObjectName(QStringLiteral("tbFindPrevious"));
    tbFindPrevious->setIcon(aPrevious->icon());
    tbFindPrevious->setShortcut(QKeySequence(QStringLiteral("Shift+F3")));
    tbFindPrevious->setToolButtonStyle(Qt::ToolButtonTextBesideIcon);
    hboxLayout->addWidget(tbFindPrevious);
    tbFindNext = new QToolButton(wFind);
    tbFindNext->setObjectName(QStringLiteral("tbFindNext"));
    tbFindNext->setIcon(aNext->icon());
    tbFindNext->setShortcut(QKeySequence(QStringLiteral("F3")));
    tbFindNext->setToolButtonStyle(Qt::ToolButtonTextBesideIcon);
    hboxLayout->addWidget(tbFindNext);
    cbFindCaseSensitive = new QCheckBox(wFind);
    cbFindCaseSensitive->setObjectName(QStringLiteral("cbFindCaseSensitive"));
    hboxLayout->addWidget(cbFindCaseSensitive);
    lFind = new QLabel(QStringLiteral("Search wrapped"), wFind);
    lFind->setObjectName(QStringLiteral("lFind"));
    QPalette wrappedPalette = lFind->palette();
    wrappedPalette.setColor(QPalette::Active, QPalette::WindowText, QColor(255, 0, 12));
    wrappedPalette.setColor(QPalette::Inactive, QPalette::WindowText, QColor(255, 0, 12));
    wrappedPalette.setColor(QPalette::Disabled, QPalette::WindowText, QColor(127, 127, 127));
    lFind->setPalette(wrappedPalette);
    lFind->setAutoFillBackground(true);
    hboxLayout->addWidget(lFind);
    hboxLayout->addItem(new QSpacerItem(5, 20, QSizePolicy::Expanding, QSizePolicy::Minimum));
    gridLayout->addWidget(wFind, 1, 0, 1, 4);

    pbPreviousTopic = new QPushButton(layoutWidget);
    pbPreviousTopic->setObjectName(QStringLiteral("pbPreviousTopic"));
    // Kept from being auto-default for the same reason as Close: Return in the search field must
    // not change the topic.
    pbPreviousTopic->setAutoDefault(false);
    gridLayout->addWidget(pbPreviousTopic, 2, 0);
    pbNextTopic = new QPushButton(layoutWidget);
    pbNextTopic->setObjectName(QStringLiteral("pbNextTopic"));
    pbNextTopic->setAutoDefault(false);
    gridLayout->addWidget(pbNextTopic, 2, 1);
    gridLayout->addItem(new QSpacerItem(40, 20, QSizePolicy::Expanding, QSizePolicy::Minimum), 2,
                        2);
    dbbButtons = new QDialogButtonBox(QDialogButtonBox::Close, layoutWidget);
    dbbButtons->setObjectName(QStringLiteral("dbbButtons"));
    dbbButtons->setSizePolicy(QSizePolicy::Maximum, QSizePolicy::Fixed);
    gridLayout->addWidget(dbbButtons, 2, 3);
    splitter->addWidget(layoutWidget);
    vboxLayout->addWidget(splitter);

    toolBar->addAction(aPrevious);
    toolBar->addAction(aNext);
    toolBar->addAction(aHome);
    toolBar->addSeparator();
    toolBar->addAction(aZoomIn);
    toolBar->addAction(aZoomOut);
    toolBar->addAction(aZoomReset);
    toolBar->addAction(aCompile);

    retranslateForm();
    connect(dbbButtons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    connect(tbFindClose, &QToolButton::clicked, wFind, &QWidget::hide);
}

// Sets only texts of widgets that live as long as the window. The tabs come and go with the
// collection, so retranslate() renames them separately.
void HelpWindow::retranslateForm()
{
    setWindowTitle(tr("Help"));
    aPrevious->setText(tr("Previous"));
    aNext->setText(tr("Next"));
    aHome->setText(tr("Home"));
    aPrint->setText(tr("Print"));
    aToggleView->setText(tr("Toggle View"));
    aZoomIn->setText(tr("Zoom In"));
    aZoomOut->setText(tr("Zoom Out"));
    aZoomReset->setText(tr("Zoom Normal"));
    aFind->setText(tr("Find"));
    aCopy->setText(tr("Copy"));
    tbFindPrevious->setText(tr("Previous"));
    tbFindNext->setText(tr("Next"));
    cbFindCaseSensitive->setText(tr("Case Sensitive"));
    pbPreviousTopic->setText(tr("Previous Topic"));
    pbNextTopic->setText(tr("Next Topic"));
}

// File and parent count only for the call that creates the window; while one exists they are
// ignored and the existing window is returned.
HelpWindow *HelpWindow::instance(const QString &collectionFile, QWidget *parent)
{
    if (!s_sharedWindow)
        s_sharedWindow = new HelpWindow(collectionFile, parent);
    return s_sharedWindow;
}

bool HelpWindow::exists()
{
    return !s_sharedWindow.isNull();
}

// Returns null while there is no shared window, so callers ask exists() first or, like the
// deletion in HelpSystem, accept null.
HelpWindow *HelpWindow::sharedWindow()
{
    return s_sharedWindow;
}

// Opens no window: false tells the caller that the topic was not shown. An open window switches to
// the view without the side panel.
bool HelpWindow::showLinkIfOpen(const QString &link)
{
    if (!s_sharedWindow)
        return false;
    s_sharedWindow->showMinimalHelp(QUrl(DocumentationBuilder::topicUrl(link)));
    return true;
}

// Prefers the given language, then English, then the first filter there is. With filters for "en"
// and "de", the language "fr" gives the English one; an empty list gives an empty text.
QString HelpWindow::chooseFilter(const QStringList &filters, const QString &language)
{
    const QString wanted = HelpSystem::filterName(language);
    if (filters.contains(wanted))
        return wanted;
    const QString english = HelpSystem::filterName(QStringLiteral("en"));
    if (filters.contains(english))
        return english;
    return filters.value(0);
}

// Makes the words of a query match as beginnings: "print  pre*w" becomes "print* pre*w". Words
// that already hold a star stay as typed, and a blank input gives an empty query.
QString HelpWindow::wildcardSearchInput(const QString &input)
{
    static const QRegularExpression blanks(QStringLiteral("\\s+"));
    QStringList words = input.split(blanks, Qt::SkipEmptyParts);
    for (QString &word : words) {
        if (!word.contains(QLatin1Char('*')))
            word.append(QLatin1Char('*'));
    }
    return words.join(QLatin1Char(' '));
}

// The path must end with a folder separator, because "bin/", "tmp/" and the language names are
// appended to it directly. Compiling is offered only where this folder exists.
void HelpWindow::setDocumentationSourcePath(const QString &path)
{
    documentationSource = path;
    aCompile->setVisible(!path.isEmpty() && QFileInfo(path).isDir());
}

// The help tools shipped with the documentation sources, else those of the Qt installation,
// where the help generator also builds collections.
static QString helpTool(const QString &documentationSource, const QString &name)
{
    const QString shipped = documentationSource + QStringLiteral("bin/") + name;
    if (QFileInfo::exists(shipped))
        return shipped;
    return QLibraryInfo::path(QLibraryInfo::LibraryExecutablesPath)
           + QStringLiteral("/qhelpgenerator");
}

// Builds the help of each language that has sources, registers the results in a collection,
// installs it and opens it. The first step that fails ends the run with a warning, and the window
// keeps the collection it has open.
void HelpWindow::on_aCompile_triggered()
{
    const QStringList languages = LanguageManager::availableLanguages();
    for (const QString &language : languages) {
        const QString sourceFolder = documentationSource + language + QLatin1Char('/');
        // A language of the interface need not have a manual; it is passed over, not treated as a
        // failure.
        if (!QFileInfo(sourceFolder).isDir())
            continue;
        DocumentationBuilder builder(
            sourceFolder, documentationSource + QStringLiteral("tmp/"),
            helpTool(documentationSource, QStringLiteral("qhelpgenerator")));
        if (!builder.build()) {
            qWarning() << "Can't generate help file from" << sourceFolder;
            return;
        }
    }
    const QString generated = documentationSource + QStringLiteral("generated/");
    HelpCollectionBuilder collection(
        generated, helpTool(documentationSource, QStringLiteral("qcollectiongenerator")));
    if (!collection.generate()) {
        qWarning() << "Can't generate collection help file from" << generated;
        return;
    }
    if (!collection.install(documentationOutput)) {
        qWarning() << "Can't install collection files";
        return;
    }
    // Opening the file again replaces the engine and the tabs, so the window shows the new manual
    // without being closed.
    setCollectionFile(QStringLiteral("%1/manual.qhc").arg(documentationOutput));
}

// The path is also the target of HelpCollectionBuilder::install(), so it must end with a folder
// separator. The folder is created here, ahead of any copying.
void HelpWindow::setDocumentationOutputPath(const QString &path)
{
    documentationOutput = path;
    if (!path.isEmpty())
        QDir().mkpath(path);
}

QStringList HelpWindow::customFilters() const
{
    return engine ? engine->customFilters() : QStringList();
}

QString HelpWindow::currentFilter() const
{
    return engine ? engine->currentFilter() : QString();
}

// A real change makes the engine report currentFilterChanged, which marks the contents as stale
// until internal_contentsCreated() runs. Without an engine the call does nothing.
void HelpWindow::setCurrentFilter(const QString &filter)
{
    if (engine)
        engine->setCurrentFilter(filter);
}

QByteArray HelpWindow::splitterState() const
{
    return splitter->saveState();
}

void HelpWindow::restoreSplitterState(const QByteArray &state)
{
    splitter->restoreState(state);
}

// Can be called again at any time: it first takes down the old engine and tabs, then builds new
// ones. If the file does not exist, the window stays without engine and tabs.
void HelpWindow::setCollectionFile(const QString &collectionFile)
{
    // The viewer and its protocol handler let go of the engine before it is deleted, or a page
    // request could reach a dead object.
    hvHelp->setHelpEngine(nullptr);
    delete engine;
    engine = nullptr;
    contentsCurrent = false;
    contentsTab = nullptr;
    indexTab = nullptr;
    searchTab = nullptr;
    // Deleting a tab's page also removes the tab, so position 0 holds the next one until none is
    // left.
    while (twDocks->count() > 0)
        delete twDocks->widget(0);
    if (!QFileInfo::exists(collectionFile))
        return;

    engine = new QHelpEngine(collectionFile, this);
    hvHelp->setHelpEngine(engine);
    // The engine builds the contents of a filter later, after the change.
    connect(engine, &QHelpEngineCore::currentFilterChanged, this,
            [this] { contentsCurrent = false; });

    contentsTab = new QWidget();
    QFont contentsFont = contentsTab->font();
    contentsFont.setPixelSize(11);
    contentsTab->setFont(contentsFont);
    QVBoxLayout *contentsLayout = helpTabLayout(contentsTab);
    // Adding the engine's widget to the layout places it inside the tab, which shows it from then
    // on; the same happens with the index and search widgets.
    contentsLayout->addWidget(engine->contentWidget());
    twDocks->addTab(contentsTab, tr("Summary"));

    indexTab = new QWidget();
    QVBoxLayout *indexLayout = helpTabLayout(indexTab);
    auto *lookFor = new QLabel(tr("Look for:"), indexTab);
    indexLayout->addWidget(lookFor);
    auto *indexFilter = new QLineEdit(indexTab);
    indexLayout->addWidget(indexFilter);
    indexLayout->addWidget(engine->indexWidget());
    connect(indexFilter, &QLineEdit::textChanged, engine->indexWidget(),
            [this](const QString &text) { engine->indexWidget()->filterIndices(text); });
    twDocks->addTab(indexTab, tr("Index"));

    QHelpSearchEngine *searchEngine = engine->searchEngine();
    searchTab = new QWidget();
    QVBoxLayout *searchLayout = helpTabLayout(searchTab);
    QHelpSearchQueryWidget *queryWidget = searchEngine->queryWidget();
    searchLayout->addWidget(queryWidget);
    searchLayout->addWidget(searchEngine->resultWidget());
    // Only the search field and its button are shown: the history and the advanced search
    // stay hidden.
    const QList<QWidget *> queryParts = queryWidget->findChildren<QWidget *>();
    // The parts are told apart only by their position among the children of Qt's own widget, so
    // this depends on how that widget is built. Positions 1 and 2 stay visible.
    for (int i = 0; i < queryParts.size(); ++i) {
        if (i != 1 && i != 2)
            queryParts.at(i)->hide();
    }
    twDocks->addTab(searchTab, tr("Search"));

    connect(queryWidget, &QHelpSearchQueryWidget::search, this, &HelpWindow::internal_search);
    connect(searchEngine, &QHelpSearchEngine::indexingFinished, this,
            &HelpWindow::internal_indexingFinished);
    connect(searchEngine, &QHelpSearchEngine::indexingStarted, this,
            &HelpWindow::internal_indexingStarted);
    connect(searchEngine, &QHelpSearchEngine::searchingFinished, this,
            &HelpWindow::internal_searchingFinished);
    connect(searchEngine, &QHelpSearchEngine::searchingStarted, this,
            &HelpWindow::internal_searchingStarted);
    connect(searchEngine->resultWidget(), &QHelpSearchResultWidget::requestShowLink, this,
            &HelpWindow::setSource);
    // The tree's own activation and a plain press, connected below, both lead to setSource(), so
    // one click on an entry is enough.
    connect(engine->contentWidget(), &QHelpContentWidget::linkActivated, this,
            &HelpWindow::setSource);
    connect(engine->indexWidget(), &QHelpIndexWidget::documentActivated, this,
            [this](const QHelpLink &document) { setSource(document.url); });
    connect(engine->contentWidget(), &QHelpContentWidget::pressed, this,
            &HelpWindow::internal_contentWidget_pressed);
    // A keyword with several documents goes through the chooser, while one with a single document,
    // connected above, is opened directly.
    connect(engine->indexWidget(), &QHelpIndexWidget::documentsActivated, this,
            &HelpWindow::showIndexLinks);
    connect(engine->contentModel(), &QHelpContentModel::contentsCreated, this,
            &HelpWindow::internal_contentsCreated);

    // Runs after all connections are made, so that no signal sent during the set-up is missed. If
    // it fails, the tabs stay but no search index is built.
    if (!engine->setupData()) {
        qWarning("HelpWindow :: Can't setup data %s", qUtf8Printable(collectionFile));
        return;
    }
    searchEngine->reindexDocumentation();
}

// Turns the engine's list into the map from title to address that the chooser takes; the map
// orders the entries by title.
void HelpWindow::showIndexLinks(const QList<QHelpLink> &documents, const QString &keyword)
{
    QMap<QString, QUrl> links;
    for (const QHelpLink &document : documents)
        links.insert(document.title, document.url);
    internal_indexWidget_linksActivated(links, keyword);
}

// Qt sends LanguageChange when a translator is installed or removed, so the window follows the
// interface language without being told.
void HelpWindow::changeEvent(QEvent *event)
{
    QDialog::changeEvent(event);
    if (event->type() == QEvent::LanguageChange)
        retranslate();
}

void HelpWindow::retranslate()
{
    const QString wanted = chooseFilter(customFilters(), LanguageManager::currentLanguage());
    retranslateForm();
    if (contentsTab)
        twDocks->setTabText(twDocks->indexOf(contentsTab), tr("Summary"));
    if (indexTab)
        twDocks->setTabText(twDocks->indexOf(indexTab), tr("Index"));
    if (searchTab)
        twDocks->setTabText(twDocks->indexOf(searchTab), tr("Search"));
    // Set after the texts: a new filter starts new contents, and once they exist
    // internal_contentsCreated() shows the last requested address in the new language.
    setCurrentFilter(wanted);
}

void HelpWindow::showEvent(QShowEvent *event)
{
    // Sent before the window appears, with true only for the first time, so a listener can restore
    // sizes or a splitter state before anything is seen.
    emit aboutToShow(firstShow);
    firstShow = false;
    QDialog::showEvent(event);
}

void HelpWindow::hideEvent(QHideEvent *event)
{
    emit aboutToHide();
    QDialog::hideEvent(event);
}

// An invalid index gives null. Callers build on this: the invisible root has no item, and neither
// has a sibling before the first or after the last row.
QHelpContentItem *HelpWindow::contentItem(const QModelIndex &index) const
{
    if (!engine || !index.isValid())
        return nullptr;
    return engine->contentModel()->contentItemAt(index);
}

// The first top-level entry of the contents is the home page. The result is empty while there is
// no engine, no entry or no valid address.
QUrl HelpWindow::homeUrl() const
{
    if (!engine || engine->contentModel()->rowCount() == 0)
        return QUrl();
    const QHelpContentItem *item = contentItem(engine->contentModel()->index(0, 0));
    return item && item->url().isValid() ? item->url() : QUrl();
}

void HelpWindow::showHome()
{
    setSource(homeUrl());
}

void HelpWindow::showContents()
{
    if (contentsTab)
        twDocks->setCurrentWidget(contentsTab);
    showHelp(homeUrl());
}

void HelpWindow::setSource(const QUrl &url)
{
    QUrl target = url;
    // A relative address is placed in the folder of the home page: with the home
    // "manual/en/index.html", "print.html" becomes "manual/en/print.html". This needs finished
    // contents, which is why showInView() waits for them.
    if (url.isRelative()) {
        const QString home = homeUrl().toString();
        target = QUrl(QStringLiteral("%1/%2").arg(home.left(home.lastIndexOf(QLatin1Char('/'))),
                                                  url.toString()));
    }
    hvHelp->setSource(target);
}

void HelpWindow::showHelp(const QUrl &url)
{
    showInView(url, true);
}

void HelpWindow::showMinimalHelp(const QUrl &url)
{
    showInView(url, false);
}

// Until the contents of the current filter exist the address waits: they show it once they do.
// A topic is named by its page alone, which only they place in the language's documentation.
void HelpWindow::showInView(const QUrl &url, bool full)
{
    // Triggering the action flips its state and runs setFullView() through the connection, so
    // button, panel and size change together.
    if (aToggleView->isChecked() != full)
        aToggleView->trigger();
    // Stored even when the page can be shown at once, and not cleared afterwards, so contents
    // built for another filter come back to the same topic.
    pendingUrl = url;
    // Both tests are needed: after a filter change the model may not have started building yet,
    // and then only contentsCurrent tells that its entries are old.
    if (engine && (!contentsCurrent || engine->contentModel()->isCreatingContents()))
        return;
    setSource(url);
}

void HelpWindow::internal_contentsCreated()
{
    if (!engine)
        return;
    contentsCurrent = true;
    // With no filter chosen no page is loaded yet. Choosing one makes the engine build the
    // contents again, which leads back here.
    if (engine->currentFilter().isEmpty())
        return;
    QHash<QUrl, QUrl> parents;
    collectParentTopics(QModelIndex(), &parents);
    // Must come before the page is loaded below, because the script with the parents is injected
    // when a document is created.
    hvHelp->setParentTopics(parents, tr("Up to the parent topic"));
    QHelpContentWidget *contents = engine->contentWidget();
    contents->expand(contents->model()->index(0, 0));
    if (pendingUrl.isEmpty())
        showHome();
    else
        setSource(pendingUrl);
    // Pages visited under the earlier filter may be in another language, so Back must not lead to
    // them.
    hvHelp->page()->history()->clear();
}

// Walks the tree from the given index down and notes for each page the address of the entry above
// it. An entry "print.html" below "files.html" gives the pair print.html, files.html. The caller
// makes sure that there is an engine.
void HelpWindow::collectParentTopics(const QModelIndex &parent, QHash<QUrl, QUrl> *parents) const
{
    QHelpContentModel *model = engine->contentModel();
    const QHelpContentItem *parentItem = contentItem(parent);
    for (int row = 0; row < model->rowCount(parent); ++row) {
        const QModelIndex child = model->index(row, 0, parent);
        const QHelpContentItem *item = contentItem(child);
        if (!item)
            continue;
        // Top-level entries get no pair, since the root above them has no item. The key loses its
        // fragment because the page's script looks itself up without one.
        if (parentItem && parentItem->url().isValid() && item->url().isValid())
            parents->insert(item->url().adjusted(QUrl::RemoveFragment), parentItem->url());
        collectParentTopics(child, parents);
    }
}

// Headings without a valid address can be pressed but load nothing.
void HelpWindow::internal_contentWidget_pressed(const QModelIndex &index)
{
    const QHelpContentItem *item = contentItem(index);
    if (item && item->url().isValid())
        setSource(item->url());
}

// Makes the tree follow the page, whatever led to it: a link, the history or a search result. A
// page that is not in the contents leaves no current entry, which also disables both topic
// buttons.
void HelpWindow::on_hvHelp_sourceChanged(const QUrl &url)
{
    if (!engine)
        return;
    QHelpContentWidget *contents = engine->contentWidget();
    const QHelpContentItem *current = contentItem(contents->currentIndex());
    // An entry that already carries this very address stays selected. Searching again could jump
    // to an earlier entry of the same page.
    if (!current || current->url() != url)
        contents->setCurrentIndex(topicIndex(url));
    updateTopicButtons();
}

// Searches depth first and returns the first entry of the same page, fragments left out on both
// sides: "a.html#two" finds the entry "a.html". The result is invalid if no entry matches.
QModelIndex HelpWindow::topicIndex(const QUrl &url, const QModelIndex &parent) const
{
    if (!engine)
        return QModelIndex();
    const QUrl page = url.adjusted(QUrl::RemoveFragment);
    QHelpContentModel *model = engine->contentModel();
    for (int row = 0; row < model->rowCount(parent); ++row) {
        const QModelIndex child = model->index(row, 0, parent);
        const QHelpContentItem *item = contentItem(child);
        if (item && item->url().adjusted(QUrl::RemoveFragment) == page)
            return child;
        // The entries below a row are searched before the next row, so the order is that of the
        // fully expanded tree.
        const QModelIndex below = topicIndex(url, child);
        if (below.isValid())
            return below;
    }
    return QModelIndex();
}

// Looks only at neighbours on the same level. On the first of three topics, row -1 has no item and
// Previous is off, while row 1 has one and Next is on; in the last row it is the other way round.
void HelpWindow::updateTopicButtons()
{
    const QModelIndex current = engine ? engine->contentWidget()->currentIndex() : QModelIndex();
    pbPreviousTopic->setEnabled(
        current.isValid() && contentItem(current.sibling(current.row() - 1, current.column())));
    pbNextTopic->setEnabled(current.isValid()
                            && contentItem(current.sibling(current.row() + 1, current.column())));
}

// Moves by the given number of rows within the same level and does nothing at its ends or at an
// entry without an address.
void HelpWindow::stepTopic(int offset)
{
    if (!engine)
        return;
    QHelpContentWidget *contents = engine->contentWidget();
    const QModelIndex current = contents->currentIndex();
    if (!current.isValid())
        return;
    const QModelIndex sibling = current.sibling(current.row() + offset, current.column());
    const QHelpContentItem *item = contentItem(sibling);
    if (!item || !item->url().isValid())
        return;
    // The tree moves before the page loads, so when the viewer reports the address,
    // on_hvHelp_sourceChanged() finds the right entry already selected.
    contents->setCurrentIndex(sibling);
    setSource(item->url());
}

void HelpWindow::on_pbPreviousTopic_clicked()
{
    stepTopic(-1);
}

void HelpWindow::on_pbNextTopic_clicked()
{
    stepTopic(1);
}

// Looks the page up in the tree and takes the entry above it. An unknown page or a top-level topic
// has no item above, so the result is empty and hasParentNode() is false.
QUrl HelpWindow::parentTopicUrl(const QUrl &url) const
{
    if (!engine)
        return QUrl();
    const QModelIndex index = topicIndex(url);
    const QHelpContentItem *parent = contentItem(index.parent());
    return parent && parent->url().isValid() ? parent->url() : QUrl();
}

bool HelpWindow::hasParentNode()
{
    return parentTopicUrl(hvHelp->url()).isValid();
}

void HelpWindow::goToParentNode()
{
    const QUrl parent = parentTopicUrl(hvHelp->url());
    if (parent.isValid())
        setSource(parent);
}

void HelpWindow::internal_indexWidget_linksActivated(const QMap<QString, QUrl> &links,
                                                     const QString &keyword)
{
    UITopicChooser chooser(links, keyword, this);
    // The chooser is modal; if it is cancelled, the page stays as it is.
    if (chooser.exec() == QDialog::Accepted)
        setSource(chooser.link());
}

void HelpWindow::internal_search()
{
    if (!engine)
        return;
    QHelpSearchEngine *searchEngine = engine->searchEngine();
    // The query is rewritten only for the engine, so the search field keeps what the user typed.
    searchEngine->search(wildcardSearchInput(searchEngine->queryWidget()->searchInput()));
}

void HelpWindow::internal_indexingFinished()
{}

void HelpWindow::internal_indexingStarted()
{}

void HelpWindow::internal_searchingFinished(int)
{
    // Takes back the cursor set in internal_searchingStarted(). Qt stacks override cursors, so
    // each one set needs exactly one restore.
    QApplication::restoreOverrideCursor();
}

void HelpWindow::internal_searchingStarted()
{
    QApplication::setOverrideCursor(QCursor(Qt::WaitCursor));
}

// Returns whether a search was started, not whether anything was found; that is known only when
// the finder answers and showFindResult() runs.
bool HelpWindow::findInWebPage(const QString &ttf, bool forward)
{
    QWebEnginePage::FindFlags flags;
    if (!forward)
        flags |= QWebEnginePage::FindBackward;
    if (cbFindCaseSensitive->isChecked())
        flags |= QWebEnginePage::FindCaseSensitively;
    if (ttf.isEmpty()) {
        // An empty search clears the highlights.
        m_finder->clear();
        // Forgetting the last match keeps the next search from being taken for a continuation that
        // wrapped.
        m_lastFindText.clear();
        m_lastActiveMatch = 0;
        return false;
    }
    m_finder->find(ttf, flags);
    return true;
}

void HelpWindow::showFindResult(const QString &text, bool forward,
                                const QWebEngineFindTextResult &result)
{
    const int active = result.activeMatch();
    const bool found = result.numberOfMatches() > 0;
    // The view always wraps: the search wrapped when the active match went back to the start
    // (forward) or to the end (backward) of the page.
    const bool sameSearch = text == m_lastFindText && m_lastActiveMatch > 0;
    // With five matches, going forward from match 5 to match 1 has wrapped, as 1 <= 5; so has
    // going backward from 1 to 5. A single match stays at 1, and equal numbers count as wrapped
    // too. A new text has nothing to compare with.
    const bool wrapped = found && sameSearch
                         && (forward ? active <= m_lastActiveMatch : active >= m_lastActiveMatch);
    lFind->setVisible(wrapped);
    m_lastFindText = text;
    // Zero stands for no match and makes the next search count as a new one.
    m_lastActiveMatch = found ? active : 0;
    paintFindField(found);
}

void HelpWindow::paintFindField(bool found)
{
    QPalette palette = leFind->palette();
    palette.setColor(QPalette::Active, QPalette::Base, found ? QColor(Qt::white) : notFoundColour);
    leFind->setPalette(palette);
}

// An empty text starts no search whose answer could colour the field, so that is done here. The
// search bar is opened if needed, since F3 and typing come through here as well.
void HelpWindow::findAndShowResult(const QString &text, bool forward)
{
    if (!findInWebPage(text, forward))
        paintFindField(false);
    if (wFind->isHidden())
        wFind->show();
}

void HelpWindow::findNext()
{
    findAndShowResult(leFind->text(), true);
}

void HelpWindow::findPrevious()
{
    findAndShowResult(leFind->text(), false);
}

void HelpWindow::findCurrentText(const QString &text)
{
    findAndShowResult(text, true);
}

void HelpWindow::on_aFind_triggered()
{
    wFind->show();
    leFind->setFocus();
}

void HelpWindow::on_aPrint_triggered()
{
    // A held printer means that a print is still running, and a second one is not started beside
    // it.
    if (m_printer)
        return;
    auto printer = std::make_unique<QPrinter>(QPrinter::HighResolution);
    printer->setFullPage(true);
    // The dialog points to the printer and is declared after it, so it is destroyed first. If it
    // is cancelled, the printer goes with this function.
    QPrintDialog dialog(printer.get(), this);
    dialog.setWindowFlags(Qt::Sheet);
    dialog.setWindowTitle(tr("Print Document"));
    dialog.setOptions(QAbstractPrintDialog::PrintPageRange
                      | QAbstractPrintDialog::PrintCollateCopies);
    if (dialog.exec() != QDialog::Accepted)
        return;
    // Printing runs on after the call: the printer lives until it ends.
    m_printer = std::move(printer);
    hvHelp->print(m_printer.get());
}

// Works in two passes. If the action does not match the wanted view, triggering it flips its state
// and calls this function again through the connection; that inner call does the work, and the
// outer one returns.
void HelpWindow::setFullView(bool full)
{
    if (aToggleView->isChecked() != full) {
        aToggleView->trigger();
        return;
    }
    fullView = full;
    const bool shown = aToggleView->isChecked();
    const QList<QAction *> actions = toolBar->actions();
    for (QAction *action : actions) {
        // These actions stay in both views. The visibility of aCompile belongs to
        // setDocumentationSourcePath() and must not be overwritten here.
        if (action == aPrevious || action == aNext || action == aFind || action == aToggleView
            || action == aCompile)
            continue;
        action->setVisible(shown);
    }
    twDocks->setVisible(shown);

    const int panelWidth = full ? fullViewPanelWidth : 0;
    // resize() counts the window without its frame, so the frame is taken off to make the outer
    // size 850 by 540. With a frame of 16 by 39 in all, the inside becomes 834 by 501.
    const QSize frameExtra = frameGeometry().size() - geometry().size();
    resize(viewWidth - frameExtra.width(), viewHeight - frameExtra.height());
    // The page takes what the window's margins and the handle leave of the width.
    vboxLayout->activate();
    // Read after the layout is activated, so the splitter already has its new width. With 830
    // pixels and a handle of 5, the page gets 575 beside the panel of 250, or 825 without it.
    const int pageWidth = qMax(0, splitter->width() - panelWidth - splitter->handleWidth());
    splitter->setSizes({panelWidth, pageWidth});
}
