/*
 * Shows the progress and result of a state check and passes on what the user asks for. Signals of
 * the PSStateManager created here drive the manager_ slots: the start brings up the waiting page,
 * the answers fill the installation list, the texts and the notice bar, and the end chooses the
 * page to show. Clicks leave as signals, except for the links to check again and to open the back
 * office, which are handled here. The slots of one check share m_checkError, which is cleared at
 * the start, set on an error and read at the end.
 */
#include "shop/prestashop/PSStateManagerWidget.h"

#include "project/WebProject.h"
#include "shop/prestashop/PSNotification.h"
#include "shop/prestashop/PSStateManager.h"
#include "shop/prestashop/ShopMainWindow.h"
#include "ui_PSStateManagerWidget.h"

#include <QTextDocument>

namespace {

const QString checkAgainLink = QStringLiteral("check");

} // namespace

PSStateManagerWidget::PSStateManagerWidget(QWidget *parent)
    : QWidget(parent)
    , m_ui(new Ui::PSStateManagerWidget)
{
    // Besides building the form, setupUi() connects the on_ slots by the object names of the
    // widgets. Renaming a widget or its slot alone breaks the link at run time without a compile
    // error. The manager is no part of the form, so its signals are connected by hand below.
    m_ui->setupUi(this);
    m_manager = new PSStateManager(this);
    QFont font = m_ui->tbVariables->font();
    // Slightly enlarges the text relative to the widget's own font: 9 points become 9.9.
    font.setPointSizeF(font.pointSizeF() + 0.9);
    m_ui->tbVariables->document()->setDefaultFont(font);
    // Stays hidden until addNotification() shows it.
    m_ui->pncBar->hide();

    connect(m_manager, &PSStateManager::started, this, &PSStateManagerWidget::manager_started);
    connect(m_manager, &PSStateManager::error, this, &PSStateManagerWidget::manager_error);
    connect(m_manager, &PSStateManager::installationRequested, this,
            &PSStateManagerWidget::manager_installationRequested);
    connect(m_manager, &PSStateManager::installationsReceived, this,
            &PSStateManagerWidget::manager_installationsReceived);
    connect(m_manager, &PSStateManager::currentInstallationReceived, this,
            &PSStateManagerWidget::manager_currentInstallationReceived);
    connect(m_manager, &PSStateManager::currentInstallationUpgradable, this,
            &PSStateManagerWidget::manager_currentInstallationUpgradable);
    connect(m_manager, &PSStateManager::currentInstallationApiUpgradable, this,
            &PSStateManagerWidget::manager_currentInstallationApiUpgradable);
    connect(m_manager, &PSStateManager::finished, this, &PSStateManagerWidget::manager_finished);
}

PSStateManagerWidget::~PSStateManagerWidget()
{
    delete m_ui;
}

// Clearing after the call loses no new notice: those come from an answer delivered later by the
// event loop. The bar is also emptied when a check is already pending and the manager ignores this
// one.
void PSStateManagerWidget::check()
{
    m_manager->check();
    m_ui->pncBar->clear();
}

void PSStateManagerWidget::setInformations(const QString &html)
{
    m_ui->tbVariables->setHtml(html);
    // Must follow setHtml(), because the height depends on the text just laid out. The fraction is
    // dropped, so 212.7 gives 212.
    m_ui->tbVariables->setFixedHeight(int(m_ui->tbVariables->document()->size().height()));
}

bool PSStateManagerWidget::hasInstallations() const
{
    return m_ui->cbInstalls->count() > 0;
}

void PSStateManagerWidget::manager_started()
{
    // An error left from the previous check would make manager_finished() treat a successful one
    // as failed.
    m_checkError.clear();
    m_ui->lMessage->setText(tr("Checking installation, please wait..."));
    emit started();
    m_ui->swPages->setCurrentWidget(m_ui->wLoading);
}

void PSStateManagerWidget::manager_error(const QString &error)
{
    m_checkError = error;
    emit this->error(error);
}

void PSStateManagerWidget::manager_installationRequested()
{
    emit installationRequested();
}

void PSStateManagerWidget::manager_installationsReceived(const QStringList &installations,
                                                         const QString &currentInstalledPrefix)
{
    QStringList list = installations;
    if (!currentInstalledPrefix.isEmpty() && !list.contains(currentInstalledPrefix))
        list.append(currentInstalledPrefix);
    // A choice is offered when there is something to switch to. With "a" current and only "a"
    // listed the box is hidden; with "b" listed, "a" is appended and two entries show; with no
    // current installation, a single "b" shows as well, so that it can be picked.
    const bool choice
        = list.size() >= 2 || (list.size() == 1 && list.first() != currentInstalledPrefix);
    m_ui->cbInstalls->clear();
    m_ui->cbInstalls->addItems(list);
    // When no installation is current and the list has no empty entry, indexOf() gives -1 and the
    // box shows no selection.
    m_ui->cbInstalls->setCurrentIndex(list.indexOf(currentInstalledPrefix));
    m_ui->wInstalls->setVisible(choice);
}

// The versions come from the server: escaped before they join the label's rich text.
void PSStateManagerWidget::manager_currentInstallationReceived(const QString &prestashopVersion,
                                                               const QString &apiVersion)
{
    m_ui->lLoadingInformation->setText(
        tr("Your shop (%1) with api (%2) is already installed and configured.")
            .arg(prestashopVersion.toHtmlEscaped(), apiVersion.toHtmlEscaped())
        + QStringLiteral("<br />") + QStringLiteral("<a href=\"backoffice\">")
        + tr("You can open the backoffice page by clicking here.") + QStringLiteral("</a>"));
    emit updateInformationsRequested();
}

void PSStateManagerWidget::manager_currentInstallationUpgradable(
    const QString &prestashopVersion, const QString &newPrestashopVersion)
{
    // Created without a parent; the bar takes ownership when it puts the notice into its layout.
    auto *notification = new PSNotification;
    notification->setShopUpgrade(prestashopVersion, newPrestashopVersion);
    m_ui->pncBar->addNotification(notification);
}

void PSStateManagerWidget::manager_currentInstallationApiUpgradable(
    const QString &prestashopVersion, const QString &apiVersion, const QString &newApiVersion)
{
    auto *notification = new PSNotification;
    notification->setApiUpgrade(prestashopVersion, apiVersion, newApiVersion);
    m_ui->pncBar->addNotification(notification);
}

void PSStateManagerWidget::manager_finished()
{
    // A site that records an installation keeps it when the check fails: the error stays on
    // the waiting page with a way to check again, and no installation is offered.
    const WebProject *project = WebProject::openedProject();
    if (!m_checkError.isEmpty() && project && project->hasPrestaShopInstall()) {
        m_ui->lMessage->setText(m_checkError.toHtmlEscaped() + QStringLiteral("<br /><a href=\"")
                                + checkAgainLink + QStringLiteral("\">") + tr("Check again")
                                + QStringLiteral("</a>"));
        // Reports true although the check failed, since the site's own record says that a shop
        // exists. No page is set, so the waiting page from manager_started() stays with the
        // message.
        emit finished(true);
        return;
    }
    // The list is refilled only by a successful answer. After a failed check it still holds the
    // entries of an earlier one, and these decide the result and the page.
    emit finished(hasInstallations());
    if (hasInstallations())
        m_ui->swPages->setCurrentWidget(m_ui->wState);
    else
        emit installationRequested();
}

void PSStateManagerWidget::on_lMessage_linkActivated(const QString &link)
{
    if (link == checkAgainLink)
        check();
}

void PSStateManagerWidget::on_lLoadingInformation_linkActivated(const QString &link)
{
    if (link == QLatin1String("backoffice"))
        ShopMainWindow::invoke("openPrestaShopBackOffice");
}

void PSStateManagerWidget::on_tbVariables_anchorClicked(const QUrl &link)
{
    // Sent for every anchor, even one that matches none of the names below, and ahead of the edit
    // request.
    emit updateInformationsRequested();
    const QString name = link.toString();
    if (name == QLatin1String("edit_shop_link"))
        emit editShopLinkRequested();
    else if (name == QLatin1String("edit_email_link"))
        emit editAdminEmailRequested();
    else if (name == QLatin1String("edit_password_link"))
        emit editAdminPasswordRequested();
}

void PSStateManagerWidget::on_cbInstalls_textActivated(const QString &installationFolder)
{
    // The box emits textActivated only for a choice made by the user, so filling it in
    // manager_installationsReceived() reports no change.
    emit currentInstallationChanged(installationFolder);
}

void PSStateManagerWidget::on_pncBar_clicked(PSBaseBlockingThread::Mode mode)
{
    // A shop upgrade notice carries ModeInstall and so ends in the same signal as a first
    // installation; modes other than these two are ignored.
    if (mode == PSBaseBlockingThread::ModeInstall)
        emit installationRequested();
    else if (mode == PSBaseBlockingThread::ModeUpdateApi)
        emit apiInstallationRequested();
}
