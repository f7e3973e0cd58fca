/*
 * Supplies what the settings tabs share: lookups that go through the attached dialog, a check for
 * blank fields and neutral answers for the hooks a tab may override. The dialog pointer stays null
 * until setPropertiesDialog is called, so the lookups have a fallback for that case. savedCopy
 * runs a tab's own save on a local object, which lets its values be read without writing to the
 * dialog's settings.
 */
#include "publishing/settings/PublicationSettingsPage.h"

#include "project/CustomConnexionSettings.h"
#include "project/HostConfig.h"
#include "publishing/settings/UIWebSiteProperties.h"
#include "widgets/StylizedMessageBox.h"

#include <QCoreApplication>
#include <QLineEdit>
#include <QTabWidget>

PublicationSettingsPage::PublicationSettingsPage(QWidget *parent)
    : QWidget(parent)
{}

CustomConnexionSettings *PublicationSettingsPage::settings() const
{
    return m_propertiesDialog ? m_propertiesDialog->settings() : nullptr;
}

QString PublicationSettingsPage::webSpaceName() const
{
    return m_propertiesDialog ? m_propertiesDialog->webSpaceName() : QString();
}

bool PublicationSettingsPage::validateProperties(bool silent, CustomConnexionSettings *settings)
{
    if (!m_propertiesDialog)
        return false;
    return m_propertiesDialog->validateProperties(
        silent, settings ? settings : m_propertiesDialog->settings());
}

HostConfigItem PublicationSettingsPage::hostConfigItem() const
{
    HostConfigItem item;
    const CustomConnexionSettings *current = settings();
    if (current && current->isHostFromCatalogue())
        HostConfig::instance().findByCode(current->hostCode(), item);
    return item;
}

bool PublicationSettingsPage::checkField(QLineEdit *field, bool silent)
{
    if (!field)
        return false;
    if (!field->text().simplified().isEmpty())
        return true;
    // Runs before the silent test, so even a silent check may change which part of the page is
    // shown.
    revealField(field);
    if (silent)
        return false;
    if (m_propertiesDialog) {
        // The tab widget is found by its object name, which must match the dialog's; without a
        // match the message still appears but no tab is switched.
        if (auto *tabs = m_propertiesDialog->findChild<QTabWidget *>("twProperties")) {
            const int index = tabs->indexOf(this);
            if (index >= 0)
                tabs->setCurrentIndex(index);
        }
    }
    StylizedMessageBox::information(
        window(), window()->windowTitle(),
        QCoreApplication::translate("QDialog", "validation:Field can't be empty"), QString(),
        QString(), QDialogButtonBox::Ok, QDialogButtonBox::NoButton);
    field->setFocus(Qt::OtherFocusReason);
    return false;
}

QMap<QString, QVariant> PublicationSettingsPage::values(bool silent)
{
    Q_UNUSED(silent);
    return {};
}

bool PublicationSettingsPage::isReadyToClose()
{
    return true;
}

bool PublicationSettingsPage::isAvailable()
{
    return true;
}

CustomConnexionSettings PublicationSettingsPage::savedCopy(bool silent)
{
    CustomConnexionSettings copy;
    if (const CustomConnexionSettings *current = settings())
        copy = *current;
    // A refusal does not stop the copy: it then holds what save wrote before refusing and, for the
    // rest, the dialog's values.
    save(&copy, silent);
    return copy;
}

void PublicationSettingsPage::revealField(QWidget *field)
{
    Q_UNUSED(field);
}
