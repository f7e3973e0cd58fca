/*
 * Shows a tree of installed model sites beside thumbnails and lets the dialog close only on a real
 * choice. The tree gets the address of m_selectedKey, which accept() and selectedSitePath() read
 * later. Tree and preview hold a reference to each other, and the dialog asks the preview to
 * resynchronise when it is built, shown or resized.
 */
#include "resources/WebSiteChooserDlg.h"

#include "project/ApplicationSettings.h"
#include "resources/ResourcesPagesTreeView.h"
#include "ui_WebSiteChooserDlg.h"

#include <QPushButton>

// A plain function at global scope because Q_INIT_RESOURCE cannot be used inside a namespace.
static void initWebsiteChooserResources()
{
    Q_INIT_RESOURCE(website_chooser);
}

WebSiteChooserDlg::WebSiteChooserDlg(QWidget *parent, const QString &title)
    : QDialog(parent)
    , m_form(std::make_unique<Ui::WebSiteChooserDlgClass>())
{
    // Runs before setupUi() so that the resources are registered when the form is built.
    initWebsiteChooserResources();
    m_form->setupUi(this);
    setWindowTitle(title);

    m_projectTree = new ResourcesPagesTreeView(m_form->splitter, false, true);
    m_projectTree->setObjectName(QStringLiteral("treeView_project"));
    m_projectTree->setItemsExpandable(true);
    // The tree was created as a child of the splitter, which puts it last; inserting it at 0 moves
    // it to the front, so stretch index 0 below means the tree.
    m_form->splitter->insertWidget(0, m_projectTree);
    m_form->splitter->setStretchFactor(0, 25);
    m_form->splitter->setStretchFactor(1, 75);
    m_projectTree->setMinimumWidth(200);
    m_form->preview->setThumbnailSize(QSize(150, 150));

    connect(m_projectTree, &VirtualTreeView::sig_keyDoubleClic, this,
            &WebSiteChooserDlg::onProjectTreeViewDoubleClicked);
    connect(m_form->preview->selectionModel(), &QItemSelectionModel::selectionChanged, this,
            &WebSiteChooserDlg::onPreviewSelectionChanged);
    connect(m_form->preview, &QListWidget::doubleClicked, this, &WebSiteChooserDlg::accept);

    m_libraryFolder = ApplicationSettings::librarySitesFolder();
    // The models come in French and English; every other language gets the English ones.
    const QString language
        = ApplicationSettings::instance()->applicationLanguage() == QLatin1String("fr")
              ? QStringLiteral("fr")
              : QStringLiteral("en");
    m_projectTree->setSelectedKeyOutput(&m_selectedKey);
    m_projectTree->setReadOnly(true);
    m_projectTree->setFoldersFirst(true);
    m_projectTree->loadFolder(QStringLiteral("projects_") + language, m_libraryFolder);

    // Tested after loadFolder(), since the lookup needs the rows; without a "shop_1" row the
    // initial key is "empty".
    const QString initial = m_projectTree->findItem(QStringLiteral("shop_1"))
                                ? QStringLiteral("shop_1")
                                : QStringLiteral("empty");
    m_projectTree->setCurrentKey(initial, true);

    m_projectTree->setSynchronizedPreview(m_form->preview);
    m_form->preview->setSynchronizedTreeView(m_projectTree);
    m_projectTree->setHeaderLabels({QString()});
    // The initial key was set before the two views were linked, so the preview is brought up to
    // date by hand.
    m_form->preview->onSynchronizedTreeViewSelectionChanged(true);
}

WebSiteChooserDlg::~WebSiteChooserDlg() = default;

void WebSiteChooserDlg::onProjectTreeViewDoubleClicked()
{
    accept();
}

void WebSiteChooserDlg::onPreviewSelectionChanged(const QItemSelection &, const QItemSelection &)
{
    // Asks the selection model for its whole state, because the two arguments hold only what
    // changed.
    m_form->buttonBox->button(QDialogButtonBox::Ok)
        ->setEnabled(m_form->preview->selectionModel()->hasSelection());
}

void WebSiteChooserDlg::accept()
{
    // A folder, or nothing, is no model.
    if (m_selectedKey.isEmpty())
        return;
    QDialog::accept();
}

void WebSiteChooserDlg::resizeEvent(QResizeEvent *event)
{
    m_form->preview->onSynchronizedTreeViewSelectionChanged(true);
    QDialog::resizeEvent(event);
}

void WebSiteChooserDlg::showEvent(QShowEvent *event)
{
    m_form->preview->onSynchronizedTreeViewSelectionChanged(true);
    QDialog::showEvent(event);
}
