/*
 * Edits the database part of the publication settings and starts a connection test on it. load
 * copies the stored values into the widgets and adapts the page through the driver slot, which
 * first shows everything and then takes away what the current catalogue host does not let its
 * users type. save goes the other way, and values reports the result as a map. The slot reads
 * settings() itself rather than the object passed to load, so the two have to describe the same
 * host.
 */
#include "publishing/settings/PublicationSettingsDatabase.h"

#include "project/DatabaseSettings.h"
#include "publishing/checkup/ConnectionTestDialog.h"
#include "publishing/settings/SettingsPictures.h"
#include "ui_PublicationSettingsDatabase.h"

#include <QShortcut>
#include <QSignalBlocker>

namespace {

// The custom fields of a catalogue entry that name what its users type.
const char *const sqlFieldHost = "sql_host";
const char *const sqlFieldDatabase = "sql_database";
const char *const sqlFieldLogin = "sql_login";
const char *const sqlFieldPassword = "sql_password";

} // namespace

PublicationSettingsDatabase::PublicationSettingsDatabase(QWidget *parent)
    : PublicationSettingsPage(parent)
    , m_form(new Ui::PublicationSettingsDatabase)
{
    initSettingsPictures();
    m_form->setupUi(this);
    {
        // setupUi connects on_cbDBDriver_currentIndexChanged by its name, and the first item added
        // to an empty box becomes current. Without the blocker the slot would already run here,
        // before load.
        const QSignalBlocker blocker(m_form->cbDBDriver);
        m_form->cbDBDriver->addItem(QIcon(), QStringLiteral("MySQL"), DatabaseSettings::MySql);
        m_form->cbDBDriver->addItem(QIcon(), QStringLiteral("SQLite"), DatabaseSettings::SQLite);
    }
    // The label starts out empty; retranslateUi has to repeat this because the generated code
    // writes the label texts again.
    m_form->lDBHelp->clear();
    connect(m_form->bt_test_sql_connexion, &QPushButton::clicked, this,
            &PublicationSettingsDatabase::testConnection);
    auto *pass
        = new QShortcut(QKeySequence(Qt::CTRL | Qt::ALT | Qt::SHIFT | Qt::META | Qt::Key_P), this);
    connect(pass, &QShortcut::activated, this, &PublicationSettingsDatabase::showPass);
}

PublicationSettingsDatabase::~PublicationSettingsDatabase()
{
    delete m_form;
}

bool PublicationSettingsDatabase::load(const CustomConnexionSettings *settings)
{
    const DatabaseSettings &database = settings->databaseSettings();
    {
        // The fields are adapted below whether or not the driver item changes: a page built
        // with "MySQL" current must still follow the host it is opened on.
        const QSignalBlocker blocker(m_form->cbDBDriver);
        // A driver that is not in the list makes findData return -1, so no item is current and the
        // slot called below reads the driver as 0.
        m_form->cbDBDriver->setCurrentIndex(
            m_form->cbDBDriver->findData(database.sqlDriver, Qt::UserRole, Qt::MatchExactly));
    }
    on_cbDBDriver_currentIndexChanged(m_form->cbDBDriver->currentIndex());
    m_form->leDBHost->setText(database.sqlHost);
    m_form->sbDBPort->setValue(database.sqlPort);
    m_form->leDBDatabase->setText(database.sqlDatabase);
    m_form->leDBLogin->setText(database.sqlLogin);
    m_form->leDBPassword->setText(database.sqlPassword.value());
    return true;
}

// Nothing is checked here, so this page cannot refuse to save. Hidden and disabled fields are
// written too: they still hold what load put into them, so those values go back as they came,
// apart from the trimming.
bool PublicationSettingsDatabase::save(CustomConnexionSettings *settings, bool silent)
{
    Q_UNUSED(silent);
    DatabaseSettings &database = settings->databaseSettings();
    database.enabled = true;
    database.sqlDriver = m_form->cbDBDriver->currentData().toInt();
    database.sqlHost = m_form->leDBHost->text().trimmed();
    database.sqlPort = m_form->sbDBPort->value();
    database.sqlDatabase = m_form->leDBDatabase->text().trimmed();
    database.sqlLogin = m_form->leDBLogin->text().trimmed();
    database.sqlPassword.setValue(m_form->leDBPassword->text().trimmed());
    return true;
}

QMap<QString, QVariant> PublicationSettingsDatabase::values(bool silent)
{
    const CustomConnexionSettings copy = savedCopy(silent);
    const DatabaseSettings &database = copy.databaseSettings();
    return {{QStringLiteral("enabled"), database.enabled},
            {QStringLiteral("driver"), database.sqlDriver},
            {QStringLiteral("host"), database.sqlHost},
            {QStringLiteral("port"), database.sqlPort},
            {QStringLiteral("database"), database.sqlDatabase},
            {QStringLiteral("login"), database.sqlLogin},
            {QStringLiteral("password"), database.sqlPassword.value()}};
}

// Without settings, or with a host that is not from the catalogue, the page is offered. For a
// catalogue host one of the four custom fields is enough.
bool PublicationSettingsDatabase::isAvailable()
{
    const CustomConnexionSettings *current = settings();
    if (!current || !current->isHostFromCatalogue())
        return true;
    const HostConfigItem item = hostConfigItem();
    for (const char *key : {sqlFieldHost, sqlFieldDatabase, sqlFieldLogin, sqlFieldPassword}) {
        if (item.hasCustomField(QLatin1String(key)))
            return true;
    }
    return false;
}

void PublicationSettingsDatabase::on_cbDBDriver_currentIndexChanged(int index)
{
    const int driver = m_form->cbDBDriver->itemData(index).toInt();
    m_form->wSQL->setVisible(driver != DatabaseSettings::SQLite);
    // Start from everything enabled and shown: the steps below only take away, so without this
    // reset a field removed for one host would stay removed after another is loaded.
    m_form->leDBHost->setEnabled(true);
    m_form->sbDBPort->setEnabled(true);
    for (QWidget *field :
         {static_cast<QWidget *>(m_form->lDBDatabase), static_cast<QWidget *>(m_form->leDBDatabase),
          static_cast<QWidget *>(m_form->lDBLogin), static_cast<QWidget *>(m_form->leDBLogin),
          static_cast<QWidget *>(m_form->lDBPassword), static_cast<QWidget *>(m_form->leDBPassword),
          static_cast<QWidget *>(m_form->lDBHelp)})
        field->show();
    const CustomConnexionSettings *current = settings();
    if (!current || !current->isHostFromCatalogue())
        return;
    const HostConfigItem item = hostConfigItem();
    // Host and port go together under one custom field, and they are greyed rather than hidden, so
    // their values stay readable.
    if (!item.hasCustomField(QLatin1String(sqlFieldHost))) {
        m_form->leDBHost->setEnabled(false);
        m_form->sbDBPort->setEnabled(false);
    }
    if (!item.hasCustomField(QLatin1String(sqlFieldDatabase))) {
        m_form->lDBDatabase->hide();
        m_form->leDBDatabase->hide();
        m_form->lDBHelp->hide();
    }
    if (!item.hasCustomField(QLatin1String(sqlFieldLogin))) {
        m_form->lDBLogin->hide();
        m_form->leDBLogin->hide();
    }
    if (!item.hasCustomField(QLatin1String(sqlFieldPassword))) {
        m_form->lDBPassword->hide();
        m_form->leDBPassword->hide();
    }
}

void PublicationSettingsDatabase::testConnection()
{
    // A failed validation ends here, before a dialog is opened on settings().
    if (!validateProperties(false))
        return;
    ConnectionTestDialog dialog(this, settings(), true, false);
    dialog.setWindowTitle(m_form->bt_test_sql_connexion->text());
    dialog.exec();
}

void PublicationSettingsDatabase::showPass()
{
    QLineEdit *field = m_form->leDBPassword;
    field->setEchoMode(field->echoMode() == QLineEdit::Password ? QLineEdit::Normal
                                                                : QLineEdit::Password);
}

void PublicationSettingsDatabase::retranslateUi()
{
    m_form->retranslateUi(this);
    m_form->lDBHelp->clear();
}

void PublicationSettingsDatabase::changeEvent(QEvent *event)
{
    // The base class handles the event first; the texts are renewed only for a language change.
    PublicationSettingsPage::changeEvent(event);
    if (event->type() == QEvent::LanguageChange)
        retranslateUi();
}
