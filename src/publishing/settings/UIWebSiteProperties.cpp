/*
 * Loads the settings pages from m_settings, lets them edit in their own widgets and, on OK, saves
 * them all into a scratch copy that replaces m_settings only when no page refuses. The constructor
 * just wires the pages together; the loading is queued to initializeProperties(), which runs again
 * after a change of host. Pages ask by signal for a refresh of the address in the header, which is
 * built from their unsaved values. Closing passes through done(), which puts it off while a page
 * with a shown tab is not ready.
 */
#include "publishing/settings/UIWebSiteProperties.h"

#include "project/HostConfig.h"
#include "publishing/settings/PublicationSettingsFolder.h"
#include "publishing/settings/PublicationSettingsGeneral.h"
#include "publishing/settings/UIChooseHost.h"
#include "ui_UIWebSiteProperties.h"
#include "widgets/HelpTopic.h"
#include "widgets/StylizedMessageBox.h"

#include <QDir>
#include <QMessageBox>
#include <QPushButton>
#include <QTimer>

namespace {

// The tabs shown only when the host offers what they edit, in the order they are put back.
const char *const optionalTabPages[] = {"wDB", "wMail"};

// How long a close waits before asking the pages again.
constexpr int closeRetryMs = 125;

} // namespace

UIWebSiteProperties::UIWebSiteProperties(QWidget *parent, const QString &webSpaceName,
                                         const CustomConnexionSettings &settings)
    : QDialog(parent)
    , m_form(new Ui::UIWebSiteProperties)
    , m_webSpaceName(webSpaceName)
    , m_settings(settings)
{
    m_form->setupUi(this);
    // Kept out of sight until initializeProperties() has filled the pages.
    m_form->wCentral->hide();
    QPalette palette = m_form->lHostName->palette();
    palette.setColor(QPalette::WindowText, Qt::blue);
    m_form->lHostName->setPalette(palette);
    generalPage()->setOwnerDialog(this);
    QFont font = m_form->twProperties->font();
    font.setPixelSize(13);
    m_form->twProperties->setFont(font);
    // Titles and positions are recorded while all tabs are still in place, because
    // initializeProperties() takes the optional ones out and needs both to put them back.
    for (int i = 0; i < m_form->twProperties->count(); ++i)
        m_tabs.insert(m_form->twProperties->widget(i), {m_form->twProperties->tabText(i), i});
    for (PublicationSettingsPage *page : pages()) {
        page->setPropertiesDialog(this);
        connect(page, &PublicationSettingsPage::updatePublicUrlRequested, this,
                &UIWebSiteProperties::updatePublicUrl);
        connect(page, &PublicationSettingsPage::setDialogButtonBoxEnabledRequested,
                m_form->dbbButtons, &QDialogButtonBox::setEnabled);
    }
    // Runs from the event loop, after the constructor has returned, so a setInitialPage() called
    // right after construction is still taken into account.
    QTimer::singleShot(0, this, &UIWebSiteProperties::initializeProperties);
}

UIWebSiteProperties::~UIWebSiteProperties()
{
    // The form object is no child of the dialog, so it is deleted here; the widgets it points to
    // go with the dialog.
    delete m_form;
}

QList<PublicationSettingsPage *> UIWebSiteProperties::pages() const
{
    // The search goes by parentage, not by tabs: a page taken out with removeTab() stays a child
    // inside the tab widget and is still found, loaded and saved.
    return m_form->twProperties->findChildren<PublicationSettingsPage *>();
}

PublicationSettingsGeneral *UIWebSiteProperties::generalPage() const
{
    return m_form->wGeneral;
}

PublicationSettingsFolder *UIWebSiteProperties::folderPage() const
{
    return m_form->wFolder;
}

void UIWebSiteProperties::setInitialPage(const QString &pageObjectName)
{
    QWidget *widget = m_form->twProperties->findChild<QWidget *>(pageObjectName);
    // An unknown name stores -1, which initializeProperties() turns into the first tab.
    setProperty("tabIndex", widget ? m_form->twProperties->indexOf(widget) : -1);
}

PublicationSettingsPage *UIWebSiteProperties::page(int tabIndex) const
{
    return qobject_cast<PublicationSettingsPage *>(m_form->twProperties->widget(tabIndex));
}

QMap<QString, QVariant> UIWebSiteProperties::pageValues(int tabIndex, bool silent) const
{
    // The index counts the tabs now shown, so it shifts when an optional tab is taken out; a
    // position without a settings page gives an empty map.
    PublicationSettingsPage *found = page(tabIndex);
    return found ? found->values(silent) : QMap<QString, QVariant>();
}

void UIWebSiteProperties::initializeProperties()
{
    m_form->leWebSpaceName->setText(m_webSpaceName);
    if (m_settings.isHostFromCatalogue()) {
        HostConfigItem item;
        HostConfig::instance().findByCode(m_settings.hostCode(), item);
        m_form->lHostName->setText(item.displayName());
    }
    m_form->wCentral->show();
    QTabWidget *tabs = m_form->twProperties;
    // Pages whose tab is hidden are loaded too: every page is saved on OK, so a hidden one must
    // not write back what it showed for an earlier host.
    for (PublicationSettingsPage *settingsPage : pages())
        settingsPage->load(&m_settings);
    // The address is previewed only while the manual page is current, the same condition under
    // which publicUrl() returns anything.
    if (generalPage()->isManualPageCurrent()) {
        const bool custom = m_settings.isCustomHost();
        m_form->lCurrentHost->setVisible(!custom);
        m_form->lHostName->setVisible(!custom);
        m_form->lPublicUrlInformations->setVisible(m_settings.hasHostCode());
        updatePublicUrl();
    } else {
        m_form->lPublicUrlInformations->hide();
        m_form->lPublicUrl->hide();
    }
    // All optional tabs are taken out first and then the available ones are put back, so the
    // result does not depend on which were shown for the previous host.
    QList<PublicationSettingsPage *> optional;
    for (const char *name : optionalTabPages) {
        if (auto *optionalPage = tabs->findChild<PublicationSettingsPage *>(name)) {
            const int index = tabs->indexOf(optionalPage);
            // The index is -1 when an earlier run already took the tab out; the page is still
            // collected, since the new host may offer it.
            if (index >= 0)
                tabs->removeTab(index);
            optional << optionalPage;
        }
    }
    for (PublicationSettingsPage *optionalPage : optional) {
        if (optionalPage->isAvailable()) {
            const QPair<QString, int> place = m_tabs.value(optionalPage);
            // Inserting in ascending order restores the places: with pages recorded at 2 and 3,
            // both return there. When only the second is available and two tabs remain, position 3
            // is out of range and insertTab() appends it.
            tabs->insertTab(place.second, optionalPage, place.first);
        }
    }
    // A property that was never set reads as 0. The value is then kept in range: -1 gives 0, and 5
    // with three tabs gives 2.
    const int wanted = property("tabIndex").toInt();
    tabs->setCurrentIndex(qMin(qMax(wanted, 0), tabs->count() - 1));
    // Without a host there is nothing to edit or confirm: the pages stay hidden and OK disabled
    // until one is chosen.
    m_form->wCentral->setVisible(m_settings.hasHostCode());
    m_form->dbbButtons->button(QDialogButtonBox::Ok)->setEnabled(m_settings.hasHostCode());
}

bool UIWebSiteProperties::validateProperties(bool silent, CustomConnexionSettings *target)
{
    // Stops at the first page that refuses, when target may already hold the values of the pages
    // before it. Callers therefore pass a copy they can throw away.
    for (PublicationSettingsPage *settingsPage : pages()) {
        if (!settingsPage->save(target, silent)) {
            // A page whose tab is hidden has index -1 and cannot be brought to the front.
            if (!silent && m_form->twProperties->indexOf(settingsPage) >= 0)
                m_form->twProperties->setCurrentWidget(settingsPage);
            return false;
        }
    }
    target->renewDynamicPageIdModification();
    return true;
}

void UIWebSiteProperties::on_dbbButtons_clicked(QAbstractButton *button)
{
    switch (m_form->dbbButtons->standardButton(button)) {
    case QDialogButtonBox::Ok: {
        CustomConnexionSettings copy = m_settings;
        if (validateProperties(false, &copy)) {
            // Stored before accept(), because the close may be put off and its retry does not
            // validate again.
            m_settings = copy;
            accept();
        }
        break;
    }
    case QDialogButtonBox::Cancel:
        reject();
        break;
    case QDialogButtonBox::Help:
        showHelp();
        break;
    default:
        break;
    }
}

void UIWebSiteProperties::showHelp()
{
    QWidget *current = m_form->twProperties->currentWidget();
    QString topic;
    if (current == generalPage())
        topic = m_settings.isHostFromCatalogue() ? HelpTopic::publishingWithKnownHost
                                                 : HelpTopic::publishing;
    else if (current == m_form->wDB)
        topic = HelpTopic::database;
    else if (current == m_form->wMail)
        topic = HelpTopic::mail;
    if (!topic.isEmpty()) {
        HelpTopic::show(topic);
        return;
    }
    QMessageBox::information(this, QString(), tr("No help available for this section."),
                             QMessageBox::Ok);
}

void UIWebSiteProperties::on_lHostName_linkActivated(const QString &url)
{
    Q_UNUSED(url);
    HelpTopic::show(m_settings.hostCode());
}

void UIWebSiteProperties::on_twProperties_currentChanged(int index)
{
    Q_UNUSED(index);
    QWidget *current = m_form->twProperties->currentWidget();
    QPushButton *help = m_form->dbbButtons->button(QDialogButtonBox::Help);
    if (current && qstrcmp(current->metaObject()->className(), "PublicationSettingsFolder") == 0)
        help->hide();
    else if (help->isHidden())
        help->show();
}

void UIWebSiteProperties::done(int r)
{
    // The call stands to the left of &&, so each page with a shown tab is asked even after another
    // has said no.
    bool ready = true;
    for (PublicationSettingsPage *settingsPage : pages()) {
        if (m_form->twProperties->indexOf(settingsPage) >= 0)
            ready = settingsPage->isReadyToClose() && ready;
    }
    if (ready) {
        QDialog::done(r);
        return;
    }
    // The retry comes back to done(), so the question is repeated every 125 ms until the pages are
    // ready.
    if (r == QDialog::Accepted)
        QTimer::singleShot(closeRetryMs, this, &QDialog::accept);
    else if (r == QDialog::Rejected)
        QTimer::singleShot(closeRetryMs, this, &QDialog::reject);
}

QString UIWebSiteProperties::publicUrl(bool silent, bool withSubfolder) const
{
    // The address comes from what the pages show now, not from what is stored. With prefix "a.",
    // address "b" and suffix ".c" the base is "a.b.c/", and an enabled sub-folder "shop" makes it
    // "a.b.c/shop/".
    if (!m_settings.hasHostCode() || !generalPage()->isManualPageCurrent())
        return QString();
    const QMap<QString, QVariant> general = generalPage()->values(silent);
    const QMap<QString, QVariant> folder = folderPage()->values(silent);
    CustomConnexionSettings copy = m_settings;
    // The login as typed goes into a copy, so that placeholders expand with it while m_settings
    // stays as it was.
    copy.ftpSettings().login = general.value(QStringLiteral("protocol_login")).toString();
    const QString url = general.value(QStringLiteral("url")).toString();
    QString base = url;
    if (m_settings.isHostFromCatalogue()) {
        HostConfigItem item;
        HostConfig::instance().findByCode(m_settings.hostCode(), item);
        // Such a host lets the user name only the middle part of the address; the other catalogue
        // hosts have a fixed root, and a custom host uses the address as typed.
        if (item.usesCustomPath()) {
            if (url.isEmpty())
                return QString();
            base = general.value(QStringLiteral("url_prefix")).toString() + url
                   + general.value(QStringLiteral("url_suffix")).toString();
        } else {
            base = item.urlRootInternetAdress();
        }
    }
    // For local publication the folder takes the place of the web address; cleanPath() drops a
    // trailing "/", which is added again below.
    if (generalPage()->isLocalPublication())
        base = QDir::cleanPath(general.value(QStringLiteral("local_path")).toString());
    // Nothing to show yet: the preview asks for the address rather than showing a bare "/".
    if (base.isEmpty())
        return QString();
    if (!base.endsWith(QLatin1Char('/')))
        base += QLatin1Char('/');
    if (withSubfolder && folder.value(QStringLiteral("enabled")).toBool()) {
        base += folder.value(QStringLiteral("path")).toString();
        // An enabled sub-folder with an empty path leaves the base already ending in "/", so none
        // is doubled.
        if (!base.endsWith(QLatin1Char('/')))
            base += QLatin1Char('/');
    }
    // The address is shown: a password placeholder stays empty.
    return copy.expandPublicPlaceholders(base);
}

void UIWebSiteProperties::updatePublicUrl()
{
    if (!m_settings.hasHostCode() || !generalPage()->isManualPageCurrent())
        return;
    QString url = publicUrl(true, true);
    // Black is the normal colour, dark green marks an address the user composes, and red the
    // request to type one.
    QColor colour(Qt::black);
    if (m_settings.isHostFromCatalogue() && !url.isEmpty()) {
        HostConfigItem item;
        HostConfig::instance().findByCode(m_settings.hostCode(), item);
        if (item.usesCustomPath())
            colour = QColor(Qt::darkGreen);
    }
    if (url.isEmpty()) {
        url = QLatin1Char('[') + tr("please type adress") + QLatin1Char(']');
        colour = QColor(Qt::red);
    }
    // Both values are filled in by one arg() call, so a "%1" inside the address is not taken for a
    // marker.
    m_form->lPublicUrl->setText(
        QStringLiteral("<b><font color=\"%1\">%2</font></b>").arg(colour.name(), url));
}

void UIWebSiteProperties::on_pbChooseHost_clicked()
{
    const QString old = m_settings.hostCode();
    UIChooseHost chooser(parentWidget(), old);
    if (chooser.exec() != QDialog::Accepted) {
        // Cancelling the chooser when no host was ever set leaves nothing to edit, so this dialog
        // closes too.
        if (!m_settings.hasHostCode())
            reject();
        return;
    }
    const QString code = chooser.selectedHostCode();
    if (code.isEmpty() || code == old)
        return;
    // Only a clear Yes resets the settings: a box closed without answer keeps them.
    if (!old.isEmpty()
        && StylizedMessageBox::question(parentWidget(), windowTitle(),
                                        tr("are you sure you want to change hosting ?"), QString(),
                                        QString(), QDialogButtonBox::Yes | QDialogButtonBox::No,
                                        QDialogButtonBox::No)
               != QDialogButtonBox::Yes)
        return;
    // Nothing entered for the old host is carried over; initializeProperties() then reloads every
    // page from these fresh settings.
    m_settings = CustomConnexionSettings();
    m_settings.setHostCode(code);
    initializeProperties();
}
